// Text placement, justification, directions, magnification and the font slots.
#include <cstring>
#include <vector>

#include "graph_fixture.h"

namespace {

constexpr int16_t kTestSlot = 5;

// 8 x 8 font: 'A' is a solid block, 'B' only its top-right pixel, 'C' only its top-left one.
std::vector<uint32_t> TestFont(uint32_t fillA = 0xFF) {
    std::vector<uint32_t> data(2 + 256 * 8, 0);
    data[0] = 8;
    data[1] = 8;
    for (int row = 0; row < 8; ++row) data[2 + 'A' * 8 + row] = fillA;
    data[2 + 'B' * 8] = 0x80;
    data[2 + 'C' * 8] = 0x01;
    return data;
}

class TextTest : public GraphTest {
  protected:
    void SetUp() override {
        GraphTest::SetUp();
        registerfont(kTestSlot, font.data());
        settextstyle(kTestSlot, 0, 1);
    }
    std::vector<uint32_t> font = TestFont();
};

struct PlaceCase {
    int16_t direction, size, hJustify, vJustify;
    const char* text;
    Box drawn;
    int16_t endX, endY;
};

TEST_F(TextTest, PlacementAndCurrentPoint) {
    const PlaceCase cases[] = {
        {0, 1, 0, 2, "AA", {10, 20, 25, 27}, 26, 20},    // left, top
        {0, 1, 0, 0, "AA", {10, 12, 25, 19}, 26, 12},    // left, bottom
        {0, 1, 2, 1, "AA", {-6, 16, 9, 23}, 10, 16},     // right, centre
        {0, 2, 1, 2, "AAA", {-14, 20, 33, 35}, 34, 20},  // centre at size 2: 24 to the left
        {1, 1, 0, 0, "AA", {10, 5, 17, 20}, 10, 4},      // vertical, left, bottom
        {1, 1, 2, 2, "AA", {2, 21, 9, 36}, 2, 20},       // vertical, right, top
        {1, 2, 1, 1, "AA", {2, 6, 17, 37}, 2, 4},  // vertical centre: cells reach s - 1 below y
    };
    for (const PlaceCase& c : cases) {
        cleardevice();
        setviewport(0, 0, 639, 479, 1);
        settextstyle(kTestSlot, c.direction, c.size);
        settextjustify(c.hJustify, c.vJustify);
        // Draw at (30, 40) shifted so the expected boxes read as if drawn at (10, 20).
        outtextxy(30, 40, c.text);
        Box b = Bounds(Drawn());
        b = {b.left - 20, b.top - 20, b.right - 20, b.bottom - 20};
        EXPECT_EQ(b, c.drawn) << c.direction << " " << c.size << " " << c.hJustify << c.vJustify;
        EXPECT_EQ(getx() - 20, c.endX);
        EXPECT_EQ(gety() - 20, c.endY);
    }
}

TEST_F(TextTest, VerticalTextTurnsGlyphsCounterClockwise) {
    settextjustify(0, 2);
    outtextxy(100, 100, "B");  // top-right pixel
    outtextxy(200, 100, "C");  // top-left pixel
    EXPECT_EQ(Drawn(), (PixelSet{{107, 100}, {200, 100}}));
    cleardevice();
    settextstyle(kTestSlot, 1, 1);
    settextjustify(0, 0);
    outtextxy(100, 100, "B");  // the top row goes to the left, its right end upwards
    outtextxy(200, 100, "C");
    EXPECT_EQ(Drawn(), (PixelSet{{100, 93}, {200, 100}}));
}

TEST_F(TextTest, MagnifiedCellsAreBlocksInTheDrawingColour) {
    setcolor(6);
    setfillstyle(1, 9);
    settextstyle(kTestSlot, 0, 3);
    settextjustify(0, 2);
    outtextxy(50, 60, "B");
    PixelSet block;
    for (int y = 60; y < 63; ++y)
        for (int x = 71; x < 74; ++x) block.insert({x, y});
    EXPECT_EQ(Drawn(), block);
    EXPECT_EQ(getpixel(71, 60), 6);
    EXPECT_EQ(graphState.fillColor, 9);
    EXPECT_EQ(getx(), 74);
}

TEST_F(TextTest, OuttextDrawsAtTheCurrentPointAndMovesIt) {
    settextjustify(0, 2);
    moveto(5, 5);
    outtext("A");
    outtext("C");
    EXPECT_EQ(getx(), 21);
    EXPECT_EQ(getpixel(12, 12), 15);  // 'A' covers x 5 to 12
    EXPECT_EQ(getpixel(13, 5), 15);   // 'C' sets its one pixel at the next cell's left
    EXPECT_EQ(getpixel(14, 5), 0);
}

TEST_F(TextTest, EmptyTextDrawsNothingAndStopsAtTheJustifiedStart) {
    settextjustify(0, 0);
    outtextxy(40, 40, "");
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(getx(), 40);
    EXPECT_EQ(gety(), 32);
}

TEST_F(TextTest, RegisteringATakenSlotKeepsTheOldGlyphs) {
    std::vector<uint32_t> other = TestFont(0x01);
    registerfont(kTestSlot, other.data());
    font.assign(font.size(), 0);  // the slot holds its own copy
    settextjustify(0, 2);
    outtextxy(0, 0, "A");
    EXPECT_EQ(Drawn().size(), 64u);
}

TEST_F(TextTest, ExtentsCountEightPixelsACharacter) {
    registerfont(1, LargeFontData());
    for (int16_t f : {int16_t{0}, int16_t{1}, int16_t{2}, kTestSlot}) {
        settextstyle(f, 0, 2);
        EXPECT_EQ(textwidth("abcde"), 80) << f;
    }
    settextstyle(0, 0, 2);
    EXPECT_EQ(textheight("abcde"), 16);
    settextstyle(1, 0, 2);
    EXPECT_EQ(textheight("abcde"), 48);
    settextstyle(1, 1, 2);
    EXPECT_EQ(textwidth("abcde"), 48);
    EXPECT_EQ(textheight("abcde"), 80);
}

TEST_F(TextTest, LargeFontSpaceAdvancesWithoutDrawing) {
    registerfont(1, LargeFontData());
    settextstyle(1, 0, 2);
    settextjustify(0, 2);
    outtextxy(0, 0, " ");
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(getx(), 32);
}

TEST_F(TextTest, UnregisteredSlotsDrawNothing) {
    for (int16_t f : {int16_t{9}, int16_t{-1}, int16_t{16}}) {
        settextstyle(f, 0, 1);
        outtextxy(10, 10, "AB");
        EXPECT_EQ(textheight("AB"), 0);
    }
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(TextTest, StandardFontTextIsClippedToTheViewport) {
    settextstyle(0, 0, 1);
    settextjustify(0, 2);
    outtextxy(636, 0, "WW");
    const Box b = Bounds(Drawn());
    EXPECT_GE(b.left, 636);
    EXPECT_LE(b.right, 639);
    EXPECT_TRUE(Drawn(0, 1, 10, 20).empty());  // nothing wrapped onto the next rows
}

}  // namespace
