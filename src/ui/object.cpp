// The element classes: mStatic text, mImage picture and the element list.
#include "ui/object.h"

#include "graphics/bitmap.h"
#include "graphics/graph.h"

// Text and pictures are elements that refuse the focus and take their right and bottom edges from
// their content, the text while drawing and the picture in Prepare. With null content they draw
// nothing.
mStatic::mStatic() {
    focusable = 0;
}

void mStatic::Draw() {
    if (text == nullptr) return;
    // Set before the measuring below, which depends on the current font and size.
    settextstyle(font, kHorizontal, size);
    setcolor(textColor);
    settextjustify(kJustifyLeft, kJustifyTop);
    right = static_cast<int16_t>(left + textwidth(text));
    bottom = static_cast<int16_t>(top + textheight(text));
    outtextxy(left, top, text);
}

mImage::mImage(const mBitmap* picture) : bitmap(picture) {
    focusable = 0;
}

void mImage::Prepare() {
    if (bitmap == nullptr) return;
    right = static_cast<int16_t>(left + bitmap->GetWidth());
    bottom = static_cast<int16_t>(top + bitmap->GetHeight());
}

void mImage::Draw() {
    if (bitmap != nullptr) bitmap->Draw(left, top);
}

void mObjectList::Add(mObject* element) {
    if (element != nullptr) items.push_back(element);
}
