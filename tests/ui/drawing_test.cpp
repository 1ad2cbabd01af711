// The shared drawing routines, checked pixel by pixel.
#include "ui/drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/graph.h"
#include "input/border.h"
#include "input/mouse.h"
#include "input/test_screen.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// Draws with each shared routine on a fresh headless screen and reads the pixels back. Larger
// shapes are compared through test_screen::Mismatches, whose callback gets every pixel of an area
// and returns true for a wrong one, so an empty result means a full match. Other tests sample
// single telling pixels. The expected colours are worked out here from the geometry, apart from
// the routines under test.
constexpr uint8_t kBack = 0;

class DrawingTest : public ::testing::Test {
  protected:
    void SetUp() override { test_screen::Open(); }
    void TearDown() override { closegraph(); }
};

// The colour a frame ring gives a pixel of it, worked out from the edges: the bottom row is
// lower-right, then the left column and top row are upper-left, the right column lower-right.
int RingColor(int x, int y, int l, int t, int b, int upperLeft, int lowerRight) {
    // The order of the tests settles the corners: both bottom ones are lower-right, and the top
    // right one is upper-left.
    if (y == b) return lowerRight;
    if (x == l || y == t) return upperLeft;
    return lowerRight;
}

struct FrameCase {
    uint8_t mask;
    int rings;
    std::vector<std::pair<int, int>> ringColors;  // (upper-left, lower-right) per ring
};

TEST_F(DrawingTest, DrawFrameColoursEveryRingByItsMaskBits) {
    constexpr int kA = 6, kB = 8;
    // The cases include rings whose two colours are equal, such as the outer one of the outlined
    // case, besides those that are split.
    const FrameCase cases[] = {
        {kRingsOutlined, 2, {{kB, kB}, {kA, kB}}},
        {kRingsRaised, 3, {{kA, kB}, {kA, kB}, {kA, kB}}},
        {kRingsPressed, 2, {{kA, kB}, {kA, kA}}},
        {0xFC, 4, {{kA, kB}, {kA, kB}, {kA, kA}, {kA, kA}}},
    };
    const Rect r{10, 10, 50, 30};
    for (const FrameCase& c : cases) {
        // As a uint8_t the mask would be printed as a character.
        SCOPED_TRACE(static_cast<int>(c.mask));
        // Wipes the previous case, whose extra rings would otherwise count as wrong pixels.
        cleardevice();
        DrawFrame(&r, kA, kB, static_cast<int16_t>(c.rings), c.mask);
        const std::string wrong =
            test_screen::Mismatches(0, 0, 60, 40, [&](int x, int y, uint8_t v) {
                for (int i = 0; i < c.rings; ++i) {
                    // Ring i lies i pixels further in on all sides: for i = 1 the edges are 11,
                    // 11, 49 and 29.
                    const int l = r.left + i, t = r.top + i, rr = r.right - i, b = r.bottom - i;
                    const bool onRing = (x == l || x == rr) && y >= t && y <= b;
                    const bool onRow = (y == t || y == b) && x >= l && x <= rr;
                    if (onRing || onRow) {
                        const auto [ul, lr] = c.ringColors[i];
                        return v != RingColor(x, y, l, t, b, ul, lr);
                    }
                }
                // Pixels on no ring, inside the frame as well as outside, must be untouched.
                return v != kBack;
            });
        EXPECT_EQ(wrong, "");
    }
}

TEST_F(DrawingTest, DrawFrameCornersOfTheOutlinedCase) {
    const Rect r{10, 10, 50, 30};
    DrawFrame(&r, 6, 8, 2, kRingsOutlined);
    EXPECT_EQ(headless::PixelAt(50, 10), 8);  // top edge of the outer ring
    // The inner ring runs from (11, 11) to (49, 29), so this is its top right corner, where the
    // top row wins over the right column.
    EXPECT_EQ(headless::PixelAt(49, 11), 6);  // inner top edge owns its right end
    EXPECT_EQ(headless::PixelAt(11, 29), 8);  // inner bottom-left corner is lower-right
    EXPECT_EQ(headless::PixelAt(11, 11), 6);
    EXPECT_EQ(headless::PixelAt(12, 12), kBack);
}

