// Changed tiles of a frame as rectangles: what a screen is sent after each change.
#include "platform/changed_rects.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace platform {
void PrintTo(const ChangedRect& r, std::ostream* os) {
    *os << "{" << r.x << "," << r.y << " " << r.w << "x" << r.h << "}";
}
}  // namespace platform

namespace {

using platform::ChangedRect;
using platform::ChangedRects;
constexpr int kTile = ChangedRects::kTile;

// A frame with a few rows of padding beyond its width, as a framebuffer may have.
struct Frame {
    int width, height, stride;
    std::vector<uint8_t> bytes;
    Frame(int w, int h, int pad = 0) : width(w), height(h), stride(w + pad), bytes(stride * h, 0) {}
    uint8_t& At(int x, int y) { return bytes[static_cast<size_t>(y) * stride + x]; }
    const uint8_t* Data() const { return bytes.data(); }
};

// Every rectangle inside the frame, none overlapping, every changed pixel covered, and the
// shown frame now equal to the drawn one.
void CheckTaken(const std::vector<ChangedRect>& rects, const std::vector<uint8_t>& before,
                Frame& frame, const ChangedRects& changes) {
    std::vector<int> cover(static_cast<size_t>(frame.width) * frame.height, 0);
    for (const ChangedRect& r : rects) {
        ASSERT_GT(r.w, 0);
        ASSERT_GT(r.h, 0);
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_LE(r.x + r.w, frame.width);
        ASSERT_LE(r.y + r.h, frame.height);
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) ASSERT_EQ(++cover[y * frame.width + x], 1);
        }
    }
    EXPECT_LE(rects.size(), ChangedRects::kMaxRects);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const size_t i = static_cast<size_t>(y) * frame.width + x;
            if (before[i] != frame.At(x, y)) {
                ASSERT_EQ(cover[i], 1) << x << "," << y;
            }
            ASSERT_EQ(changes.Shown()[i], frame.At(x, y)) << x << "," << y;
        }
    }
}

TEST(ChangedRects, WholeFrameFirstThenNothingUntilSomethingChanges) {
    Frame frame(640, 480);
    ChangedRects changes;
    changes.Reset(640, 480);
    EXPECT_EQ(changes.Take(frame.Data(), frame.stride),
              std::vector<ChangedRect>({{0, 0, 640, 480}}));
    EXPECT_TRUE(changes.Take(frame.Data(), frame.stride).empty());

    frame.At(100, 50) = 7;  // one twinkling star: one tile
    EXPECT_EQ(changes.Take(frame.Data(), frame.stride),
              std::vector<ChangedRect>({{96, 48, kTile, kTile}}));
    EXPECT_TRUE(changes.Take(frame.Data(), frame.stride).empty());

    changes.ShowAll();  // e.g. the window was resized
    EXPECT_EQ(changes.Take(frame.Data(), frame.stride),
              std::vector<ChangedRect>({{0, 0, 640, 480}}));
    changes.Reset(800, 600);
    Frame larger(800, 600);
    EXPECT_EQ(changes.Take(larger.Data(), larger.stride),
              std::vector<ChangedRect>({{0, 0, 800, 600}}));
}

TEST(ChangedRects, NeighbouringTilesMergeAndDistantOnesStayApart) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> pixels;
        std::vector<ChangedRect> want;
    };
    const Case cases[] = {
        {"two stars far apart", {{3, 3}, {600, 400}}, {{0, 0, 8, 8}, {600, 400, 8, 8}}},
        {"a line across three tiles", {{10, 20}, {17, 20}, {29, 20}}, {{8, 16, 24, 8}}},
        {"a cursor-sized block over two tile rows",
         {{40, 12}, {55, 12}, {40, 19}, {55, 19}},
         {{40, 8, 16, 16}}},
        {"runs of different widths stay separate",
         {{0, 0}, {8, 0}, {0, 8}},
         {{0, 0, 16, 8}, {0, 8, 8, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame frame(640, 480);
        ChangedRects changes;
        changes.Reset(640, 480);
        changes.Take(frame.Data(), frame.stride);
        for (auto [x, y] : c.pixels) frame.At(x, y) = 15;
        EXPECT_EQ(changes.Take(frame.Data(), frame.stride), c.want);
    }
}

TEST(ChangedRects, TilesAtTheEdgesAreCutToTheFrame) {
    // 640 x 350 ends in a band of 6 rows; 20 columns end in a tile of 4.
    Frame ega(640, 350);
    ChangedRects changes;
    changes.Reset(640, 350);
    changes.Take(ega.Data(), ega.stride);
    ega.At(639, 349) = 1;
    EXPECT_EQ(changes.Take(ega.Data(), ega.stride), std::vector<ChangedRect>({{632, 344, 8, 6}}));

    Frame narrow(20, 10, 12);
    changes.Reset(20, 10);
    changes.Take(narrow.Data(), narrow.stride);
    narrow.At(19, 0) = 1;
    narrow.At(20, 5) = 9;  // padding beyond the width is not part of the frame
    EXPECT_EQ(changes.Take(narrow.Data(), narrow.stride),
              std::vector<ChangedRect>({{16, 0, 4, 8}}));
}

// Only written rows are compared; a row written with its old value sends nothing.
TEST(ChangedRects, RowsNotWrittenAreNotCompared) {
    Frame frame(64, 32);
    std::vector<uint8_t> written(32, 1);
    ChangedRects changes;
    changes.Reset(64, 32);
    EXPECT_EQ(changes.Take(frame.Data(), frame.stride, written.data()),
              std::vector<ChangedRect>({{0, 0, 64, 32}}));
    EXPECT_EQ(written, std::vector<uint8_t>(32, 0));

    frame.At(3, 2) = 5;    // changed, row not marked: left for later
    frame.At(40, 20) = 6;  // changed and marked
    written[20] = 1;
    written[30] = 1;  // marked, same value
    EXPECT_EQ(changes.Take(frame.Data(), frame.stride, written.data()),
              std::vector<ChangedRect>({{40, 16, kTile, kTile}}));
    EXPECT_EQ(written, std::vector<uint8_t>(32, 0));
    written[7] = 1;  // the same band as row 2, but only written rows are compared
    EXPECT_TRUE(changes.Take(frame.Data(), frame.stride, written.data()).empty());
    written[2] = 1;
    EXPECT_EQ(changes.Take(frame.Data(), frame.stride, written.data()),
              std::vector<ChangedRect>({{0, 0, kTile, kTile}}));
}

TEST(ChangedRects, RandomChangesAreAllCoveredByAtMostTheLimit) {
    std::mt19937 random(13);
    for (const int count : {1, 5, 40, 400, 20000}) {
        SCOPED_TRACE(count);
        Frame frame(320, 200, 3);
        ChangedRects changes;
        changes.Reset(320, 200);
        changes.Take(frame.Data(), frame.stride);
        for (int round = 0; round < 4; ++round) {
            const std::vector<uint8_t> before = changes.Shown();
            for (int i = 0; i < count; ++i)
                frame.At(random() % 320, random() % 200) = static_cast<uint8_t>(random());
            CheckTaken(changes.Take(frame.Data(), frame.stride), before, frame, changes);
        }
    }
}

}  // namespace
