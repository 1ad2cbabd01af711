// ObjectMouse: detection, button edges, clamping, the software cursor and its shapes.
#include "input/mouse.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/graph.h"
#include "input/border.h"
#include "input/test_screen.h"
#include "platform/headless/headless.h"

namespace {

// A shape with every pixel in `color` except the ones listed as transparent (0).
CursorShape FilledShape(uint8_t color) {
    CursorShape shape{};
    // Each 16-bit word holds four pixels of 4 bits, and multiplying by 0x1111 repeats the colour
    // in all four: 9 gives 0x9999. The colour must be 0 to 15, since a larger one would carry into
    // the neighbouring pixels. The 64 words are stored low byte first.
    const uint16_t word = static_cast<uint16_t>(color * 0x1111);
    for (size_t w = 0; w < 64; ++w) {
        shape[2 * w] = word & 0xFF;
        shape[2 * w + 1] = word >> 8;
    }
    return shape;
}

// Sets one pixel of a shape (column c, row r) to a 4-bit colour.
void SetShapePixel(CursorShape& shape, int c, int r, uint8_t color) {
    // The shape is cut into bands of four rows, with 16 words to a band, one per column. Column 3,
    // row 5 lies in band 1, so it is word 16 + 3 = 19, in bytes 38 and 39, and its row within the
    // band (5 % 4 = 1) puts it in bits 4 to 7.
    const int word = (r / 4) * 16 + c;
    uint16_t v = static_cast<uint16_t>(shape[2 * word] | (shape[2 * word + 1] << 8));
    const int shift = 4 * (r % 4);
    // The old nibble is cleared first, or the new colour would be mixed with it by the OR. A
    // colour above 15 would spill into the next row's pixel.
    v = static_cast<uint16_t>((v & ~(0xF << shift)) | (color << shift));
    shape[2 * word] = v & 0xFF;
    shape[2 * word + 1] = v >> 8;
}

// LoadScript returns a value only when it fails. ASSERT_FALSE needs a function returning void and
// leaves just this helper, so a test carries on after a bad script, though it is marked as failed.
void Play(const char* command) {
    ASSERT_FALSE(headless::LoadScript(command).has_value());
}

class MouseTest : public ::testing::Test {
  protected:
    // The machine is reset before each test body, so every ObjectMouse built there meets a fresh
    // screen and a mouse that is present.
    void SetUp() override { test_screen::Open(); }
    void TearDown() override { closegraph(); }
};

TEST_F(MouseTest, DetectedAndEnabledWithTheScreenSizeAsLimits) {
    ObjectMouse m(false);
    EXPECT_TRUE(m.IsPresent());
    EXPECT_FALSE(m.active);
    EXPECT_EQ(m.GetCursor(), -1);  // no shapes yet
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.colorMap[i], i);
    m.Enable();
    EXPECT_TRUE(m.active);
    EXPECT_EQ(m.maxX, 640);
    EXPECT_EQ(m.maxY, 480);
}

// Stands outside the fixture because SetUp would open a machine with a mouse. It therefore has to
// close the graphics mode itself.
TEST(MouseAbsent, EnableAndUpdateDoNothing) {
    test_screen::Open(false);
    ObjectMouse m(false);
    EXPECT_FALSE(m.IsPresent());
    m.Enable();
    EXPECT_FALSE(m.active);
    Play("move 50 60\ndown left");
    m.Update();
    m.Update();
    EXPECT_EQ(m.GetX(), 0);
    EXPECT_FALSE(m.LeftDown());
    closegraph();
}

