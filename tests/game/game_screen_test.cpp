// The game screen: layout, frame, clues in their lanes, highlight, line frames, day picture.
#include "game/game_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "files/game_settings.h"
#include "game/field_layout.h"
#include "game_test_env.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "platform/headless/headless.h"
#include "puzzle/puzzle_field.h"

namespace {

using game_test::GameTest;
using game_test::MakeField;

// These tests draw the game screen on the headless display and check it through the pixels read
// back and the numbers left in fieldLayout. A test first makes a field with MakeField, then calls
// ComputeLayout or DrawGameScreen, and only then works out pixel positions, because the positions
// come from that layout. The field, the settings, hintsOn and the layout are globals shared with
// the drawing code; the GameTest base resets the game around each test. Expected pixels are
// literal colours, colours from the settings, or a second drawing made by the test itself.
class GameScreenTest : public GameTest {};

// Both corners belong to the rectangle, so a 15 x 15 cell interior runs from +2 to +16. A
// rectangle whose right or bottom lies before its left or top counts 0.
int CountColor(int left, int top, int right, int bottom, int color) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) n += headless::PixelAt(x, y) == color;
    return n;
}

// The pixels of one colour in a rectangle, as a mask.
std::vector<bool> Mask(int left, int top, int right, int bottom, int color) {
    // The mask runs row by row and holds no coordinates, so masks of two places can be compared as
    // long as the rectangles have the same size.
    std::vector<bool> mask;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) mask.push_back(headless::PixelAt(x, y) == color);
    return mask;
}

struct LayoutCase {
    int16_t mode;
    int columns, rows;
    int16_t areaLeft, areaTop, fieldLeft, fieldTop;
};

TEST_F(GameScreenTest, LayoutCentresCluesAndGridAndKeepsRoomForTheCorner) {
    // A line of n cells has at most (n + 1) / 2 runs, and a run takes 22 pixels in a row lane and
    // 10 in a column lane. For 42 x 43 that is 21 * 22 = 462 across and 22 * 10 = 220 down, the
    // gaps 478 - 16 and 229 - 9. The 10 x 10 field needs only 5 * 22 = 110 by 5 * 10 = 50 and gets
    // 150 x 80.
    const LayoutCase cases[] = {
        // The corner would be 110 x 50: the clue area grows left and up, the grid stays.
        {game_test::kMode640x480, 10, 10, 120, 89, 270, 169},
        {game_test::kMode640x480, 20, 20, 15, 4, 235, 104},
        {game_test::kMode1280x1024, 42, 43, 16, 9, 478, 229},
    };
    for (const LayoutCase& c : cases) {
        // The mode has to be open before the layout is computed, since the fixture's own screen is
        // 640 x 480 and the last case is for 1280 x 1024.
        game_test::OpenScreen(c.mode);
        MakeField(c.columns, c.rows, [](int, int) { return false; });
        ComputeLayout();
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        EXPECT_EQ(fieldLayout.areaLeft, c.areaLeft);
        EXPECT_EQ(fieldLayout.areaTop, c.areaTop);
        EXPECT_EQ(fieldLayout.fieldLeft, c.fieldLeft);
        EXPECT_EQ(fieldLayout.fieldTop, c.fieldTop);
    }
}

