// mEdit: editing keys, capacity, mask, focus border and the caret's timing.
#include "ui/edit.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/graph.h"
#include "input/mouse.h"
#include "ui/keyboard.h"
#include "window_test_support.h"

namespace {

// Drives an edit field with scripted keys on a headless screen and checks its text, length, caret
// and drawn pixels. Each test starts with a new field from the fixture. Type loads a script and
// polls the field until script and waiting keys are used up, so checks placed after it see the
// final state. The mask, border and blink tests skip the script, call Draw, FocusIn, FocusOut or
// Poll themselves and read the screen back.
class EditTest : public window_test::ScreenTest {
  protected:
    EditTest() : edit(100, 100, 300, 120) {}

    // Feeds the script to the field the way a window does: one Poll per loop pass.
    void Type(const std::string& script) {
        Play(script);
        // Both conditions are needed: the script can be finished while its last key still waits to
        // be read.
        while (!headless::ScriptDone() || KeyHit()) {
            mouse.Update();
            edit.Poll();
        }
    }

    // The pixel row under the character cell at `position`, where the caret shows.
    uint8_t CaretPixel(int position) const {
        // Cells are 8 pixels wide, and 4 more reaches the middle of one: position 2 reads x = 100
        // + 16 + 4 = 120, y = 111.
        return headless::PixelAt(edit.left + 8 * position + 4, edit.top + 11);
    }

    mEdit edit;
};

TEST_F(EditTest, EditingKeysMoveTheCaretAndChangeTheText) {
    struct Case {
        const char* script;
        const char* text;
        int16_t caret;
    } cases[] = {
        {"type abc\nkey home\ntype x\n", "xabc", 1},
        {"type abc\nkey home\ntype x\nkey end\nkey backspace\n", "xab", 3},
        {"type abc\nkey home\nkey left\n", "abc", 0},
        {"type abc\nkey right\n", "abc", 3},
        {"type abc\nkey delete\n", "abc", 3},
        {"type abc\nkey home\nkey right\nkey delete\n", "ac", 1},
        {"type abc\nkey home\nkey backspace\n", "abc", 0},
        {"type ab\nkey left\nkey up\nkey f1\nkey pgdn\n", "ab", 1},  // ignored keys
        {"type ab\nkey tab\n", "ab\t", 3},                           // control codes go in
    };
    // One field serves all the cases, so it is emptied first; otherwise the text and caret of the
    // previous row would carry over. In the second row End moves the caret from 1 to 4, and
    // Backspace removes the "c" and leaves it at 3.
    for (const Case& c : cases) {
        edit.SetText("");
        Type(c.script);
        EXPECT_STREQ(edit.text, c.text) << c.script;
        EXPECT_EQ(edit.length, static_cast<int16_t>(std::char_traits<char>::length(c.text)));
        EXPECT_EQ(edit.caret, c.caret) << c.script;
        EXPECT_EQ(edit.text[edit.length], 0);
    }
}

TEST_F(EditTest, EnterAndEscRequestTheWindowsEndWithoutTouchingTheText) {
    edit.SetText("abc");
    Type("key enter\n");
    EXPECT_EQ(edit.acceptRequest, 1);
    EXPECT_EQ(edit.cancelRequest, 0);
    Type("key esc\n");
    EXPECT_EQ(edit.cancelRequest, 1);
    EXPECT_STREQ(edit.text, "abc");
}

TEST_F(EditTest, TextHoldsAtMost127Characters) {
    const std::string full(127, 'q');
    // 135 characters go in and the last 8 are cut; the caret ends behind the last one kept.
    edit.SetText((full + "overflow").c_str());
    EXPECT_EQ(edit.length, 127);
    EXPECT_EQ(edit.caret, 127);
    // A full field refuses a character at either end. The caret staying at 0 shows that "y"
    // neither moved it nor pushed the last "q" out.
    Type("type zz\nkey home\ntype y\n");
    EXPECT_EQ(std::string(edit.text), full);
    EXPECT_EQ(edit.caret, 0);
    // Delete frees one place, so now "y" fits in front of the 126 left.
    Type("key delete\ntype y\n");
    EXPECT_EQ(std::string(edit.text), "y" + std::string(126, 'q'));
}

TEST_F(EditTest, MaskShowsOneMaskCharacterPerTypedCharacter) {
    // The reference picture: a field of the same size, 100 pixels lower, that really holds the
    // asterisks.
    mEdit plain(100, 200, 300, 220);
    plain.SetText("***");
    plain.Draw();
    edit.maskChar = '*';
    edit.SetText("abc");
    edit.Draw();
    EXPECT_STREQ(edit.display, "***");
    EXPECT_STREQ(edit.text, "abc");
    std::string differences;
    for (int y = 0; y <= 20; ++y) {
        for (int x = 0; x <= 200; ++x) {
            if (headless::PixelAt(100 + x, 100 + y) != headless::PixelAt(100 + x, 200 + y)) {
                differences += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
            }
        }
    }
    EXPECT_EQ(differences, "");
}

TEST_F(EditTest, BorderIsWhiteOnlyWithTheFocus) {
    edit.Draw();
    EXPECT_EQ(headless::PixelAt(100, 110), edit.backColor);
    edit.FocusIn();
    EXPECT_EQ(headless::PixelAt(100, 110), 15);
    edit.FocusOut();
    EXPECT_EQ(headless::PixelAt(100, 110), edit.backColor);
    // Here the flag is set without FocusIn, so Draw itself has to choose the border colour from
    // it.
    edit.focused = 1;
    edit.Draw();
    EXPECT_EQ(headless::PixelAt(300, 110), 15);
}

TEST_F(EditTest, CaretTogglesOnEveryTenthPollInColour15) {
    edit.SetText("ab");
    edit.Draw();
    for (int poll = 1; poll <= 30; ++poll) {
        edit.Poll();
        // Toggles fall on polls 10, 20 and 30, so the caret is on for 10 to 19, off for 20 to 29
        // and on again at 30.
        const bool shown = (poll >= 10 && poll < 20) || poll >= 30;
        EXPECT_EQ(CaretPixel(2), shown ? 15 : edit.backColor) << "poll " << poll;
    }
    // Drawing wipes it without resetting the count: the next toggle draws it again.
    edit.Draw();
    EXPECT_EQ(CaretPixel(2), edit.backColor);
    for (int poll = 31; poll <= 40; ++poll) edit.Poll();
    EXPECT_EQ(CaretPixel(2), 15);
}

}  // namespace
