// Pixel rules of lines, bars, arcs, fills and saved rectangles.
#include <algorithm>
#include <functional>
#include <vector>

#include "graph_fixture.h"
#include "graphics/trig_tables.h"
#include "platform/platform.h"

namespace {

// Draws with each primitive on the headless machine and compares exact pixels, bounding boxes or
// saved bytes. Tests built on GraphTest start in 640 x 480 with square pixels, and some reopen
// another mode to see the aspect correction or a larger screen. Results are read with getpixel,
// which takes absolute positions, or with the fixture's Drawn and Bounds. Colours, fill style and
// write mode live in graphState and outlast cleardevice, so later steps of a test depend on what
// earlier ones set. The last tests cover saved rectangles, the marking of changed rows and calls
// after closegraph.
struct LineCase {
    int16_t x1, y1, x2, y2;
    PixelSet pixels;
};

// The expected pixels step along the longer axis and truncate the other offset: from (0, 4) to (4,
// 3) the offsets -1/4, -2/4 and -3/4 all become 0, so y drops only at the end. A reversed line
// must be stepped from the same end as the forward one; starting at (3, 1) would give (1, 1) and
// (2, 1) instead of (1, 0) and (2, 0).
TEST_F(GraphTest, LinesFollowTheProportionalStepper) {
    const LineCase cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},  // reversed: same pixels
        {5, 5, 5, 5, {{5, 5}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},  // steep
        {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        {0, 4, 4, 3, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 3}}},  // truncation toward zero
        {2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        {4, 2, 1, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    };
    for (const LineCase& c : cases) {
        cleardevice();
        line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Drawn(0, 0, 9, 9), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    }
}

TEST_F(GraphTest, LinetoAndDrawpolyMoveAlong) {
    moveto(1, 1);
    lineto(4, 1);
    linerel(0, 2);
    EXPECT_EQ(getx(), 4);
    EXPECT_EQ(gety(), 3);
    EXPECT_EQ(Drawn(0, 0, 9, 9), (PixelSet{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
    cleardevice();
    const int16_t points[] = {0, 0, 2, 0, 2, 2};
    // The count is in points, not array elements. The polygon is not closed: (1, 1), on the way
    // back to the start, stays empty.
    drawpoly(3, points);
    EXPECT_EQ(Drawn(0, 0, 9, 9), (PixelSet{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
}

TEST_F(GraphTest, BarFillsAllEdgesAndSwapsReversedRows) {
    PixelSet expected;
    // Both corners belong to the bar, so 10 to 12 by 18 to 20 makes nine pixels.
    for (int y = 18; y <= 20; ++y)
        for (int x = 10; x <= 12; ++x) expected.insert({x, y});
    setfillstyle(1, 4);
    bar(10, 20, 12, 18);
    EXPECT_EQ(Drawn(), expected);
    EXPECT_EQ(getpixel(10, 18), 4);
    cleardevice();
    bar(12, 18, 10, 20);  // only left and right reversed
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(GraphTest, BarIsClippedToTheScreen) {
    setfillstyle(1, 2);
    bar(630, 470, 700, 500);
    EXPECT_EQ(Bounds(Drawn()), (Box{630, 470, 639, 479}));
    cleardevice();
    // Of the columns and rows -20 to 1, just 0 and 1 are on the screen, which leaves a 2 x 2
    // block.
    bar(-20, -20, 1, 1);
    EXPECT_EQ(Bounds(Drawn()), (Box{0, 0, 1, 1}));
}

TEST_F(GraphTest, XorRectangleTwiceRestoresAndSparesCorners) {
    // Neighbouring pixels get different values, so a shifted or missing restore would show in the
    // byte comparison.
    for (int16_t y = 0; y < 40; ++y)
        for (int16_t x = 0; x < 40; ++x) putpixel(x, y, static_cast<int16_t>((x * 7 + y) & 0xFF));
    std::vector<uint8_t> before(SavedRectBytes(0, 0, 39, 39));
    getimage(0, 0, 39, 39, before.data());

    setwritemode(1);
    setcolor(0x5A);
    rectangle(5, 6, 30, 25);
    // Two sides meet in a corner, and XORing the same colour twice gives the old value back, so
    // corners look untouched after a single rectangle.
    for (auto [x, y] : {std::pair{5, 6}, {30, 6}, {30, 25}, {5, 25}})
        EXPECT_EQ(getpixel(x, y), (x * 7 + y) & 0xFF) << x << "," << y;
    // (10, 6) lies on one side only: 76 ^ 0x5A = 22.
    EXPECT_EQ(getpixel(10, 6), ((10 * 7 + 6) & 0xFF) ^ 0x5A);
    rectangle(5, 6, 30, 25);

    std::vector<uint8_t> after(before.size());
    getimage(0, 0, 39, 39, after.data());
    EXPECT_EQ(after, before);
}

TEST_F(GraphTest, ViewportOffsetsAndClips) {
    // Columns and rows 0 to 9 are inside, so (9, 9) lands on (109, 59) while (10, 0) and (-1, 0)
    // are dropped.
    setviewport(100, 50, 109, 59, 1);
    putpixel(0, 0, 7);
    putpixel(9, 9, 7);
    putpixel(10, 0, 7);
    putpixel(-1, 0, 7);
    EXPECT_EQ(Drawn(), (PixelSet{{100, 50}, {109, 59}}));
    EXPECT_EQ(getpixel(100, 50), 7);  // getpixel reads absolute positions

    setbkcolor(3);
    // The fill colour differs from the background colour, which shows that clearviewport paints
    // with the background and leaves the fill colour as it was.
    setfillstyle(1, 9);
    clearviewport();
    EXPECT_EQ(Bounds(Drawn()), (Box{100, 50, 109, 59}));
    EXPECT_EQ(getpixel(105, 55), 3);
    EXPECT_EQ(graphState.fillColor, 9);
}

TEST_F(GraphTest, ViewportBeyondTheScreenStaysInTheFramebuffer) {
    setviewport(600, 460, 2000, 2000, 1);
    setfillstyle(1, 6);
    bar(0, 0, 1000, 1000);
    EXPECT_EQ(Bounds(Drawn()), (Box{600, 460, 639, 479}));
}

TEST(Trig, TablesMatchTheCheckValues) {
    std::array<int16_t, 91> cosTable{}, sinTable{};
    BuildTrigTables(cosTable, sinTable);
    const std::pair<int, int> cosines[] = {{0, 1024}, {30, 887}, {45, 724}, {60, 512}, {90, 0}};
    for (auto [a, v] : cosines) EXPECT_EQ(cosTable[a], v) << a;
    // The sine table is not the mirrored cosine table: sine 30 is 511 where cosine 60 is 512, and
    // the peak is 1028, not 1024. Arc pixels depend on these integers, so recomputing the table
    // with another rounding would move them.
    const std::pair<int, int> sines[] = {{0, 0},    {30, 511},  {45, 723},
                                         {60, 886}, {89, 1028}, {90, 1028}};
    for (auto [a, v] : sines) EXPECT_EQ(sinTable[a], v) << a;
}

TEST_F(GraphTest, RadiusProjectionsMirrorTheQuadrants) {
    // The sine peak of 1028 carries through: 1000 * 1028 / 1024 is 1003.9, truncated to 1003.
    EXPECT_EQ(sinR(1000, 90), 1003);
    EXPECT_EQ(cosR(1000, 90), 0);
    EXPECT_EQ(cosR(37, 360), 37);
    EXPECT_EQ(cosR(37, 0), 37);
    EXPECT_EQ(cosR(100, 180), -100);
    EXPECT_EQ(cosR(100, 120), -cosR(100, 60));
    EXPECT_EQ(cosR(100, 240), -cosR(100, 60));
    EXPECT_EQ(cosR(100, 300), cosR(100, 60));
    EXPECT_EQ(sinR(100, 150), sinR(100, 30));
    EXPECT_EQ(sinR(100, 210), -sinR(100, 30));
    EXPECT_EQ(sinR(100, 330), -sinR(100, 30));
    // Angles beyond a full turn and negative ones wrap, so 390 and -330 both act as 30.
    EXPECT_EQ(sinR(100, 390), sinR(100, 30));
    EXPECT_EQ(sinR(100, -330), sinR(100, 30));
}

TEST_F(GraphTest, CircleRadiiFollowTheAspect) {
    circle(100, 100, 12);
    EXPECT_EQ(Bounds(Drawn()), (Box{88, 88, 112, 112}));

    Open(platform::Adapter::Vesa, 14, 0);  // 640 x 350: x radius 12 * 19 / 12
    circle(100, 100, 12);
    // Only the x radius is corrected: 19 gives columns 81 to 119, while the rows keep the radius
    // of 12.
    EXPECT_EQ(Bounds(Drawn()), (Box{81, 88, 119, 112}));

    Open(platform::Adapter::Vesa, kDriverVga256, 0);  // 320 x 200: 12 * 19 / 15
    arc(100, 100, 0, 90, 12);
    // 12 * 19 / 15 is 15.2, truncated to 15, so the arc starts at x = 115.
    EXPECT_EQ(getpixel(115, 100), 15);
    EXPECT_EQ(getpixel(100, 88), 15);
}

TEST_F(GraphTest, TinyAspectTermLeavesTheRadiusUncorrected) {
    Open(platform::Adapter::Vesa, 14, 0);
    // This replaces the aspect the mode set, which would have widened the x radius to 19.
    setaspectratio(100, 10000);
    circle(100, 100, 12);
    EXPECT_EQ(Bounds(Drawn()), (Box{88, 88, 112, 112}));
}

TEST_F(GraphTest, EllipseArcRunsCounterClockwiseThroughZero) {
    // The start is greater than the end, so the arc runs from 225 through 270 and 0 to 45. Rows
    // grow downwards, which puts 270 degrees below the centre, at y = 110.
    ellipse(100, 100, 225, 45, 20, 10);
    EXPECT_EQ(getpixel(120, 100), 15);  // 0 degrees, inside the arc
    EXPECT_EQ(getpixel(100, 110), 15);  // 270 degrees
    EXPECT_EQ(getpixel(80, 100), 0);    // 180 degrees, outside it
    EXPECT_EQ(getpixel(100, 90), 0);    // 90 degrees

    cleardevice();
    // Equal start and end angles mean an empty arc, not a full ellipse.
    ellipse(100, 100, 30, 30, 20, 10);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(GraphTest, FilledShapesFillInFillColorAndOutlineInColor) {
    setcolor(4);
    setfillstyle(1, 2);
    fillellipse(50, 50, 10, 6);
    EXPECT_EQ(getpixel(50, 50), 2);
    EXPECT_EQ(getpixel(55, 52), 2);
    for (auto [x, y] : {std::pair{60, 50}, {40, 50}, {50, 44}, {50, 56}})
        EXPECT_EQ(getpixel(x, y), 4) << x << "," << y;
    // Filling uses another colour than the outline, yet the drawing colour must be the caller's
    // again afterwards.
    EXPECT_EQ(getcolor(), 4);

    pieslice(200, 200, 0, 90, 20);
    EXPECT_EQ(getpixel(210, 200), 4);  // radius line along 0 degrees
    EXPECT_EQ(getpixel(200, 190), 4);  // radius line along 90 degrees
    EXPECT_EQ(getpixel(206, 194), 2);
    EXPECT_EQ(getpixel(194, 206), 0);  // the other quadrants stay empty
    EXPECT_EQ(Bounds(Drawn(150, 150, 250, 250)), (Box{200, 180, 220, 200}));
}

// Each test starts with a border of colour 4 around 9 x 5 empty pixels and with fill colour 2. The
// base SetUp has to run first, since nothing can be drawn before a mode is open.
class FloodFill : public GraphTest {
  protected:
    void SetUp() override {
        GraphTest::SetUp();
        setcolor(4);
        rectangle(10, 10, 20, 16);
        setfillstyle(1, 2);
    }
};

TEST_F(FloodFill, FillsInsideTheBorderOnly) {
    floodfill(15, 13, 4);
    for (int y = 11; y <= 15; ++y)
        for (int x = 11; x <= 19; ++x) EXPECT_EQ(getpixel(x, y), 2) << x << "," << y;
    EXPECT_EQ(getpixel(10, 13), 4);
    EXPECT_EQ(getpixel(9, 13), 0);
    EXPECT_EQ(getpixel(21, 13), 0);
    // The stack of pending positions must be empty when the fill ends.
    EXPECT_EQ(graphState.fillStackDepth, 0);
}

TEST_F(FloodFill, StartsThatChangeNothing) {
    putpixel(30, 30, 2);
    // In order: on the border, on a pixel that already has the fill colour, and three positions
    // just off the screen.
    const std::pair<int16_t, int16_t> starts[] = {{10, 10}, {30, 30}, {-1, 5}, {640, 5}, {5, 480}};
    for (auto [x, y] : starts) {
        floodfill(x, y, 4);
        // The outline has two rows of 11 and two sides of 5 more, 32 pixels, plus the single one.
        EXPECT_EQ(Drawn().size(), 33u) << x << "," << y;  // the outline and the one pixel
    }
}

TEST_F(FloodFill, WholeScreenWithoutRecursion) {
    // The larger mode opens without the rectangle from SetUp, so no border stops the fill and it
    // must reach all 1280 x 1024 pixels. One nested call per pixel could exhaust the call stack.
    Open(platform::Adapter::Vesa, kDriverVesa, 4);
    setfillstyle(1, 2);
    floodfill(600, 500, 4);
    EXPECT_EQ(getpixel(0, 0), 2);
    EXPECT_EQ(getpixel(1279, 1023), 2);
}

TEST_F(FloodFill, StopsForFillColorsAbove255) {
    // A pixel holds one byte, so it never reads back as 0x102. A fill that recognises finished
    // pixels by comparing them with the full fill colour would not end.
    setfillstyle(1, 0x102);  // the pixel receives 2
    floodfill(15, 13, 4);
    EXPECT_EQ(getpixel(15, 13), 2);
    EXPECT_EQ(getpixel(0, 0), 0);
}

TEST_F(GraphTest, ImageSizes) {
    EXPECT_EQ(imagesize(0, 0, 15, 15), 260);
    // 256 * 256 pixels plus 4 header bytes are 65540, too many for 16 bits, so imagesize stops at
    // 65535. Buffers are therefore sized with SavedRectBytes.
    EXPECT_EQ(imagesize(0, 0, 255, 255), 65535);
    EXPECT_EQ(SavedRectBytes(0, 0, 255, 255), 65540u);
    EXPECT_EQ(SavedRectBytes(15, 15, 0, 0), 260u);
}

TEST_F(GraphTest, GetimageOrdersCornersAndPutimageRoundTrips) {
    for (int16_t y = 0; y <= 5; ++y)
        for (int16_t x = 10; x <= 20; ++x) putpixel(x, y, static_cast<int16_t>(x + 16 * y));
    std::vector<uint8_t> a(SavedRectBytes(10, 0, 20, 5)), b(a.size());
    getimage(10, 0, 20, 5, a.data());
    getimage(20, 0, 10, 5, b.data());
    EXPECT_EQ(a, b);
    // The header holds width - 1 and height - 1, low byte first. Pixels follow row by row without
    // padding, so the second row of 11 starts at byte 4 + 11.
    EXPECT_EQ(a[0] | (a[1] << 8), 10);
    EXPECT_EQ(a[2] | (a[3] << 8), 5);
    EXPECT_EQ(a[4], 10);
    EXPECT_EQ(a[4 + 11], 10 + 16);

    putimage(100, 100, a.data(), 0);
    for (int y = 0; y <= 5; ++y)
        for (int x = 0; x <= 10; ++x) EXPECT_EQ(getpixel(100 + x, 100 + y), 10 + x + 16 * y);
}

TEST_F(GraphTest, SavedRectsPastTheEdgeReadZeroAndDrawOnlyTheVisiblePart) {
    setfillstyle(1, 9);
    bar(630, 470, 639, 479);
    std::vector<uint8_t> saved(SavedRectBytes(630, 470, 649, 489));
    getimage(630, 470, 649, 489, saved.data());
    EXPECT_EQ(saved[4], 9);
    // Off-screen columns still take their place in the buffer, as zeros, so the row length stays
    // 20.
    EXPECT_EQ(saved[4 + 10], 0);  // x = 640 is off the screen
    EXPECT_EQ(getpixel(640, 470), 0);
    EXPECT_EQ(getpixel(-1, 0), 0);

    cleardevice();
    std::vector<uint8_t> block(SavedRectBytes(0, 0, 19, 19));
    setfillstyle(1, 5);
    bar(0, 0, 19, 19);
    getimage(0, 0, 19, 19, block.data());
    cleardevice();
    putimage(630, 470, block.data(), 0);
    EXPECT_EQ(Bounds(Drawn()), (Box{630, 470, 639, 479}));
}

// The window shows only rows marked written: a drawing that changes a row it did not mark
// would never reach the screen.
TEST_F(GraphTest, EveryDrawingMarksTheRowsItChanges) {
    std::vector<uint8_t> block(SavedRectBytes(0, 0, 29, 29));
    struct Drawing {
        const char* name;
        std::function<void()> draw;
    };
    // The order matters because the screen is not cleared in between: floodfill needs the circle
    // as its border, the viewport clears part of the text, and cleardevice needs something to
    // erase. The block is captured by reference and filled below, before any drawing runs.
    const Drawing drawings[] = {
        {"putpixel", [] { putpixel(5, 7, 3); }},
        {"line", [] { line(3, 40, 200, 90); }},
        {"bar", [] { bar(10, 100, 60, 140); }},
        {"circle", [] { circle(300, 200, 50); }},
        {"fillellipse", [] { fillellipse(400, 300, 60, 30); }},
        {"floodfill", [] { floodfill(300, 200, 15); }},
        {"xor rectangle",
         [] {
             setwritemode(1);
             rectangle(20, 20, 120, 90);
             // Later drawings expect plain writing, so the XOR mode must not outlast this one.
             setwritemode(0);
         }},
        {"text", [] { outtextxy(50, 400, "Rows"); }},
        {"putimage", [&] { putimage(500, 430, block.data(), 0); }},
        {"viewport",
         [] {
             setviewport(40, 390, 200, 420, 1);  // over the text
             clearviewport();
             setviewport(0, 0, getmaxx(), getmaxy(), 1);
         }},
        {"cleardevice", [] { cleardevice(); }},
    };
    // Colour 15 is also the border colour passed to floodfill, so the circle must be drawn in it.
    setcolor(15);
    setfillstyle(1, 4);
    bar(0, 0, 29, 29);
    getimage(0, 0, 29, 29, block.data());
    const int width = platform::Width(), height = platform::Height();
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(d.name);
        const std::vector<uint8_t> before(platform::Framebuffer(),
                                          platform::Framebuffer() + width * height);
        // Clearing the marks before each drawing keeps those of an earlier one from hiding a
        // missing mark.
        std::fill_n(platform::RowsWritten(), height, uint8_t{0});
        d.draw();
        int changed = 0;
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = platform::Framebuffer() + y * width;
            // Marking a row that did not change is allowed; the reverse is what fails.
            if (std::equal(row, row + width, before.begin() + y * width)) continue;
            ++changed;
            ASSERT_EQ(platform::RowsWritten()[y], 1) << "row " << y;
        }
        // A drawing that changes nothing would pass the loop without testing anything.
        EXPECT_GT(changed, 0);
    }
}

TEST_F(GraphTest, NothingIsDrawnWhileClosed) {
    // TearDown calls closegraph again, so closing twice must work. The calls below have to return
    // without a framebuffer to write to.
    closegraph();
    line(0, 0, 10, 10);
    bar(0, 0, 10, 10);
    circle(50, 50, 10);
    floodfill(5, 5, 4);
    outtextxy(0, 0, "A");
    EXPECT_EQ(getpixel(5, 5), 0);
}

}  // namespace
