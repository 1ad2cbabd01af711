// mWindow: button layout, results of the modal loop, keys, dragging and the saved screen.
#include "ui/window.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/graph.h"
#include "input/test_screen.h"
#include "ui/edit.h"
#include "ui/object.h"
#include "window_test_support.h"

namespace {

// Drives mWindow through its modal loop with scripted mouse and keyboard input, then checks the
// result, the stored areas and the pixels. A test loads its script with Play before calling
// DoModal, which uses it up, so every further run needs a new Play. The fixture's window starts at
// (100, 100) to (200, 200), and the coordinates in the scripts and expectations follow from that.
// Results are 0 for the close box or Esc, 1 for the first button or Enter, and 2 for the second
// button.
const char* const kOkCancel[] = {"", "OK", "Cancel"};

struct Box {
    int left, top, right, bottom;
};

Box AreaOf(const oBorder& areas, int16_t i) {
    return {areas.GetLeft(i), areas.GetTop(i), areas.GetRight(i), areas.GetBottom(i)};
}

bool operator==(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// GoogleTest prints a Box through this operator when a comparison fails; it finds it because both
// are in the same namespace.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << "," << b.top << "," << b.right << "," << b.bottom << ")";
}

class WindowTest : public window_test::ScreenTest {
  protected:
    // The fixture's constructor runs before SetUp, so the window is built before this test's
    // screen exists; only a field is set here.
    WindowTest() { window.title = "Test"; }
    mWindow window;
};

TEST_F(WindowTest, ButtonsAreLaidOutFromTheLeftEdgeAtTheWidestLabelPitch) {
    Play("key esc\n");
    EXPECT_EQ(window.DoModal(2, kOkCancel), 0);
    // "Cancel" sets the pitch: six letters of 8 pixels and 4 more make 52. Each button is centred
    // in its own slot of that width, counted from the left edge 100: "OK" at 100 + 26 = 126, 15 to
    // either side, and "Cancel" at 100 + 52 + 26 = 178, 26 to either side.
    EXPECT_EQ(window.buttonPitch, 52);
    // Area 0 is the close box, so button areas start at 1, like their results.
    EXPECT_EQ(AreaOf(window.buttonAreas, 0), (Box{184, 104, 196, 116}));
    EXPECT_EQ(AreaOf(window.buttonAreas, 1), (Box{111, 178, 141, 196}));
    // Beyond the window's right edge: the buttons are not centred.
    EXPECT_EQ(AreaOf(window.buttonAreas, 2), (Box{152, 178, 204, 196}));
}

TEST_F(WindowTest, PitchFollowsTheWidestLabelAndIsWidenedAfterEachNarrowOne) {
    struct Case {
        const char* second;
        int16_t pitch;
    } cases[] = {
        {"B", 30},       // both narrower than 16 pixels: 12 becomes 30, not 20
        {"ABCDEF", 52},  // a wide second label wins
        {"ABC", 30},     // 28 does not beat the 30 the first label was widened to
    };
    // A new window for each case, so no pitch is carried over from the case before.
    for (const Case& c : cases) {
        mWindow w;
        w.title = "Test";
        const char* const labels[] = {"", "A", c.second};
        Play("key esc\n");
        EXPECT_EQ(w.DoModal(2, labels), 0);
        EXPECT_EQ(w.buttonPitch, c.pitch) << c.second;
    }
}

TEST_F(WindowTest, ResultIsTheAreaUnderTheLeftRelease) {
    struct Case {
        const char* script;
        int16_t result;
    } cases[] = {
        {"click 126 187\n", 1},
        {"click 178 187\n", 2},
        {"click 190 110\n", 0},                                   // close box
        {"move 126 187\ndown left\nmove 178 187\nup left\n", 2},  // pressed on OK
    };
    // The same window runs four times, so a finished loop must leave it ready to open again. The
    // points clicked are the centres of the areas checked in the first test.
    for (const Case& c : cases) {
        Play(c.script);
        EXPECT_EQ(window.DoModal(2, kOkCancel), c.result) << c.script;
    }
}

TEST_F(WindowTest, ReleaseOutsideTheButtonsGoesOnWithThemRaisedAgain) {
    // (112, 179) is on the inner ring of "OK": light when raised, dark when pressed.
    Play(
        "move 126 187\ndown left\nshot pressed.png\nmove 150 150\nup left\n"
        "shot released.png\nkey esc\n");
    // (150, 150) is inside the window but on no button, so that release must not end the loop; the
    // 0 comes from the Esc after it.
    EXPECT_EQ(window.DoModal(2, kOkCancel), 0);
    EXPECT_EQ(Shot("pressed.png").At(112, 179), window.colorButtonDark);
    EXPECT_EQ(Shot("released.png").At(112, 179), window.colorButtonLight);
}

TEST_F(WindowTest, EnterAndEscEndOnlyAKeyboardFreeWindow) {
    struct Case {
        const char* key;
        int16_t result;
    } cases[] = {
        {"enter", 1},
        {"esc", 0},
        {"0x0D00", 1},  // extended keys whose second code is 13 or 27
        {"0x1B00", 0},
    };
    for (const Case& c : cases) {
        Play(std::string("key ") + c.key + "\n");
        EXPECT_EQ(window.DoModal(2, kOkCancel), c.result) << c.key;
        Play(std::string("key ") + c.key + "\n");
        // The button count does not matter to the keys: Enter answers 1 even when there is no
        // button 1.
        EXPECT_EQ(window.DoModal(0, kOkCancel), c.result) << c.key << " without buttons";
    }

    mObject focusable;  // takes the keyboard from the window
    focusable.left = 300;
    focusable.right = 310;
    window.AddChild(&focusable);
    // Had Enter or Esc still ended the window, the result would be 1 or 0; only the click on
    // "Cancel" gives 2. The wait gives the loop time to meet the keys before the click comes.
    Play("key enter\nkey esc\nwait 100\nclick 178 187\n");
    EXPECT_EQ(window.DoModal(2, kOkCancel), 2);
}

TEST_F(WindowTest, CloseBoxEndsAWindowWithoutButtons) {
    Play("click 190 110\n");
    EXPECT_EQ(window.DoModal(0, kOkCancel), 0);
}

TEST_F(WindowTest, ElementRequestsEndTheLoopAndAreCleared) {
    mEdit edit(110, 130, 190, 150);
    window.AddChild(&edit);
    // Focus 0 is the edit, the window's only child, so the keys go to it and reach the window as
    // accept or cancel requests.
    window.focus = 0;
    Play("key enter\n");
    EXPECT_EQ(window.DoModal(2, kOkCancel), 1);
    Play("key esc\n");
    // An accept request left over from the first run could end this one with 1 instead of 0.
    EXPECT_EQ(window.DoModal(2, kOkCancel), 0);
    EXPECT_EQ(edit.acceptRequest, 0);
    EXPECT_EQ(edit.cancelRequest, 0);
    EXPECT_EQ(window.focus, 0);
}

TEST_F(WindowTest, DraggingMovesWindowElementsAreasAndButtonsClampedPerAxis) {
    struct Case {
        int toX, toY;
        Box expected;
    } cases[] = {
        {200, 138, {150, 130, 250, 230}},  // within the screen
        {10, 138, {100, 130, 200, 230}},   // the left edge would leave: x stays
        {150, 479, {100, 100, 200, 200}},  // the bottom would leave
        {150, 4, {100, 100, 200, 200}},    // the top would leave
    };
    for (const Case& c : cases) {
        mWindow w;
        w.title = "Test";
        mObject edit;  // not focusable, so Esc still reaches the window
        edit.focusable = 0;
        edit.left = 110;
        edit.top = 130;
        edit.right = 190;
        edit.bottom = 150;
        w.AddChild(&edit);
        // The drag starts at (150, 108), so the pointer's way from there is the window's shift. To
        // (200, 138) it is 50 and 30, giving (150, 130). To (10, 138) it is -140 and 30: the left
        // edge would be at -40, so x stays while y still moves. To (150, 479) the bottom would be
        // at 571, and to (150, 4) the top at -4, so y stays.
        Play("move 150 108\ndown left\nmove " + std::to_string(c.toX) + " " +
             std::to_string(c.toY) + "\nup left\nkey esc\n");
        EXPECT_EQ(w.DoModal(2, kOkCancel), 0);
        const Box moved{w.left, w.top, w.right, w.bottom};
        EXPECT_EQ(moved, c.expected) << c.toX << "," << c.toY;
        // The shift really made, after clamping; the element, its stored area and the button areas
        // must all have moved by exactly this much, or clicks would miss what is drawn.
        const int dx = w.left - 100;
        const int dy = w.top - 100;
        EXPECT_EQ((Box{edit.left, edit.top, edit.right, edit.bottom}),
                  (Box{110 + dx, 130 + dy, 190 + dx, 150 + dy}));
        EXPECT_EQ(AreaOf(w.childAreas, 0), (Box{110 + dx, 130 + dy, 190 + dx, 150 + dy}));
        EXPECT_EQ(AreaOf(w.buttonAreas, 1), (Box{111 + dx, 178 + dy, 141 + dx, 196 + dy}));
    }
}

// An element that looks different once focused, as the focus look a window gives it first.
class FocusPainted : public mObject {
  public:
    static constexpr int16_t kPlain = 7, kFocused = 42;
    FocusPainted() {
        left = 110;
        top = 130;
        right = 190;
        bottom = 150;
    }
    // Draw and FocusIn fill the same rectangle in different colours, so a pixel that is not
    // kFocused afterwards shows where the focus look was overwritten.
    void Draw() override { Fill(kPlain); }
    void FocusIn() override { Fill(kFocused); }

