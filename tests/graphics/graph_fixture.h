// A headless machine with a graphics mode open, and helpers to read back what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <utility>

#include "graphics/graph.h"
#include "platform/headless/headless.h"

using PixelSet = std::set<std::pair<int, int>>;

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

class GraphTest : public ::testing::Test {
  protected:
    void SetUp() override { Open(platform::Adapter::Vesa, kDriverVesa, 1); }
    void TearDown() override { closegraph(); }

    // Opens driver/mode on a machine with the given adapter; the pointed values are updated.
    static void Open(platform::Adapter adapter, int16_t driver, int16_t mode) {
        closegraph();
        headless::Setup setup;
        setup.adapter = adapter;
        headless::Reset(setup);
        initgraph(&driver, &mode, "");
    }

    // Positions whose colour is not 0, within the given rectangle.
    static PixelSet Drawn(int left = 0, int top = 0, int right = -1, int bottom = -1) {
        if (right < 0) right = getmaxx() - 1;
        if (bottom < 0) bottom = getmaxy() - 1;
        PixelSet set;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (headless::PixelAt(x, y) != 0) set.insert({x, y});
        return set;
    }

    // The bounding box of what was drawn (right < left when nothing was).
    static Box Bounds(const PixelSet& set) {
        if (set.empty()) return {};
        Box box{set.begin()->first, set.begin()->second, set.begin()->first, set.begin()->second};
        for (auto [x, y] : set) {
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
        return box;
    }
};