TEST_F(GameScreenTest, FrameGrowsByTheRemainderOfItsTiles) {
    MakeField(10, 10, [](int, int) { return false; });
    DrawGameScreen();
    // Ten cells of 18 pixels: 270 + 180 = 450 and 169 + 180 = 349. These edges are the closing
    // grid lines, so the shadow lines checked below lie one pixel further out, at 451 and 350.
    EXPECT_EQ(fieldLayout.fieldRight, 450);
    EXPECT_EQ(fieldLayout.fieldBottom, 349);
    // The frame starts 5 pixels outside the clue area, which begins at 120, 89.
    EXPECT_EQ(fieldLayout.frameLeft, 115);
    EXPECT_EQ(fieldLayout.frameTop, 84);
    // 475 - 115 - 5 = 355 leaves 10 over 15; 366 - 84 = 282 leaves 12.
    EXPECT_EQ(fieldLayout.frameRight, 485);
    EXPECT_EQ(fieldLayout.frameBottom, 378);
    // The grid's shadow lines and the grid lines through the clue lanes.
    EXPECT_EQ(headless::PixelAt(451, 200), gameSettings.colorNumbers);
    EXPECT_EQ(headless::PixelAt(300, 350), gameSettings.colorNumbers);
    // Here x = 324 is the line left of column 3 and y = 100 lies above the grid's top at 169, so
    // the pixel belongs to the line's extension through the column lanes.
    EXPECT_EQ(headless::PixelAt(270 + 18 * 3, 100), 8);
    EXPECT_EQ(headless::PixelAt(130, 169 + 18 * 4), 8);
}

// A 6 x 8 field: column 0 all black, column 2 black at rows 0, 1 and 3; row 5 black at
// columns 0, 1, 3 and 4; row 7 black only in column 0; everything else white.
bool ClueFixture(int i, int j) {
    // The order of the tests matters: column 0 is settled before the row 5 rule, and so is column
    // 2, which stays white in row 5 and splits that row into two runs of 2.
    if (i == 0) return true;
    if (i == 2) return j == 0 || j == 1 || j == 3;
    if (j == 5) return i == 1 || i == 3 || i == 4;
    return false;
}

// Draws `text` as a clue would be drawn on a clean screen and returns its mask.
std::vector<bool> ExpectedClue(int16_t hJustify, int16_t vJustify, int x, int y, const char* text,
                               int left, int top, int right, int bottom) {
    // This wipes the whole screen, so masks of the real screen must be taken before the first
    // call. Only colour 228 is compared; the clue's other colour, 30, is ignored.
    setfillstyle(1, 0);
    bar(0, 0, getmaxx(), getmaxy());
    settextstyle(0, 0, 1);
    // In BGI terms 0, 0 anchors the text at its left and bottom, as the column clues need, and 2,
    // 2 at its right and top, as the row clues do.
    settextjustify(hJustify, vJustify);
    setcolor(228);
    outtextxy(static_cast<int16_t>(x), static_cast<int16_t>(y), text);
    return Mask(left, top, right, bottom, 228);
}

