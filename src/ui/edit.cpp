// mEdit: keys, mask and the blinking caret of the single-line entry field.
#include "ui/edit.h"

#include <cstring>

#include "graphics/graph.h"
#include "ui/keyboard.h"

namespace {

// Keeps one line of text in a fixed buffer and edits it from the keyboard. Poll takes one waiting
// key, changes text, length and caret, repaints the whole field and then runs BlinkCaret. The
// bytes of text from length on stay zero, which keeps the string terminated while DeleteAt and
// OpenGapAt shift it. SetText changes only the data, so a field already on the screen needs a Draw
// after it.
constexpr int16_t kFocusBorder = 15;
constexpr int16_t kTextInsetX = 2;
constexpr int16_t kTextInsetY = 3;
constexpr int16_t kBlinkPolls = 10;
constexpr int16_t kCellWidth = 8;  // the 8 x 8 font at size 1
constexpr int16_t kCaretRow = 11;  // just under a character drawn at top + 3
constexpr int16_t kCaretLength = 5;

}  // namespace

mEdit::mEdit(int16_t newLeft, int16_t newTop, int16_t newRight, int16_t newBottom) {
    left = newLeft;
    top = newTop;
    right = newRight;
    bottom = newBottom;
}

void mEdit::SetText(const char* s) {
    std::memset(text, 0, sizeof text);
    std::memset(display, 0, sizeof display);
    const size_t n = s != nullptr ? strnlen(s, kCapacity) : 0;
    if (n > 0) std::memcpy(text, s, n);
    length = static_cast<int16_t>(n);
    caret = length;
}

// Needs 0 <= position < length. The loop moves the terminator too: deleting at 1 in "ABC" copies
// the C down, then the zero, and leaves "AC".
void mEdit::DeleteAt(int16_t position) {
    for (int16_t i = position; i < length; ++i) text[i] = text[i + 1];
    --length;
}

// Runs from the end so that no character is overwritten before it has moved. Needs length <
// kCapacity, which Poll tests; the zero after the old terminator then ends the longer text.
void mEdit::OpenGapAt(int16_t position) {
    for (int16_t i = length; i > position; --i) text[i] = text[i - 1];
    ++length;
}

void mEdit::BlinkCaret() {
    if (++blinkCounter < kBlinkPolls) return;
    blinkCounter = 0;
    const int16_t x = left + kCellWidth * caret + kTextInsetX;
    const int16_t y = top + kCaretRow;
    // Exclusive-or toggles it, so the field keeps no visibility state; on the field colour
    // it shows as colour 15.
    setwritemode(1);
    // With backColor 236 the line colour is 236 ^ 15 = 227: one stroke turns 236 into 15, the next
    // turns 15 back into 236.
    setcolor(backColor ^ 15);
    line(x, y, x + kCaretLength, y);
    setwritemode(0);
}

void mEdit::FocusIn() {
    setcolor(kFocusBorder);
    rectangle(left, top, right, bottom);
}

void mEdit::FocusOut() {
    setcolor(backColor);
    rectangle(left, top, right, bottom);
}

void mEdit::Draw() {
    setfillstyle(kSolidFill, backColor);
    bar(left, top, right, bottom);
    setcolor(textColor);
    settextjustify(kJustifyLeft, kJustifyTop);
    const char* shown = text;
    if (maskChar != 0) {
        std::memset(display, maskChar, static_cast<size_t>(length));
        display[length] = 0;
        shown = display;
    }
    // Not clipped, as the old field did: a long text runs past the right edge.
    outtextxy(left + kTextInsetX, top + kTextInsetY, shown);
    setcolor(focused ? kFocusBorder : backColor);
    rectangle(left, top, right, bottom);
}

void mEdit::Poll() {
    if (KeyHit()) {
        const uint8_t c = GetKey();
        if (c == kKeyExtended) {
            // The scan code is read even for a key with no use here; left waiting, it would be
            // taken for a character at the next Poll.
            switch (GetKey()) {
                case kScanHome:
                    caret = 0;
                    break;
                case kScanLeft:
                    if (caret > 0) --caret;
                    break;
                case kScanRight:
                    if (caret < length) ++caret;
                    break;
                case kScanEnd:
                    caret = length;
                    break;
                case kScanDelete:
                    if (caret < length) DeleteAt(caret);
                    break;
                default:
                    break;
            }
        } else if (c == kKeyBackspace) {
            if (caret > 0) {
                --caret;
                DeleteAt(caret);
            }
        } else if (c == kKeyEnter) {
            acceptRequest = 1;
        } else if (c == kKeyEsc) {
            cancelRequest = 1;
        } else if (length < kCapacity) {
            OpenGapAt(caret);
            text[caret] = static_cast<char>(c);
            ++caret;
        }
        Draw();
    }
    BlinkCaret();
}