TEST_F(DrawingTest, NoRingsDrawNothing) {
    const Rect r{10, 10, 50, 30};
    DrawFrame(&r, 6, 8, 0, kRingsRaised);
    // A negative count must act like zero.
    DrawFrame(&r, 6, 8, -2, kRingsRaised);
    EXPECT_EQ(test_screen::Mismatches(0, 0, 60, 40, [](int, int, uint8_t v) { return v != 0; }),
              "");
}

TEST_F(DrawingTest, DrawFrameAtUsesTheListEntry) {
    oBorder areas;
    areas.Set(0, 0, 0, 5, 5);
    areas.Set(1, 20, 20, 40, 30);
    // Samples at the middle of the left and right edges show that entry 1 was used; (0, 0), a
    // corner of entry 0, must stay blank.
    DrawFrameAt(1, 6, 8, kRingsRaised, 1, areas);
    EXPECT_EQ(headless::PixelAt(20, 25), 6);
    EXPECT_EQ(headless::PixelAt(40, 25), 8);
    EXPECT_EQ(headless::PixelAt(0, 0), kBack);
}

TEST_F(DrawingTest, FillOvalUsesTheInscribedEllipse) {
    setfillstyle(1, 3);
    FillOval(Rect{0, 0, 9, 5}, 12);
    // Centre (4, 2), radii 4 and 2: the outline reaches x 0 and 8, y 0 and 4.
    EXPECT_EQ(headless::PixelAt(4, 2), 3);
    EXPECT_EQ(headless::PixelAt(0, 2), 12);
    EXPECT_EQ(headless::PixelAt(8, 2), 12);
    EXPECT_EQ(headless::PixelAt(4, 0), 12);
    EXPECT_EQ(headless::PixelAt(4, 4), 12);
    // The halves are rounded down, 9 / 2 = 4 and 5 / 2 = 2, so the oval ends one pixel short of
    // the rectangle's right and bottom edges.
    EXPECT_EQ(headless::PixelAt(9, 2), kBack);
    EXPECT_EQ(headless::PixelAt(4, 5), kBack);
}

TEST_F(DrawingTest, DrawRoundFrameSplitsAtFortyFiveDegrees) {
    const Rect r{100, 100, 140, 140};
    DrawRoundFrame(&r, 6, 8, 1, kRingsRaised);
    // Centre (120, 120), radius 20: left and top are upper-left, right and bottom lower-right.
    EXPECT_EQ(headless::PixelAt(100, 120), 6);
    // The four samples lie midway between the diagonal splits, so rounding near a split cannot
    // change them.
    EXPECT_EQ(headless::PixelAt(120, 100), 6);
    EXPECT_EQ(headless::PixelAt(140, 120), 8);
    EXPECT_EQ(headless::PixelAt(120, 140), 8);
}

TEST_F(DrawingTest, CheckListWithCountZeroRedrawsOnlyTheCurrentBox) {
    std::vector<Rect> boxes;
    for (int16_t i = 0; i < 5; ++i) {
        // Boxes start at x 100, 140, 180, 220 and 260 and are 25 wide, which leaves gaps between
        // them.
        boxes.push_back(
            Rect{static_cast<int16_t>(100 + 40 * i), 100, static_cast<int16_t>(125 + 40 * i), 120});
    }
    const uint8_t flags[5] = {1, 0, 1, 1, 0};
    // A point inside each oval but beside the 16 x 16 mark at (left + 2, top + 2).
    auto fillAt = [&](int i) { return headless::PixelAt(boxes[i].left + 20, 110); };

    // A count of 0 draws only the current box, 3, even though five flags are given. Its flag is
    // set and it is not highlighted, hence colour 1 below.
    DrawCheckList(boxes.data(), flags, 0, false, 3);
    for (int i : {0, 1, 2, 4}) EXPECT_EQ(fillAt(i), kBack) << i;
    EXPECT_EQ(fillAt(3), 1);

    // A count of 5 draws them all, with box 1 current and lit. Box 0 shows the colour of a set
    // flag, box 4 that of a clear one.
    DrawCheckList(boxes.data(), flags, 5, true, 1);
    EXPECT_EQ(fillAt(0), 1);
    EXPECT_EQ(fillAt(1), 14);  // current and highlighted
    EXPECT_EQ(fillAt(4), 4);
    // Raised normally (light upper-left inner rings in a dark outline), sunken while lit.
    EXPECT_EQ(headless::PixelAt(boxes[0].left, 110), 8);
    EXPECT_EQ(headless::PixelAt(boxes[0].left + 1, 110), 7);
    // The light and dark columns swap places against box 0, which makes the lit box look sunken.
    EXPECT_EQ(headless::PixelAt(boxes[1].left, 110), 7);
    EXPECT_EQ(headless::PixelAt(boxes[1].left + 1, 110), 8);
}