TEST_F(GameScreenTest, CluesStandInTheirLanesLastRunNearestTheGrid) {
    MakeField(6, 8, ClueFixture);
    DrawGameScreen();
    const FieldLayout l = fieldLayout;
    // The lanes are taken without their border lines, which are not part of a clue.
    const int laneTop = l.areaTop + 1, laneBottom = l.fieldTop - 1;
    const int col0 = l.fieldLeft, col2 = l.fieldLeft + 36, col5 = l.fieldLeft + 90;

    // Column lanes: what is drawn there, in the clue colour.
    const auto lane0 = Mask(col0 + 1, laneTop, col0 + 17, laneBottom, 228);
    const auto lane2 = Mask(col2 + 1, laneTop, col2 + 17, laneBottom, 228);
    // Column 5 is all white.
    EXPECT_EQ(CountColor(col5 + 1, laneTop, col5 + 17, laneBottom, 228), 0);
    EXPECT_EQ(CountColor(col5 + 1, laneTop, col5 + 17, laneBottom, 30), 0);
    // Row lanes.
    const int row5 = l.fieldTop + 18 * 5, row6 = l.fieldTop + 18 * 6, row7 = l.fieldTop + 18 * 7;
    const auto lane5 = Mask(l.areaLeft + 1, row5 + 1, l.fieldLeft - 1, row5 + 17, 228);
    const auto lane7 = Mask(l.areaLeft + 1, row7 + 1, l.fieldLeft - 1, row7 + 17, 228);
    // Row 6 holds only column 0, which is black: a clue of 1.
    const auto lane6 = Mask(l.areaLeft + 1, row6 + 1, l.fieldLeft - 1, row6 + 17, 228);

    // An all-black column shows the row count.
    EXPECT_EQ(lane0, ExpectedClue(0, 0, col0 + 2, l.fieldTop - 2, "8", col0 + 1, laneTop, col0 + 17,
                                  laneBottom));
    {
        // Column 2 has runs of 2 (rows 0 and 1) and 1 (row 3). The last run stands 2 pixels above
        // the grid and the one before it 10 pixels higher, at 12.
        const auto two = ExpectedClue(0, 0, col2 + 2, l.fieldTop - 12, "2", col2 + 1, laneTop,
                                      col2 + 17, laneBottom);
        const auto one = ExpectedClue(0, 0, col2 + 2, l.fieldTop - 2, "1", col2 + 1, laneTop,
                                      col2 + 17, laneBottom);
        std::vector<bool> both(two.size());
        // Each call starts from a clean screen and draws a single number, so the lane with two
        // numbers is the union of two masks.
        for (size_t k = 0; k < two.size(); ++k) both[k] = two[k] || one[k];
        EXPECT_EQ(lane2, both);
    }
    {
        // Row 5: black at columns 0, 1, 3, 4: runs 2 and 2, the last one nearest the grid.
        const int rl = l.areaLeft + 1, rr = l.fieldLeft - 1;
        const auto near =
            ExpectedClue(2, 2, l.fieldLeft - 2, row5 + 2, "2", rl, row5 + 1, rr, row5 + 17);
        // One run further from the grid is 22 pixels further left: 2 + 22 = 24.
        const auto far =
            ExpectedClue(2, 2, l.fieldLeft - 24, row5 + 2, "2", rl, row5 + 1, rr, row5 + 17);
        std::vector<bool> both(near.size());
        for (size_t k = 0; k < near.size(); ++k) both[k] = near[k] || far[k];
        EXPECT_EQ(lane5, both);
        EXPECT_EQ(lane6,
                  ExpectedClue(2, 2, l.fieldLeft - 2, row6 + 2, "1", rl, row6 + 1, rr, row6 + 17));
        EXPECT_EQ(lane7, lane6);
    }
}

TEST_F(GameScreenTest, AllWhiteLineShowsNoNumber) {
    MakeField(4, 4, [](int i, int) { return i == 3; });
    DrawGameScreen();
    const FieldLayout l = fieldLayout;
    for (int color : {30, 228}) {
        // Columns 0 to 2 are 3 * 18 = 54 pixels wide, so offset 53 is the last pixel before the
        // line of column 3, whose clue must stay out of the count.
        EXPECT_EQ(
            CountColor(l.fieldLeft + 1, l.areaTop + 1, l.fieldLeft + 53, l.fieldTop - 1, color), 0);
        // Every row holds one black cell: a 1 in each row lane, nothing in the column lanes.
        EXPECT_GT(
            CountColor(l.areaLeft + 1, l.fieldTop + 1, l.fieldLeft - 1, l.fieldTop + 17, color), 0);
    }
}

// The highlight's four bars, and with the long highlight the two sides of each clue lane.
struct HighlightPixels {
    int above, left, below, right, laneColumn, laneRow;
};

HighlightPixels Highlight(int column, int row) {
    const FieldLayout& l = fieldLayout;
    const int x = l.fieldLeft + 18 * column, y = l.fieldTop + 18 * row;
    // The probes at +9 hit the middle of a cell's side, one pixel outside the grid. The lane
    // probes take the left side of the column lane (x + 1) and the lower side of the row lane (y +
    // 17).
    return {
        headless::PixelAt(x + 9, l.fieldTop - 1),    headless::PixelAt(l.fieldLeft - 1, y + 9),
        headless::PixelAt(x + 9, l.fieldBottom + 1), headless::PixelAt(l.fieldRight + 1, y + 9),
        headless::PixelAt(x + 1, l.areaTop + 20),    headless::PixelAt(l.areaLeft + 20, y + 17)};
}

