// mBitmap: sizes, loading into columns, transparent drawing and the phase of tiling.
#include "graphics/bitmap.h"

#include <gtest/gtest.h>

#include <vector>

#include "graph_fixture.h"
#include "graphics/graph.h"
#include "platform/headless/headless.h"

namespace {

// Embedded data for a w x h picture whose pixel (c, r) is first + r * w + c.
std::vector<uint8_t> Numbered(int w, int h, int first) {
    // The two size bytes come first, as Load expects them. Pixel values are cut to a byte, so they
    // stay distinct only while first + w * h - 1 is at most 255.
    std::vector<uint8_t> data{static_cast<uint8_t>(w), static_cast<uint8_t>(h)};
    for (int i = 0; i < w * h; ++i) data.push_back(static_cast<uint8_t>(first + i));
    return data;
}

void FillScreen(int16_t color) {
    setfillstyle(1, color);
    bar(0, 0, getmaxx(), getmaxy());
}

TEST(BitmapTest, NonPositiveSizeGivesTwoByTwo) {
    // One bad dimension discards the good one too: 0 x 5 must become 2 x 2, not 2 x 5.
    const struct { int16_t w, h; } cases[] = {{0, 5}, {5, 0}, {-3, 7}, {4, -1}, {0, 0}};
    for (const auto& c : cases) {
        const mBitmap b(c.w, c.h);
        EXPECT_EQ(b.GetWidth(), 2) << c.w << " x " << c.h;
        EXPECT_EQ(b.GetHeight(), 2) << c.w << " x " << c.h;
        // This is an ASSERT because the next line indexes the second column.
        ASSERT_EQ(b.columns.size(), 2u);
        EXPECT_EQ(b.columns[1].size(), 2u);
    }
    const mBitmap b(3, 7);
    EXPECT_EQ(b.GetWidth(), 3);
    EXPECT_EQ(b.GetHeight(), 7);
    ASSERT_EQ(b.columns.size(), 3u);
    EXPECT_EQ(b.columns[2].size(), 7u);
    EXPECT_EQ(b.transparent, 0);
}

TEST(BitmapTest, LoadStoresRowsIntoColumns) {
    mBitmap b(3, 2);
    // The rows are 1 2 3 and 4 5 6, so column 0 is {1, 4}. The temporary vector dies at the end of
    // this statement, so the checks below read what the bitmap stored itself.
    b.Load(Numbered(3, 2, 1).data());
    EXPECT_EQ(b.columns[0], (std::vector<uint8_t>{1, 4}));
    EXPECT_EQ(b.columns[2], (std::vector<uint8_t>{3, 6}));
}

class BitmapDrawTest : public GraphTest {};

TEST_F(BitmapDrawTest, DrawSkipsTheTransparentIndexOnly) {
    FillScreen(9);
    mBitmap b(3, 2);
    // After the size bytes the rows are 0 5 0 and 7 0 8, so each row mixes transparent and drawn
    // pixels.
    const uint8_t data[] = {3, 2, 0, 5, 0, 7, 0, 8};
    b.Load(data);
    b.Draw(10, 20);
    const uint8_t want[2][3] = {{9, 5, 9}, {7, 9, 8}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(headless::PixelAt(10 + c, 20 + r), want[r][c]) << c << "," << r;
    // The pixels just right of the picture and just below it must keep the background.
    EXPECT_EQ(headless::PixelAt(13, 20), 9);
    EXPECT_EQ(headless::PixelAt(10, 22), 9);

    // With another transparent index, index 0 is drawn like any colour.
    FillScreen(9);
    // The transparent index takes effect at the next Draw without loading again. Now the 0 at the
    // top left is written and the 5 beside it leaves the 9 below visible.
    b.transparent = 5;
    b.Draw(10, 20);
    EXPECT_EQ(headless::PixelAt(10, 20), 0);
    EXPECT_EQ(headless::PixelAt(11, 20), 9);
}

TEST_F(BitmapDrawTest, AllTransparentPictureChangesNothingAndEdgesClip) {
    FillScreen(3);
    mBitmap blank(4, 4);
    const std::vector<uint8_t> zeros(2 + 16, 0);
    std::vector<uint8_t> data = zeros;
    // Only the two size bytes differ from zero, so all 16 pixels have the default transparent
    // index.
    data[0] = data[1] = 4;
    blank.Load(data.data());
    blank.Draw(0, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) ASSERT_EQ(headless::PixelAt(x, y), 3);

    mBitmap b(4, 4);
    b.Load(Numbered(4, 4, 1).data());
    // Picture pixel (2, 3) lands on screen pixel (0, 0), with the value 1 + 3 * 4 + 2 = 15. Its
    // right neighbour, 16, is the picture's last column, so x = 2 keeps the background 3.
    b.Draw(-2, -3);  // only the bottom-right part lands on the screen
    EXPECT_EQ(headless::PixelAt(0, 0), 1 + 3 * 4 + 2);
    EXPECT_EQ(headless::PixelAt(1, 0), 1 + 3 * 4 + 3);
    EXPECT_EQ(headless::PixelAt(2, 0), 3);
    // At the opposite corner just the picture's top-left 2 x 2 pixels fit, so its first pixel, 1,
    // shows there.
    b.Draw(getmaxx() - 1, getmaxy() - 1);
    EXPECT_EQ(headless::PixelAt(getmaxx() - 1, getmaxy() - 1), 1);
}

TEST_F(BitmapDrawTest, TileOfOneRowRepeatsTheTopRowCutAtTheEnd) {
    mBitmap b(4, 4);
    b.Load(Numbered(4, 4, 1).data());
    // Both corners belong to the area: x from 0 to 9 is ten pixels, which is two whole copies of
    // the 4-wide picture and half of a third.
    b.Tile(0, 0, 9, 0);
    const uint8_t want[10] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(headless::PixelAt(x, 0), want[x]) << x;
    EXPECT_EQ(headless::PixelAt(10, 0), 0);
    EXPECT_EQ(Bounds(Drawn()), (Box{0, 0, 9, 0}));
}

TEST_F(BitmapDrawTest, TileIsAnchoredAtTheTopLeftWhateverTheCornerOrder) {
    mBitmap b(4, 3);
    b.Load(Numbered(4, 3, 1).data());
    // The area is 12 x 8 for a 4 x 3 picture: three whole copies across, but two copies and two
    // rows down. At (15, 24) the phase is column 1, row 1, so the expected value is 1 + 1 * 4 + 1
    // = 6.
    const int left = 10, top = 20, right = 21, bottom = 27;
    b.Tile(left, top, right, bottom);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ASSERT_EQ(headless::PixelAt(x, y), 1 + ((y - top) % 3) * 4 + (x - left) % 4)
                << x << "," << y;
    EXPECT_EQ(Bounds(Drawn()), (Box{left, top, right, bottom}));

    // The pixels from the ordered call are kept as the reference for the swapped corners.
    std::vector<uint8_t> ordered;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) ordered.push_back(headless::PixelAt(x, y));
    const struct {
        int16_t x1, y1, x2, y2;
    } reversed[] = {
        {right, bottom, left, top}, {right, top, left, bottom}, {left, bottom, right, top}};
    for (const auto& r : reversed) {
        // Clearing first matters: otherwise the previous tiling would still be on the screen and a
        // call that drew nothing would pass.
        FillScreen(0);
        b.Tile(r.x1, r.y1, r.x2, r.y2);
        std::vector<uint8_t> got;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) got.push_back(headless::PixelAt(x, y));
        EXPECT_EQ(got, ordered) << r.x1 << "," << r.y1 << " - " << r.x2 << "," << r.y2;
        EXPECT_EQ(Bounds(Drawn()), (Box{left, top, right, bottom}));
    }
}

TEST_F(BitmapDrawTest, TileLeavesTransparentPixelsAlone) {
    FillScreen(6);
    mBitmap b(2, 1);
    const uint8_t data[] = {2, 1, 0, 12};
    b.Load(data);
    // The five columns take picture columns 0 1 0 1 0, so x = 4 is the transparent first half of a
    // copy that is cut off.
    b.Tile(0, 0, 4, 1);
    for (int y = 0; y <= 1; ++y) {
        EXPECT_EQ(headless::PixelAt(0, y), 6);
        EXPECT_EQ(headless::PixelAt(1, y), 12);
        EXPECT_EQ(headless::PixelAt(4, y), 6);
    }
}

}  // namespace