// A frame set of eight one-colour pictures, colours 1 to 8 in the routine's argument order.
struct FrameSet {
    std::vector<mBitmap> pieces;
    FrameSet(const std::vector<std::pair<int16_t, int16_t>>& sizes) {
        for (size_t i = 0; i < sizes.size(); ++i) {
            mBitmap b(sizes[i].first, sizes[i].second);
            // Colours start at 1 because 0 is the background, so a missing piece cannot pass for a
            // drawn one.
            for (auto& column : b.columns) std::fill(column.begin(), column.end(), i + 1);
            pieces.push_back(b);
        }
    }
    // Points into the vector, so it is valid only while this set lives and gains no more pieces.
    const mBitmap* operator[](int i) const { return &pieces[i]; }
};

// The order must match both the size lists below and the arguments of DrawBitmapFrame, since these
// values index the pieces and their sizes.
enum Piece { kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft, kLeft, kTopLeft };

TEST_F(DrawingTest, BitmapFrameCoversTheBorderWithTheRightPieces) {
    struct Case {
        std::vector<std::pair<int16_t, int16_t>> sizes;
        int16_t right, bottom;
    };
    // Even pieces on a size that leaves partial tiles; long edges on a size they fill.
    const Case cases[] = {
        {{{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}}, 81, 63},
        {{{15, 5}, {5, 5}, {5, 15}, {5, 5}, {15, 5}, {5, 5}, {5, 15}, {5, 5}}, 80, 65},
    };
    const int16_t l = 10, t = 10;
    for (const Case& c : cases) {
        const auto& sizes = c.sizes;
        // In the first case the top edge between the corners is 81 - 10 - 8 = 63 pixels, which
        // tiles of 4 do not fill evenly. In the second it is 80 - 10 - 10 = 60, four tiles of 15,
        // and the left edge is 45, three tiles.
        const int16_t r = c.right, b = c.bottom;
        SCOPED_TRACE(sizes[0].first);
        cleardevice();
        const FrameSet f(sizes);
        DrawBitmapFrame(l, t, r, b, f[kTop], f[kTopRight], f[kRight], f[kBottomRight], f[kBottom],
                        f[kBottomLeft], f[kLeft], f[kTopLeft]);
        auto w = [&](Piece p) { return sizes[p].first; };
        auto h = [&](Piece p) { return sizes[p].second; };
        // The pieces lie inside (l, t) .. (r - 1, b - 1).
        const std::string wrong =
            test_screen::Mismatches(0, 0, 100, 80, [&](int x, int y, uint8_t v) {
                int expected = kBack;
                if (x >= l && x < r && y >= t && y < b) {
                    // Corners are tested before edges, because the band of an edge also runs
                    // through the corners at its ends.
                    if (x < l + w(kTopLeft) && y < t + h(kTopLeft)) {
                        expected = kTopLeft + 1;
                    } else if (x >= r - w(kTopRight) && y < t + h(kTopRight)) {
                        expected = kTopRight + 1;
                    } else if (x >= r - w(kBottomRight) && y >= b - h(kBottomRight)) {
                        expected = kBottomRight + 1;
                    } else if (x < l + w(kBottomLeft) && y >= b - h(kBottomLeft)) {
                        expected = kBottomLeft + 1;
                    } else if (y < t + h(kTop)) {
                        expected = kTop + 1;
                    } else if (y >= b - h(kBottom)) {
                        expected = kBottom + 1;
                    } else if (x < l + w(kLeft)) {
                        expected = kLeft + 1;
                    } else if (x >= r - w(kRight)) {
                        expected = kRight + 1;
                    }
                }
                // A pixel in the middle matches no piece and keeps kBack, so tiles reaching
                // inwards fail too.
                return v != expected;
            });
        EXPECT_EQ(wrong, "");
    }
}

