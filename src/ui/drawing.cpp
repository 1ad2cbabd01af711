// The shared drawing routines: 3-D frames, centred text, ovals, check lists, picture frames.
#include "ui/drawing.h"

#include <utility>

#include "files/random.h"
#include "graphics/bitmap.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/border.h"
#include "input/mouse.h"
#include "platform/platform.h"

namespace {

// In a frame mask a set bit picks colorA and a clear one colorB. Ring 0 reads 0x10 for its
// upper-left half and 0x01 for its lower-right; the mask then shifts right, so ring 1 reads 0x20
// and 0x02 of the caller's value. Four rings use up the eight bits.
constexpr uint8_t kUpperLeftBit = 0x10;
constexpr uint8_t kLowerRightBit = 0x01;
// Degrees counter-clockwise from three o'clock: 45 to 225 runs over the top and the left side, and
// 225 to 45 runs back under the bottom and up the right.
constexpr int16_t kUpperLeftStart = 45;
constexpr int16_t kUpperLeftEnd = 225;

// Check boxes: fill colours, ring colours and the mark's offset inside the box.
constexpr int16_t kCheckSetFill = 1;
constexpr int16_t kCheckClearFill = 4;
constexpr int16_t kCheckHighlightFill = 14;
constexpr int16_t kCheckOutline = 0;
constexpr int16_t kCheckLight = 7;
constexpr int16_t kCheckDark = 8;
constexpr int16_t kCheckRings = 3;
constexpr int16_t kCheckMarkOffset = 2;

}  // namespace

// The casts keep only 16 bits, so a coordinate outside the int16_t range would wrap to another
// place.
void Bar(int left, int top, int right, int bottom) {
    bar(static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
        static_cast<int16_t>(bottom));
}

void Line(int x1, int y1, int x2, int y2) {
    line(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
         static_cast<int16_t>(y2));
}

void Text(int x, int y, const std::string& text) {
    outtextxy(static_cast<int16_t>(x), static_cast<int16_t>(y), text.c_str());
}

// The centred justification stays set afterwards, so a later Text call is centred on its point too
// unless the caller sets it back.
void DrawCenteredText(Rect r, const char* text) {
    settextjustify(kJustifyCentre, kJustifyCentre);
    outtextxy(static_cast<int16_t>((r.left + r.right) >> 1),
              static_cast<int16_t>((r.top + r.bottom) >> 1), text);
}

// Draws nested one-pixel rectangles, ring i lying i pixels inside `r`. The drawing colour is left
// at that of the last ring's lower-right half.
void DrawFrame(const Rect* r, int16_t colorA, int16_t colorB, int16_t rings, uint8_t mask) {
    for (int16_t i = 0; i < rings; ++i) {
        const int16_t left = static_cast<int16_t>(r->left + i);
        const int16_t top = static_cast<int16_t>(r->top + i);
        const int16_t right = static_cast<int16_t>(r->right - i);
        const int16_t bottom = static_cast<int16_t>(r->bottom - i);
        setcolor((mask & kUpperLeftBit) ? colorA : colorB);
        line(left, bottom, left, top);
        line(left, top, right, top);
        setcolor((mask & kLowerRightBit) ? colorA : colorB);
        line(left, bottom, right, bottom);
        // Starting at top + 1 leaves the top right corner in the upper-left colour; the bottom
        // left corner goes to the lower-right colour, drawn later.
        line(right, bottom, right, static_cast<int16_t>(top + 1));
        mask >>= 1;
    }
}

void DrawFrameAt(int16_t index, int16_t colorA, int16_t colorB, uint8_t mask, int16_t rings,
                 const oBorder& areas) {
    // Mask and rings stand here in the opposite order to DrawFrame. Both are integers, so a call
    // that mixes them up still compiles. The index is not checked against the areas.
    DrawFrame(&areas.Items()[index], colorA, colorB, rings, mask);
}

// Follows the same mask rule as DrawFrame, with each ring drawn as two half ellipses whose radii
// shrink by one pixel per ring.
void DrawRoundFrame(const Rect* r, int16_t colorA, int16_t colorB, int16_t rings, uint8_t mask) {
    const int16_t cx = static_cast<int16_t>((r->left + r->right) >> 1);
    const int16_t cy = static_cast<int16_t>((r->top + r->bottom) >> 1);
    const int16_t rx = static_cast<int16_t>((r->right - r->left) >> 1);
    const int16_t ry = static_cast<int16_t>((r->bottom - r->top) >> 1);
    for (int16_t i = 0; i < rings; ++i) {
        const int16_t xr = static_cast<int16_t>(rx - i);
        const int16_t yr = static_cast<int16_t>(ry - i);
        setcolor((mask & kUpperLeftBit) ? colorA : colorB);
        ellipse(cx, cy, kUpperLeftStart, kUpperLeftEnd, xr, yr);
        setcolor((mask & kLowerRightBit) ? colorA : colorB);
        ellipse(cx, cy, kUpperLeftEnd, kUpperLeftStart, xr, yr);
        mask >>= 1;
    }
}

// `color` is only the outline; the inside takes the current fill style, so setfillstyle has to
// come first, as in DrawCheckList.
void FillOval(Rect r, int16_t color) {
    setcolor(color);
    fillellipse(
        static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2),
        static_cast<int16_t>((r.right - r.left) / 2), static_cast<int16_t>((r.bottom - r.top) / 2));
}