TEST(MouseAbsentDeathTest, ExitsWithStatusOneWhenAsked) {
    // The statement runs in a child process, so the exit and the machine opened for it do not
    // touch the other tests. The empty pattern accepts whatever is written to stderr.
    EXPECT_EXIT(
        {
            test_screen::Open(false);
            ObjectMouse m(true);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(MouseTest, ButtonEdgesAppearOnceAcrossUpdates) {
    ObjectMouse m(false);
    m.Enable();
    struct Step {
        const char* command;  // applied before the Update, or null
        bool down, pressed, released;
    };
    // Pressed and released hold for the one Update that sees the change, while down lasts as long
    // as the button is held. The null rows update without a new script, to show that an edge is
    // not reported twice.
    const Step steps[] = {
        {"down left", true, true, false}, {nullptr, true, false, false},
        {nullptr, true, false, false},    {"up left", false, false, true},
        {nullptr, false, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command ? step.command : "(none)");
        if (step.command != nullptr) Play(step.command);
        m.Update();
        EXPECT_EQ(m.LeftDown(), step.down);
        EXPECT_EQ(m.LeftPressed(), step.pressed);
        EXPECT_EQ(m.LeftReleased(), step.released);
    }
}

TEST_F(MouseTest, EachButtonHasItsOwnEdges) {
    ObjectMouse m(false);
    m.Enable();
    for (const char* button : {"left", "right", "middle"}) {
        SCOPED_TRACE(button);
        Play((std::string("down ") + button).c_str());
        m.Update();
        const bool isLeft = std::string(button) == "left";
        const bool isRight = std::string(button) == "right";
        const bool isMiddle = std::string(button) == "middle";
        EXPECT_EQ(m.LeftPressed(), isLeft);
        EXPECT_EQ(m.RightPressed(), isRight);
        EXPECT_EQ(m.MiddlePressed(), isMiddle);
        EXPECT_EQ(m.LeftDown(), isLeft);
        EXPECT_EQ(m.RightDown(), isRight);
        EXPECT_EQ(m.MiddleDown(), isMiddle);
        // With no new event this Update has to clear the press edge while the button is still
        // held. The same is done after the release, so the next button starts with no edge left
        // over.
        m.Update();
        EXPECT_FALSE(m.LeftPressed() || m.RightPressed() || m.MiddlePressed());
        Play((std::string("up ") + button).c_str());
        m.Update();
        EXPECT_EQ(m.LeftReleased(), isLeft);
        EXPECT_EQ(m.RightReleased(), isRight);
        EXPECT_EQ(m.MiddleReleased(), isMiddle);
        m.Update();
        EXPECT_FALSE(m.LeftReleased() || m.RightReleased() || m.MiddleReleased());
    }
}

TEST_F(MouseTest, MotionMovesThePositionAndClampsAtZeroAndTheScreenSize) {
    ObjectMouse m(false);
    m.Enable();
    Play("move 100 70");
    m.Update();
    EXPECT_EQ(m.GetX(), 100);
    EXPECT_EQ(m.GetY(), 70);
    EXPECT_EQ(m.mickeyX, 100);

    // The driver only reports counts; a position out of step with it shows the clamping.
    m.x = 10;
    m.y = 5;
    // The driver goes from (100, 70) to (50, 20), so the sums are 10 - 50 = -40 and 5 - 50 = -45,
    // and both are held at 0. The further Update must leave the position there.
    Play("move 50 20");  // counts -50, -50
    m.Update();
    m.Update();
    EXPECT_EQ(m.GetX(), 0);
    EXPECT_EQ(m.GetY(), 0);

    m.x = 630;
    m.y = 470;
    // 630 + 30 = 660 and 470 + 40 = 510 are cut to 640 and 480. The limits are the screen size
    // itself, so the position can stand one past the last pixel, (639, 479).
    Play("move 80 60");  // counts +30, +40
    m.Update();
    m.Update();
    EXPECT_EQ(m.GetX(), 640);
    EXPECT_EQ(m.GetY(), 480);
}

TEST_F(MouseTest, AddedShapesGetSmallUniqueIds) {
    ObjectMouse m(false);
    EXPECT_EQ(m.AddCursor(FilledShape(1), 0, 0), 0);
    EXPECT_EQ(m.AddCursor(FilledShape(2), 0, 0), 1);
    EXPECT_EQ(m.AddCursor(FilledShape(3), 6, 6), 2);
    EXPECT_EQ(m.shapeCount, 3);
    // The current id starts at 0, so the first shape added is selected without a call to
    // SetCursor. Before that GetCursor gives -1, as no shape has the id.
    EXPECT_EQ(m.GetCursor(), 0);
    m.SetCursor(2);
    EXPECT_EQ(m.GetCursor(), 2);
    // An id that is too high is ignored and the old choice stays, but a negative one deselects the
    // cursor and is stored as -1, whatever its value.
    m.SetCursor(9);  // no such id
    EXPECT_EQ(m.GetCursor(), 2);
    m.SetCursor(-5);
    EXPECT_EQ(m.GetCursor(), -1);
    EXPECT_EQ(m.current, -1);
}

TEST_F(MouseTest, DrawShapeUnpacksBandsThroughTheColorMap) {
    ObjectMouse m(false);
    CursorShape shape{};
    SetShapePixel(shape, 0, 0, 1);
    SetShapePixel(shape, 15, 0, 2);
    SetShapePixel(shape, 3, 5, 3);    // band 1, third pixel of the word
    SetShapePixel(shape, 15, 15, 4);  // last word, top nibble
    SetShapePixel(shape, 7, 7, 5);    // mapped to 0: transparent
    m.colorMap[3] = 200;
    // A pixel is left undrawn when its mapped colour is 0, so colour 5 disappears here although
    // the shape stores a nonzero value. The check below therefore expects the pattern at (107,
    // 107).
    m.colorMap[5] = 0;
    test_screen::PaintPattern(100, 100, 115, 115);
    m.DrawShape(shape.data(), 100, 100);
    const std::string wrong =
        test_screen::Mismatches(100, 100, 115, 115, [](int x, int y, uint8_t v) {
            const int c = x - 100, r = y - 100;
            if (c == 0 && r == 0) return v != 1;
            if (c == 15 && r == 0) return v != 2;
            if (c == 3 && r == 5) return v != 200;
            if (c == 15 && r == 15) return v != 4;
            return v != test_screen::Pattern(x, y);
        });
    EXPECT_EQ(wrong, "");
}

TEST_F(MouseTest, CursorNearTheCornerSavesTheClippedRectangle) {
    ObjectMouse m(false);
    m.Enable();
    m.AddCursor(FilledShape(9), 6, 6);
    test_screen::PaintPattern(0, 0, 30, 30);
    // The hot spot is subtracted from the position: 2 - 6 = -4 and 3 - 6 = -3. The 16 pixels then
    // end at -4 + 15 = 11 and -3 + 15 = 12, and the left and top sides are raised to 0.
    m.x = 2;
    m.y = 3;
    m.ShowCursor();
    EXPECT_EQ(m.background.Area().left, 0);
    EXPECT_EQ(m.background.Area().top, 0);
    EXPECT_EQ(m.background.Area().right, 11);
    EXPECT_EQ(m.background.Area().bottom, 12);
    // Drawn from (-4, -3): the visible part is (0, 0) to (11, 12).
    EXPECT_EQ(test_screen::Mismatches(0, 0, 30, 30,
                                      [](int x, int y, uint8_t v) {
                                          const bool cursor = x <= 11 && y <= 12;
                                          return v != (cursor ? 9 : test_screen::Pattern(x, y));
                                      }),
              "");
    EXPECT_TRUE(m.shown);
    m.HideCursor();
    EXPECT_FALSE(m.shown);
    EXPECT_EQ(test_screen::PatternMismatches(0, 0, 30, 30), "");
}

TEST_F(MouseTest, CursorAtTheBottomRightIsSavedUpToTheLimits) {
    ObjectMouse m(false);
    m.Enable();
    m.AddCursor(FilledShape(9), 0, 0);
    test_screen::PaintPattern(620, 460, 639, 479);
    m.x = 635;
    m.y = 478;
    m.ShowCursor();
    // 635 + 15 = 650 and 478 + 15 = 493 are cut to the mouse limits, 640 and 480. The saved area
    // thus reaches one column and one row past the visible screen, and hiding must still restore
    // the pixels that can be seen.
    EXPECT_EQ(m.background.Area().right, 640);
    EXPECT_EQ(m.background.Area().bottom, 480);
    EXPECT_EQ(headless::PixelAt(639, 479), 9);
    m.HideCursor();
    EXPECT_EQ(test_screen::PatternMismatches(620, 460, 639, 479), "");
}

TEST_F(MouseTest, ShowingTwiceLeavesOneCursorAndHideRestoresTheScreen) {
    ObjectMouse m(false);
    m.Enable();
    m.AddCursor(FilledShape(9), 0, 0);
    test_screen::PaintPattern(0, 0, 80, 80);
    m.x = 10;
    m.y = 10;
    m.ShowCursor();
    m.ShowCursor();  // same place: must not save the cursor itself as background
    m.x = 30;
    m.y = 40;
    // Moving without a HideCursor makes ShowCursor put back the old background first. The squares
    // 10 to 25 and 30 to 45 do not overlap, so a cursor left at the old place would show up as a
    // mismatch.
    m.ShowCursor();
    EXPECT_EQ(test_screen::Mismatches(0, 0, 80, 80,
                                      [](int x, int y, uint8_t v) {
                                          const bool cursor =
                                              x >= 30 && x <= 45 && y >= 40 && y <= 55;
                                          return v != (cursor ? 9 : test_screen::Pattern(x, y));
                                      }),
              "");
    m.HideCursor();
    // The second call finds no cursor shown and must change nothing.
    m.HideCursor();
    EXPECT_EQ(test_screen::PatternMismatches(0, 0, 80, 80), "");
}

TEST_F(MouseTest, NoCurrentShapeShowsNothing) {
    ObjectMouse fresh(false);  // current 0 but no shapes
    fresh.Enable();
    test_screen::PaintPattern(0, 0, 20, 20);
    fresh.ShowCursor();
    ObjectMouse none(false);
    none.Enable();
    none.AddCursor(FilledShape(9), 0, 0);
    // The shape exists but is deselected, the other way to have nothing to draw. No background may
    // be saved either, since a later hide would write it back.
    none.SetCursor(-1);
    none.ShowCursor();
    EXPECT_FALSE(none.background.IsSaved());
    EXPECT_EQ(test_screen::PatternMismatches(0, 0, 20, 20), "");
}

TEST_F(MouseTest, FindAreaCountsOnlyPointsStrictlyInside) {
    ObjectMouse m(false);
    const Rect areas[] = {{10, 10, 20, 20}, {0, 0, 100, 100}};
    struct Case {
        int16_t x, y, hit;
    };
    // Areas are tried in order and the first hit wins: (15, 15) lies in both and gives 0. (10, 15)
    // is on the edge of area 0 and so falls through to area 1, while (0, 50) is on the edge of
    // area 1 and gives -1.
    const Case cases[] = {{15, 15, 0}, {10, 15, 1}, {20, 15, 1},   {15, 10, 1},
                          {15, 20, 1}, {0, 50, -1}, {100, 50, -1}, {50, 100, -1}};
    // The list repeats the rectangles of the array, so both forms of FindArea must give the same
    // answer for each point.
    oBorder list;
    list.Set(0, 10, 10, 20, 20);
    list.Set(1, 0, 0, 100, 100);
    for (const Case& c : cases) {
        m.x = c.x;
        m.y = c.y;
        EXPECT_EQ(m.FindArea(2, areas), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(m.FindArea(&list), c.hit) << c.x << "," << c.y;
    }
    EXPECT_EQ(m.FindArea(0, areas), -1);
    const oBorder empty;
    EXPECT_EQ(m.FindArea(&empty), -1);
}

}  // namespace