void MoveCursorCell(int column, int row) {
    FieldLayout& l = fieldLayout;
    // The old position must be saved before the new one overwrites it. A column or row equal to
    // the field's size stands for a cursor off the grid.
    l.previousX = l.cursorX;
    l.previousY = l.cursorY;
    l.cursorColumn = static_cast<int16_t>(column);
    l.cursorRow = static_cast<int16_t>(row);
    l.cursorX = static_cast<int16_t>(l.fieldLeft + 18 * column);
    l.cursorY = static_cast<int16_t>(l.fieldTop + 18 * row);
    UpdateHighlight(false);
}

TEST_F(GameScreenTest, HighlightFollowsTheCursorAndLeavesThePlainScreenBehind) {
    gameSettings.colorHighlight = 15;
    MakeField(10, 10, [](int, int) { return false; });
    DrawGameScreen();
    // Indices run from 0 to 9, so 10, 10 is off the grid and the forced update must leave the
    // screen plain for the reference pixels.
    fieldLayout.cursorColumn = 10;
    fieldLayout.cursorRow = 10;
    UpdateHighlight(true);
    EXPECT_FALSE(fieldLayout.highlightShown);
    const HighlightPixels plain = Highlight(3, 4);

    MoveCursorCell(3, 4);
    EXPECT_TRUE(fieldLayout.highlightShown);
    const HighlightPixels on = Highlight(3, 4);
    for (int v : {on.above, on.left, on.below, on.right, on.laneColumn, on.laneRow})
        EXPECT_EQ(v, 15);

    MoveCursorCell(6, 2);
    const HighlightPixels old = Highlight(3, 4);
    EXPECT_EQ(old.above, plain.above);
    EXPECT_EQ(old.below, plain.below);
    EXPECT_EQ(old.laneColumn, gameSettings.colorEmptyField);
    EXPECT_EQ(old.below, gameSettings.colorNumbers);
    EXPECT_EQ(Highlight(6, 2).above, 15);

    // Off the grid: nothing highlighted, and the number boxes are empty.
    MoveCursorCell(10, 2);
    // Row 2 is still valid; one coordinate off the grid is enough to drop the whole highlight.
    EXPECT_FALSE(fieldLayout.highlightShown);
    EXPECT_EQ(Highlight(6, 2).above, gameSettings.colorEmptyField);
    EXPECT_EQ(Highlight(6, 2).right, gameSettings.colorNumbers);
    int16_t bl = 0, bt = 0, br = 0, bb = 0;
    fieldLayout.hotAreas.Get(AreaColumnBox, &bl, &bt, &br, &bb);
    EXPECT_EQ(
        CountColor((bl + br) / 2 - 9, (bt + bb) / 2 - 5, (bl + br) / 2 + 9, (bt + bb) / 2 + 4, 65),
        0);
}

TEST_F(GameScreenTest, ShortHighlightLeavesTheClueLanesAlone) {
    gameSettings.longHighlight = 0;
    MakeField(10, 10, [](int, int) { return false; });
    DrawGameScreen();
    fieldLayout.cursorColumn = 10;
    fieldLayout.cursorRow = 10;
    UpdateHighlight(true);
    MoveCursorCell(3, 4);
    const HighlightPixels on = Highlight(3, 4);
    EXPECT_EQ(on.above, gameSettings.colorHighlight);
    EXPECT_EQ(on.right, gameSettings.colorHighlight);
    EXPECT_EQ(on.laneColumn, gameSettings.colorEmptyField);
    EXPECT_EQ(on.laneRow, gameSettings.colorEmptyField);
}

TEST_F(GameScreenTest, ANewScreenForgetsTheOldHighlight) {
    MakeField(10, 10, [](int, int) { return false; });
    DrawGameScreen();
    MoveCursorCell(3, 4);
    ASSERT_TRUE(fieldLayout.highlightShown);
    DrawGameScreen();
    // Nothing moves the cursor between the two draws, so it is the redraw that clears the flag.
    EXPECT_FALSE(fieldLayout.highlightShown);
}