  private:
    void Fill(int16_t color) const {
        setfillstyle(kSolidFill, color);
        bar(left, top, right, bottom);
    }
};

// With the pointer resting on the focused element as the window opens, its focus look must
// not lose the square the cursor covered.
TEST_F(WindowTest, FocusLookUnderThePointerAtOpeningIsWhole) {
    FocusPainted element;
    window.AddChild(&element);
    window.focus = 0;
    Play("move 130 140\n");
    // The pointer must be on the element before the window opens, so the mouse is polled here
    // until the scripted move arrives, ten times at most; the assertion stops the test if it never
    // does.
    for (int poll = 0; poll < 10 && mouse.GetX() != 130; ++poll) mouse.Update();
    ASSERT_EQ(mouse.GetX(), 130);
    // Moving the pointer away makes the mouse put back what it saved under the cursor. Had that
    // been saved before the focus look was drawn, a square of the old colour would show in the
    // shot.
    Play("wait 30\nmove 400 400\nwait 30\nshot focus.png\nclick 190 110\n");
    EXPECT_EQ(window.DoModal(2, kOkCancel), 0);
    const scenario::Shot shot = Shot("focus.png");
    int unfocused = 0;
    for (int y = element.top; y <= element.bottom; ++y)
        for (int x = element.left; x <= element.right; ++x)
            unfocused += shot.At(x, y) != FocusPainted::kFocused;
    EXPECT_EQ(unfocused, 0);
}

TEST_F(WindowTest, TitleBarEndsDoNotStartADrag) {
    // Both points are at the height where a drag does start from x = 150, but only 20 pixels in
    // from the window's left and right edges.
    for (int x : {120, 180}) {
        Play("move " + std::to_string(x) + " 108\ndown left\nmove " + std::to_string(x + 30) +
             " 140\nup left\nkey esc\n");
        EXPECT_EQ(window.DoModal(2, kOkCancel), 0);
        EXPECT_EQ(window.left, 100) << x;
        EXPECT_EQ(window.top, 100) << x;
    }
}

TEST_F(WindowTest, ScreenIsRestoredExactlyAfterTheWindowCloses) {
    // The pattern reaches beyond the window on all sides, so drawing outside the saved area would
    // be noticed too.
    test_screen::PaintPattern(90, 90, 260, 260);
    window.SetRect(95, 95, 250, 250);
    Play("move 400 400\nkey esc\n");
    EXPECT_EQ(window.DoModal(2, kOkCancel), 0);
    EXPECT_FALSE(window.IsOpen());
    // The cursor is drawn into the same screen, so it is taken off before pixels are compared.
    mouse.HideCursor();
    EXPECT_EQ(test_screen::PatternMismatches(90, 90, 260, 260), "");
}

TEST_F(WindowTest, WindowLargerThanImagesizeCanReportIsSavedWhole) {
    // 401 x 301 pixels: imagesize answers 65535, far less than getimage writes.
    test_screen::PaintPattern(0, 0, 420, 320);
    window.SetRect(10, 10, 410, 310);
    ASSERT_TRUE(window.Open());
    // Both edges count, so 10 to 410 is 401 pixels. One byte each and 4 more make 120705 bytes; a
    // buffer of 65535 would hold little more than half the window.
    EXPECT_EQ(window.savedScreen.Bytes(), 401u * 301u + 4u);
    window.Close();
    Play("move 600 400\nkey esc\n");
    EXPECT_EQ(window.DoModal(2, kOkCancel), 0);
    mouse.HideCursor();
    EXPECT_EQ(test_screen::PatternMismatches(0, 0, 420, 320), "");
}

TEST_F(WindowTest, WindowTooSmallToSaveLeavesItsButtonsOnTheScreen) {
    window.SetRect(100, 100, 150, 110);  // 10 high: nothing is saved
    Play("move 400 400\nkey esc\n");
    EXPECT_EQ(window.DoModal(1, kOkCancel), 0);
    mouse.HideCursor();
    // The close box's face stays where the window was.
    EXPECT_EQ(headless::PixelAt(140, 108), window.colorButton);
}

TEST_F(WindowTest, SetRectIsIgnoredWhileOpenAndColourSlotsFollowFieldOrder) {
    ASSERT_TRUE(window.Open());
    window.SetRect(0, 0, 50, 50);
    EXPECT_EQ(window.left, 100);
    window.Close();
    window.SetRect(0, 0, 50, 50);
    EXPECT_EQ(window.left, 0);

    window.SetColorSlot(kSlotFrame, 103);
    window.SetColorSlot(kSlotButtonLight, 29);
    window.SetColorSlot(kSlotTitleText, 131);
    // The count is one past the last slot, so this call must change none of the colours.
    window.SetColorSlot(kWindowColorSlotCount, 1);
    EXPECT_EQ(window.colorFrame, 103);
    EXPECT_EQ(window.colorButtonLight, 29);
    EXPECT_EQ(window.colorTitleText, 131);
    EXPECT_EQ(window.colorBody, 15);
}

}  // namespace