// A count of 0 means "redraw just box `current`": with current 3 both bounds become 3, while a
// count of 5 draws boxes 0 to 4. The arrays are indexed from the first box either way.
void DrawCheckList(const Rect* boxes, const uint8_t* flags, int16_t count, bool highlight,
                   int16_t current) {
    const int16_t first = count == 0 ? current : 0;
    const int16_t last = count == 0 ? current : static_cast<int16_t>(count - 1);
    for (int16_t i = first; i <= last; ++i) {
        const Rect& box = boxes[i];
        const bool lit = highlight && i == current;
        int16_t fill = flags[i] ? kCheckSetFill : kCheckClearFill;
        // The highlight hides the set or clear fill, so on a lit box only the mark still tells the
        // state.
        if (lit) fill = kCheckHighlightFill;
        setfillstyle(kSolidFill, fill);
        FillOval(box, kCheckOutline);
        if (lit) {
            // Light and dark change places here, which turns the shading of the lit box's ring the
            // other way.
            DrawRoundFrame(&box, kCheckDark, kCheckLight, kCheckRings, kRingsOutlined);
        } else {
            DrawRoundFrame(&box, kCheckLight, kCheckDark, kCheckRings, kRingsOutlined);
        }
        const mBitmap& mark = Picture(flags[i] ? kPictureCheckTick : kPictureCheckClear);
        mark.Draw(static_cast<int16_t>(box.left + kCheckMarkOffset),
                  static_cast<int16_t>(box.top + kCheckMarkOffset));
    }
}

// Goes clockwise from the top edge, drawing each corner after the edge that runs into it, so the
// corner covers the overrun of the last tile. `right` and `bottom` lie just outside the frame.
// Edge pieces need a size above zero, or the loops would not advance.
void DrawBitmapFrame(int16_t left, int16_t top, int16_t right, int16_t bottom,
                     const mBitmap* topEdge, const mBitmap* topRight, const mBitmap* rightEdge,
                     const mBitmap* bottomRight, const mBitmap* bottomEdge,
                     const mBitmap* bottomLeft, const mBitmap* leftEdge, const mBitmap* topLeft) {
    // Kept as the old program tiled: an edge piece longer than the corner after it can stop
    // short of that corner and leave a strip of background, depending on the frame's size.
    for (int x = left + topLeft->width; x < right - topEdge->width; x += topEdge->width) {
        // With left 0, right 100 and 16-pixel pieces, tiles start at 16, 32, 48, 64 and 80; the
        // last ends at 95, and the corner then paints over it from 84.
        topEdge->Draw(static_cast<int16_t>(x), top);
    }
    topRight->Draw(static_cast<int16_t>(right - topRight->width), top);

    for (int y = top + topRight->height; y < bottom - rightEdge->height; y += rightEdge->height) {
        rightEdge->Draw(static_cast<int16_t>(right - rightEdge->width), static_cast<int16_t>(y));
    }
    bottomRight->Draw(static_cast<int16_t>(right - bottomRight->width),
                      static_cast<int16_t>(bottom - bottomRight->height));

    const int16_t bottomEdgeTop = static_cast<int16_t>(bottom - bottomEdge->height);
    // Tiles leftwards, starting flush with the bottom right corner: with the same numbers at 68,
    // 52, 36, 20 and 4, the last partly covered by the bottom left corner.
    for (int x = right - bottomRight->width - bottomEdge->width; x > left; x -= bottomEdge->width) {
        bottomEdge->Draw(static_cast<int16_t>(x), bottomEdgeTop);
    }
    bottomLeft->Draw(left, static_cast<int16_t>(bottom - bottomLeft->height));

    for (int y = bottom - bottomLeft->height - leftEdge->height; y > top; y -= leftEdge->height) {
        leftEdge->Draw(left, static_cast<int16_t>(y));
    }
    // Comes last because the left edge, tiled upwards, may reach into this corner.
    topLeft->Draw(left, top);
}

// Needs eight pictures with consecutive numbers: the top edge first, then clockwise to the top
// left corner. Picture does not check its number and the last one is 45, so firstPicture may be 38
// at most.
void DrawBitmapFrameSet(int16_t left, int16_t top, int16_t right, int16_t bottom,
                        int firstPicture) {
    DrawBitmapFrame(left, top, right, bottom, &Picture(firstPicture), &Picture(firstPicture + 1),
                    &Picture(firstPicture + 2), &Picture(firstPicture + 3),
                    &Picture(firstPicture + 4), &Picture(firstPicture + 5),
                    &Picture(firstPicture + 6), &Picture(firstPicture + 7));
}

// The corners may come in either order, but the larger x and y are left out, unlike in Bar, which
// fills its right and bottom edges too.
void FillSpeckled(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t low, int16_t high) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const int32_t span = high - low;
    for (int16_t x = x1; x < x2; ++x) {
        for (int16_t y = y1; y < y2; ++y) {
            const int32_t r = Random();
            // Multiplying before dividing matters: r / kRandomRange alone would be cut to 0 for
            // any r below the range. With low 10 and high 14, an r of half the range gives 10 + 2
            // = 12.
            putpixel(x, y, static_cast<int16_t>(low + r * span / kRandomRange));
        }
    }
}

// Alt counts whatever the argument; `withMouse` only decides whether the right button is asked as
// well.
bool AltOrRightHeld(bool withMouse) {
    if (platform::AltHeld()) return true;
    return withMouse && mouse.RightDown();
}
