// nAnimDecor: the running pixel along a strip.
#include "ui/anim_decor.h"

#include "files/random.h"
#include "graphics/graph.h"

namespace {
constexpr int kFirstDotColor = 9;
constexpr int kStartColors = 7;    // 9 to 15
constexpr int kRoundColors = 100;  // 9 to 108
}  // namespace

nAnimDecor::nAnimDecor(int16_t background) : backColor(background) {}

void nAnimDecor::Start(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    x1 = left;
    y1 = top;
    x2 = right;
    y2 = bottom;
    x = x1;
    // The dot keeps to the middle row of the strip; only x changes afterwards.
    y = static_cast<int16_t>((y1 + y2) >> 1);
    setfillstyle(kSolidFill, backColor);
    bar(x1, y1, x2, y2);
    dotColor = static_cast<int16_t>(kFirstDotColor + RandomBelow(kStartColors));
    active = 1;
}

void nAnimDecor::Poll() {
    // Polls before the first Start draw nothing.
    if (!active) return;
    // The old pixel is erased before the step, or the dot would leave a trail. x2 itself is still
    // drawn; the step after it returns to x1 with a new colour.
    putpixel(x, y, backColor);
    ++x;
    if (x > x2) {
        x = x1;
        dotColor = static_cast<int16_t>(kFirstDotColor + RandomBelow(kRoundColors));
    }
    putpixel(x, y, dotColor);
}
