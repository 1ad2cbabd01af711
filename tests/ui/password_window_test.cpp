// mPasswordWindow and mPasswordDialog: geometry, masks, results and the waiting keys.
#include "ui/password_window.h"

#include <gtest/gtest.h>

#include "files/text_table.h"
#include "window_test_support.h"

namespace {

// Plays scripts against the password window and the password dialog and checks the answer, the
// texts, the masks and the button positions. A test loads its script first, then calls Run, which
// works through it and returns the answer; the fields are read after that. Button rectangles are
// copied into a Box so that all four edges are compared at once.
struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
};

// With this operator a failed comparison prints the edges instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << "," << b.top << "," << b.right << "," << b.bottom << ")";
}

// Buttons count from 1: area 1 is OK and area 2 is Cancel.
Box AreaOf(const oBorder& areas, int16_t i) {
    return {areas.GetLeft(i), areas.GetTop(i), areas.GetRight(i), areas.GetBottom(i)};
}

class PasswordWindowTest : public window_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The table is filled before the test body builds a window, as titles and labels are
        // compared with its texts.
        FillTextTable(false);
    }
};

TEST_F(PasswordWindowTest, DialogTakesTheTypedTextMaskedAndEndsWithEnter) {
    mPasswordDialog dialog;
    // The click gives the field the focus; without it the typed keys would go on waiting.
    Play("click 200 142\ntype abcd\nwait 200\nkey enter\n");
    EXPECT_EQ(dialog.Run(), ConfirmAnswer::Ok);
    EXPECT_STREQ(dialog.edit->text, "abcd");
    EXPECT_STREQ(dialog.edit->display, "####");
    EXPECT_STREQ(dialog.title, "Adult content");
    EXPECT_STREQ(dialog.label->text, "Current password:");
    EXPECT_EQ(AreaOf(dialog.buttonAreas, 1), (Box{161, 158, 191, 176}));
    EXPECT_EQ(AreaOf(dialog.buttonAreas, 2), (Box{202, 158, 254, 176}));

    // The field keeps its text for the next run.
    Play("click 200 142\ntype e\nwait 200\nkey enter\n");
    EXPECT_EQ(dialog.Run(), ConfirmAnswer::Ok);
    EXPECT_STREQ(dialog.edit->text, "abcde");
}

TEST_F(PasswordWindowTest, ResultsOfButtonsCloseBoxAndEsc) {
    struct Case {
        const char* script;
        ConfirmAnswer result;
    } cases[] = {
        {"click 176 167\n", ConfirmAnswer::Ok},
        {"click 228 167\n", ConfirmAnswer::Cancel},
        {"click 360 110\n", ConfirmAnswer::Closed},  // close box (354, 104, 366, 116)
        {"click 200 142\nkey esc\n", ConfirmAnswer::Closed},
        {"key enter\nwait 100\nclick 228 167\n",
         ConfirmAnswer::Cancel},  // no field focused: Enter waits
    };
    // The first two clicks hit the middle of the buttons: 176 lies halfway between 161 and 191,
    // and 228 between 202 and 254. Esc counts as closing, not as Cancel. A new dialog for each row
    // keeps typed text from carrying over.
    for (const Case& c : cases) {
        mPasswordDialog dialog;
        Play(c.script);
        EXPECT_EQ(dialog.Run(), c.result) << c.script;
    }
}

TEST_F(PasswordWindowTest, PasswordWindowLayoutAndEnterInTheSecondField) {
    mPasswordWindow window;
    Play("click 100 182\ntype new\nwait 200\nkey enter\n");
    // Enter in the middle field is enough for Ok although the other two are empty: Run does not
    // compare the passwords, so that is left to its caller.
    EXPECT_EQ(window.Run(), ConfirmAnswer::Ok);
    EXPECT_STREQ(window.editNew->text, "new");
    EXPECT_STREQ(window.editCurrent->text, "");
    EXPECT_STREQ(window.editRepeat->text, "");
    EXPECT_STREQ(window.editNew->display, "***");
    EXPECT_STREQ(window.title, "Password on adult content");
    EXPECT_STREQ(window.labelRepeat->text, "Repeat new password:");
    EXPECT_EQ(AreaOf(window.buttonAreas, 1), (Box{61, 258, 91, 276}));
    EXPECT_EQ(AreaOf(window.buttonAreas, 2), (Box{102, 258, 154, 276}));
    EXPECT_EQ(window.focus, -1);
    EXPECT_EQ(window.colorTitleBar, 53);
    EXPECT_EQ(window.colorButton, 79);
}

TEST_F(PasswordWindowTest, KeysTypedBeforeAnyFieldHasFocusGoToTheFirstFieldClicked) {
    mPasswordWindow window;
    // "xy" is typed with no field focused and goes to the repeat field at y 222, the first one
    // clicked. Only "z" reaches the current password at y 142, and the last click hits OK.
    Play(
        "type xy\nwait 300\nshot before_click.png\nclick 100 222\nwait 300\n"
        "click 100 142\ntype z\nwait 200\nclick 76 267\n");
    EXPECT_EQ(window.Run(), ConfirmAnswer::Ok);
    EXPECT_STREQ(window.editRepeat->text, "xy");
    EXPECT_STREQ(window.editCurrent->text, "z");
    EXPECT_STREQ(window.editNew->text, "");
    // Nothing was drawn in the fields while the keys waited.
    const auto before = Shot("before_click.png");
    // The rectangle lies over the repeat field, where "xy" would have shown.
    EXPECT_EQ(before.Count(61, 216, 199, 229, window.editRepeat->textColor), 0);
}

}  // namespace