TEST_F(GameScreenTest, CellsShowTheirMarkAndWithHintsTheirVerdict) {
    MakeField(3, 1, [](int i, int) { return i == 0; });
    puzzleField.marks[0][0] = MarkBlack;  // right
    puzzleField.marks[1][0] = MarkBlack;  // wrong
    puzzleField.marks[2][0] = MarkNone;
    // Offsets 2 to 16 give the 15 x 15 interior, clear of the grid lines and the cell's edge.
    const auto inner = [](int column) {
        const int x = fieldLayout.fieldLeft + 18 * column, y = fieldLayout.fieldTop;
        return Mask(x + 2, y + 2, x + 16, y + 16, 0);
    };
    hintsOn = 0;
    DrawGameScreen();
    const std::vector<bool> solid(15 * 15, true);
    EXPECT_EQ(inner(0), solid);
    EXPECT_EQ(inner(1), solid);
    EXPECT_EQ(headless::PixelAt(fieldLayout.fieldLeft + 36 + 9, fieldLayout.fieldTop + 9), 7);
    hintsOn = 1;
    DrawGameScreen();
    EXPECT_NE(inner(0), solid);
    EXPECT_NE(inner(1), solid);
    EXPECT_NE(inner(0), inner(1));
}

TEST_F(GameScreenTest, LineFramesTellRightFromWrong) {
    MakeField(3, 2, [](int i, int) { return i != 1; });
    // Row 1 stays unmarked, so no column is complete and the probe on row 0's top edge, in the
    // middle of column 1, sees the row's frame alone.
    for (int i = 0; i < 3; ++i) puzzleField.marks[i][0] = i == 1 ? MarkWhite : MarkBlack;
    const FieldLayout& l = fieldLayout;
    DrawGameScreen();
    EXPECT_EQ(headless::PixelAt(l.fieldLeft + 27, l.fieldTop), 34);
    puzzleField.marks[1][0] = MarkBlack;
    DrawLineState(LineKind::Row, 0, false);
    EXPECT_EQ(headless::PixelAt(l.fieldLeft + 27, l.fieldTop), 41);
    puzzleField.marks[1][0] = MarkNone;
    DrawLineState(LineKind::Row, 0, false);
    // With false, a row that is no longer full keeps its old frame; passing true is what puts the
    // plain line colour 8 back.
    EXPECT_EQ(headless::PixelAt(l.fieldLeft + 27, l.fieldTop), 41);
    DrawLineState(LineKind::Row, 0, true);
    EXPECT_EQ(headless::PixelAt(l.fieldLeft + 27, l.fieldTop), 8);
}

TEST_F(GameScreenTest, DayPictureByTheHour) {
    const struct {
        int hour, minute;
        bool day;
    } cases[] = {{23, 0, false}, {6, 0, false}, {7, 0, true}, {19, 59, true}};
    const auto capture = [] {
        std::vector<uint8_t> pixels;
        for (int y = 5; y < 25; ++y)
            for (int x = 66; x < 86; ++x) pixels.push_back(headless::PixelAt(x, y));
        return pixels;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        // The hour comes from the clock given when the screen is opened, so each case opens a new
        // one.
        game_test::OpenScreen(game_test::kMode640x480, {2003, 2, 1, c.hour, c.minute, 0});
        MakeField(2, 2, [](int, int) { return false; });
        DrawGameScreen();
        const auto shown = capture();
        // Drawing the right picture again changes nothing; the other one would.
        Picture(c.day ? kPictureDay : kPictureNight).Draw(66, 5);
        EXPECT_EQ(capture(), shown);
        Picture(c.day ? kPictureNight : kPictureDay).Draw(66, 5);
        // This proves that the captured 20 x 20 block can tell the two pictures apart; without it
        // the check above would also pass for identical pictures.
        EXPECT_NE(capture(), shown);
    }
}

}  // namespace
