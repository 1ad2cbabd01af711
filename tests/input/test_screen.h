// Test helpers: a fresh headless machine with a 640 x 480 x 256 mode open, and pixel scans.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "graphics/graph.h"
#include "platform/headless/headless.h"

namespace test_screen {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

inline void Open(bool mousePresent = true) {
    headless::Setup setup;
    setup.mouse = mousePresent;
    setup.quitAtScriptEnd = false;
    headless::Reset(setup);
    int16_t driver = kDriverVesa;
    int16_t mode = 1;
    initgraph(&driver, &mode, "");
}

// A background in which every pixel of a small area differs from its neighbours.
inline uint8_t Pattern(int x, int y) {
    return static_cast<uint8_t>(1 + (x * 7 + y * 13) % 200);
}

inline void PaintPattern(int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            putpixel(static_cast<int16_t>(x), static_cast<int16_t>(y), Pattern(x, y));
        }
    }
}

// Every pixel of the area for which `wrong` is true, as "(x,y)=v" text; empty when none.
inline std::string Mismatches(int left, int top, int right, int bottom,
                              const std::function<bool(int, int, uint8_t)>& wrong) {
    std::string out;
    int shown = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const uint8_t v = headless::PixelAt(x, y);
            if (wrong(x, y, v) && shown++ < 20) {
                out += "(" + std::to_string(x) + "," + std::to_string(y) +
                       ")=" + std::to_string(v) + " ";
            }
        }
    }
    return out;
}

// Pixels of the area that no longer show the pattern PaintPattern drew.
inline std::string PatternMismatches(int left, int top, int right, int bottom) {
    return Mismatches(left, top, right, bottom,
                      [](int x, int y, uint8_t v) { return v != Pattern(x, y); });
}

}  // namespace test_screen
