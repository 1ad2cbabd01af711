// Seed fill that keeps its path on a direction stack instead of recursing.
#include "graphics/graph.h"

namespace {

enum Step : uint8_t { kFromLeft = 1, kFromAbove = 2, kFromRight = 3, kFromBelow = 4 };

}  // namespace

// Neighbours of each filled pixel are tried right, down, left, up; bounds are the screen.
void floodfill(int16_t x, int16_t y, int16_t border) {
    GraphState& g = graphState;
    std::vector<uint8_t>& stack = g.fillStack;
    stack.clear();
    g.fillStackDepth = 0;
    if (!g.graphicsActive || g.frame == nullptr) return;
    // The old program compared the 16-bit fill colour with the 8-bit pixel and never stopped
    // for a fill colour above 255; the colour a pixel really receives is compared instead.
    const auto fill = static_cast<uint8_t>(g.fillColor);
    int cx = x, cy = y;
    auto push = [&](uint8_t step) {
        stack.push_back(step);
        g.fillStackDepth = static_cast<int32_t>(stack.size());
    };
    auto pop = [&] {
        stack.pop_back();
        g.fillStackDepth = static_cast<int32_t>(stack.size());
    };
    for (;;) {
        if (cx >= 0 && cy >= 0 && cx < g.screenWidth && cy < g.screenHeight) {
            const int16_t here = getpixel(static_cast<int16_t>(cx), static_cast<int16_t>(cy));
            if (here != border && here != fill) {
                putpixel(static_cast<int16_t>(cx), static_cast<int16_t>(cy), g.fillColor);
                ++cx;
                push(kFromLeft);
                continue;
            }
        }
        // Backtrack to the next untried neighbour.
        for (;;) {
            if (stack.empty()) return;
            const uint8_t step = stack.back();
            pop();
            if (step == kFromLeft) {
                --cx;
                ++cy;
                push(kFromAbove);
                break;
            }
            if (step == kFromAbove) {
                --cy;
                --cx;
                push(kFromRight);
                break;
            }
            if (step == kFromRight) {
                ++cx;
                --cy;
                push(kFromBelow);
                break;
            }
            ++cy;  // from below: all four tried, back to the pixel before
        }
    }
}