TEST_F(DrawingTest, FillSpeckledStaysInsideItsHalfOpenRectangleAndColourRange) {
    // The corners come in reverse order and must still fill 10 to 19 on both axes.
    FillSpeckled(20, 20, 10, 10, 5, 9);
    std::set<int> seen;
    const std::string wrong = test_screen::Mismatches(0, 0, 30, 30, [&](int x, int y, uint8_t v) {
        if (x >= 10 && x <= 19 && y >= 10 && y <= 19) {
            seen.insert(v);
            // The colour range is half-open as well: 5 to 9 gives 5 to 8.
            return v < 5 || v > 8;
        }
        return v != kBack;
    });
    EXPECT_EQ(wrong, "");
    EXPECT_GE(seen.size(), 3u);  // 100 random pixels over four colours

    cleardevice();
    // With equal left and right edges the half-open rectangle is empty, whatever its height.
    FillSpeckled(10, 10, 10, 40, 5, 9);
    EXPECT_EQ(test_screen::Mismatches(0, 0, 50, 50, [](int, int, uint8_t v) { return v != 0; }),
              "");
}

TEST_F(DrawingTest, CenteredTextSitsOnTheRectangleCentre) {
    settextstyle(0, 0, 1);
    setcolor(15);
    DrawCenteredText(Rect{0, 0, 101, 51}, "AB");
    // Starting values that any drawn pixel replaces. If nothing is drawn, the four bounds below
    // still hold, but the width becomes -1 - 1000 and the last check fails.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    // Used only to visit the pixels: the callback gathers the extent and returns false, so the
    // result does not matter.
    test_screen::Mismatches(0, 0, 110, 60, [&](int x, int y, uint8_t v) {
        if (v != kBack) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        return false;
    });
    // Centre (50, 25): the 16 x 8 text box runs from 42 to 57 and from 21 to 28.
    EXPECT_GE(minX, 42);
    EXPECT_LE(maxX, 57);
    EXPECT_GE(minY, 21);
    EXPECT_LE(maxY, 28);
    // A single 8-pixel glyph spans at most 7, so 10 requires both letters.
    EXPECT_GE(maxX - minX, 10);
}

TEST_F(DrawingTest, AltOrRightHeld) {
    mouse.rightDown = false;
    EXPECT_FALSE(AltOrRightHeld(true));
    ASSERT_FALSE(headless::LoadScript("alt down").has_value());
    // Alt counts even when the argument is false; the argument only decides whether the right
    // button counts too, as the last two calls show.
    EXPECT_TRUE(AltOrRightHeld(false));
    ASSERT_FALSE(headless::LoadScript("alt up").has_value());
    // Polls and delays until the scripted release has been played, since loading the script alone
    // does not mean that the key is up.
    while (!headless::ScriptDone()) {
        AltOrRightHeld(false);
        platform::DelayMs(100);
    }
    EXPECT_FALSE(AltOrRightHeld(false));
    mouse.rightDown = true;
    EXPECT_TRUE(AltOrRightHeld(true));
    EXPECT_FALSE(AltOrRightHeld(false));
    // The mouse is shared by the whole program, so the button is released again for later tests.
    mouse.rightDown = false;
}

}  // namespace
