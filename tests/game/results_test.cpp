// The results screen: grades, the password prompt and the covers, the miniature, fireworks.
#include "game/results.h"

#include <gtest/gtest.h>

#include <string>

#include "files/game_settings.h"
#include "files/text_table.h"
#include "game_test_env.h"
#include "graphics/pictures.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "puzzle/puzzle_field.h"
#include "scenario/scenario_run.h"
#include "ui/message_windows.h"

namespace {

using game_test::GameTest;
using game_test::MakeField;
using game_test::Play;

// Runs the results screen from input scripts and judges it by palette colours at fixed points of
// the screenshots. A test sets the counters and marks, hands a script to Play and then calls
// ShowResults, during which the script waits, takes its shots and ends the screen with a click.
// The shots are read back afterwards and probed, with positions given relative to the screen
// centre. The score decides which box or prompt appears, while a wrong mark leads to a different
// screen altogether.
constexpr int kCy = 240;  // the screen centre at 640 x 480
const char kPassword[] = "Sesame";
// Kept as text because it is pasted into script commands such as click and move.
const char kPasswordField[] = "200 142";

// Black cells lie on every third diagonal: (0, 0), (2, 1) and (3, 3) are black, (0, 1) is white.
// Tests that flip a mark or probe the miniature depend on this.
bool Checker(int i, int j) {
    return (i + j) % 3 == 0;
}

class ResultsTest : public GameTest {
  protected:
    // The order matters: the marks are set right against the solution, so the field has to exist
    // first.
    void SetUp() override {
        GameTest::SetUp();
        gameSettings.adultPassword = kPassword;
        MakeField(10, 10, Checker);
        game_test::MarkAllRight();
    }

    static scenario::Shot Shot(const std::string& name) {
        return scenario::ReadPalettedPng(game_test::ShotsDir() / name);
    }
};

TEST_F(ResultsTest, GradesByScore) {
    // The edges lie between 25 and 26 and between 100 and 101, and a negative score falls into the
    // lowest grade.
    const struct {
        int score;
        int16_t grade;
    } cases[] = {{-20, 0}, {25, 0}, {26, 1}, {100, 1}, {101, 2}, {500, 2}};
    for (const auto& c : cases) EXPECT_EQ(GradeForScore(c.score), c.grade) << c.score;
}

// Whether the reward picture shows in the part the covers hide.
bool RewardUncovered(const scenario::Shot& shot) {
    const mBitmap& reward = Picture(kPictureReward);
    for (int y = kCy + 105; y <= kCy + 145; ++y)
        for (int x = 10; x < 70; ++x) {
            // The picture's corner is at (10, kCy + 55), so rows 50 to 90 of its first 60 columns
            // are compared. Zero pixels are skipped: the shot may hold anything there without
            // counting as covered.
            const uint8_t v = reward.columns[x - 10][y - (kCy + 55)];
            if (v != 0 && shot.At(x, y) != v) return false;
        }
    return true;
}

// Looks for text in colour 64 in a strip to the right of and above the one ShowsCensorship
// searches. The two strips do not overlap, so each helper answers for its own label.
bool ShowsNoPorno(const scenario::Shot& s) {
    return s.Count(80, kCy + 30, 152, kCy + 37, 64) > 0;
}
bool ShowsCensorship(const scenario::Shot& s) {
    return s.Count(25, kCy + 95, 78, kCy + 102, 64) > 0;
}

TEST_F(ResultsTest, ScoreOfAHundredIsTheMiddleGradeWithItsBox) {
    for (int wrong : {0, 5}) {
        // Four more moves for each wrong one keep the score at 100, the top of the middle grade:
        // 100 moves with 0 wrong, 120 with 5. One point more would bring up the password prompt.
        puzzleField.moveCount = static_cast<int16_t>(100 + 4 * wrong);
        puzzleField.wrongCount = static_cast<int16_t>(wrong);
        Play("wait 30\nshot middle.png\nclick 600 20\n");
        ShowResults();
        const scenario::Shot shot = Shot("middle.png");
        EXPECT_EQ(shot.At(12, kCy + 107), 120) << wrong;  // the small box with "???"
        EXPECT_NE(shot.At(200, 104), 130);                // no password prompt
        EXPECT_EQ(mouse.GetCursor(), cursorIds[kCursorSolved]);
    }
}

TEST_F(ResultsTest, LowScoreGetsTheLargeBox) {
    // The last score of the lowest grade. Its box reaches at least 20 pixels higher than the small
    // one, and the probe point lies in that part.
    puzzleField.moveCount = 25;
    Play("wait 30\nshot low.png\nclick 600 20\n");
    ShowResults();
    EXPECT_EQ(Shot("low.png").At(12, kCy + 87), 130);
}

// Grade 2: the prompt (unless censored) and the cover in every combination.
TEST_F(ResultsTest, TopGradeRewardNeedsThePasswordNoCensorshipAndKeptReward) {
    enum Typing { None, Right, WrongThenCancel, WrongThenRight };
    // Reading the table: censorship suppresses the prompt, a reward that was not kept gives the
    // first label whatever is typed, and a kept one stays under the second label unless the right
    // password was entered.
    const struct {
        uint8_t censorship, rewardKept;
        Typing typing;
        bool uncovered, noPorno, censorshipWord;
    } cases[] = {
        {0, 1, Right, true, false, false},
        {0, 1, WrongThenCancel, false, false, true},
        {0, 1, WrongThenRight, true, false, false},
        {0, 0, Right, false, true, false},
        {0, 0, WrongThenCancel, false, true, false},
        {1, 1, None, false, false, true},
        {1, 0, None, false, true, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        const std::string n = std::to_string(index++);
        SCOPED_TRACE("censorship " + std::to_string(c.censorship) + " rewardKept " +
                     std::to_string(c.rewardKept) + " typing " + std::to_string(c.typing));
        // Each case starts on a newly opened screen, so nothing drawn by the case before can
        // satisfy the probes.
        game_test::OpenScreen(game_test::kMode640x480);
        gameSettings.censorship = c.censorship;
        rewardKept = c.rewardKept;
        // With no wrong moves this scores 101, the lowest score that reaches the top grade.
        puzzleField.moveCount = 101;
        puzzleField.wrongCount = 0;
        std::string script = "wait 30\nshot prompt" + n + ".png\n";
        const std::string field = std::string("click ") + kPasswordField + "\n";
        switch (c.typing) {
            case None:
                break;
            case Right:
                script += field + "type " + kPassword + "\nkey enter\n";
                break;
            case WrongThenCancel:
                // The first Enter submits the guess, the second closes the message about the wrong
                // password. Only then does the click return to the field and Esc give up.
                script += field + "type guess\nkey enter\nwait 300\nkey enter\nwait 300\n" + field +
                          "key esc\n";
                break;
            case WrongThenRight:
                // The field keeps the wrong try: wipe it first.
                script += field + "type guess\nkey enter\nwait 300\nkey enter\nwait 300\n" + field +
                          "key end\nkey backspace\nkey backspace\nkey backspace\nkey backspace\n"
                          "key backspace\ntype " +
                          kPassword + "\nkey enter\n";
                break;
        }
        Play(script + "wait 500\nshot cover" + n + ".png\nclick 600 20\n");
        ShowResults();
        const bool prompted = Shot("prompt" + n + ".png").At(200, 104) == 130;
        EXPECT_EQ(prompted, c.typing != None);
        if (c.typing == WrongThenCancel || c.typing == WrongThenRight) {
            // The message object still holds its last text after the window has closed, so it can
            // be checked here.
            EXPECT_EQ(messageWindow.message->text, textTable.wrongPassword);
        }
        const scenario::Shot cover = Shot("cover" + n + ".png");
        EXPECT_EQ(RewardUncovered(cover), c.uncovered);
        EXPECT_EQ(cover.At(12, kCy + 107) == 41, !c.uncovered);
        EXPECT_EQ(ShowsNoPorno(cover), c.noPorno);
        EXPECT_EQ(ShowsCensorship(cover), c.censorshipWord);
    }
}

TEST_F(ResultsTest, MiniatureShowsTheSolutionWhateverTheMarks) {
    puzzleField.marks[0][0] = MarkBlack;  // still right: Checker(0, 0) is black
    Play("wait 30\nshot mini.png\nclick 600 20\n");
    // Setting this after Play still works, because the script runs inside ShowResults.
    puzzleField.moveCount = 10;
    ShowResults();
    const scenario::Shot shot = Shot("mini.png");
    // The pixel diagonally outside the first cell, where the frame is drawn.
    EXPECT_EQ(shot.At(79, kCy + 74), 30);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(shot.At(80 + 7 * i + 3, kCy + 75 + 7 * j + 3), Checker(i, j) ? 24 : 28)
                << i << "," << j;
}

TEST_F(ResultsTest, MiniatureUsesTwoPixelCellsOnALowResolutionScreen) {
    game_test::OpenScreen(0, {2003, 2, 1, 12, 0, 0}, kDriverVga256);
    MakeField(5, 5, Checker);
    game_test::MarkAllRight();
    // This screen is 320 pixels wide, so the closing click uses x = 300 in place of the 600 used
    // elsewhere.
    Play("wait 30\nshot mini_vga.png\nclick 300 20\n");
    ShowResults();
    const scenario::Shot shot = Shot("mini_vga.png");
    ASSERT_EQ(shot.width, 320);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(shot.At(80 + 2 * i, 100 + 75 + 2 * j), Checker(i, j) ? 24 : 28);
}

TEST_F(ResultsTest, FireworksBurstInTheUpperSky) {
    puzzleField.moveCount = 30;
    // The pointer is parked in the bottom right corner, away from the probed points, and the long
    // wait gives the bursts time to appear.
    Play("move 630 470\nwait 4000\nshot fireworks.png\nclick 630 470\n");
    ShowResults();
    const scenario::Shot shot = Shot("fireworks.png");
    // Burst colours 10..109 somewhere above the title box, and the title's grid box.
    int bright = 0;
    for (int y = 0; y < kCy - 10 + 10; ++y)
        for (int x = 0; x < 640; ++x) bright += shot.At(x, y) >= 10 && shot.At(x, y) < 110;
    EXPECT_GT(bright, 0);
    EXPECT_NE(shot.At(320, 60), 0);
    // Nothing of the animation reaches the moves box.
    EXPECT_EQ(shot.At(320 + 140, kCy + 95), 2);
}

TEST_F(ResultsTest, WrongFieldIsInvalidOfMindWithoutFireworks) {
    // One mark turned to its opposite is enough to make the field wrong. (3, 3) is black in the
    // solution, so it becomes white here.
    puzzleField.marks[3][3] = puzzleField.marks[3][3] == MarkBlack ? MarkWhite : MarkBlack;
    // Two shots two seconds apart reveal any animation. The click ends the screen and the final
    // Enter answers the message that follows.
    Play(
        "move 630 470\nwait 500\nshot wrong1.png\nwait 2000\nshot wrong2.png\nclick 630 470\n"
        "wait 30\nkey enter\n");
    ShowResults();
    EXPECT_EQ(messageWindow.message->text, textTable.dontTakeOffence);
    EXPECT_EQ(mouse.GetCursor(), cursorIds[kCursorWrong]);
    const scenario::Shot first = Shot("wrong1.png");
    const scenario::Shot second = Shot("wrong2.png");
    EXPECT_EQ(first.pixels, second.pixels);
    // The speckled backdrop in colours 18 and 19.
    const int speckled = first.Count(200, 20, 300, 100, 18) + first.Count(200, 20, 300, 100, 19);
    // The bounds of Count are inclusive, so the area is 101 * 81 = 8181 pixels, and more than 7362
    // of them must have one of the two colours.
    EXPECT_GT(speckled, 101 * 81 * 9 / 10);
}

// Answered with Enter while the pointer rests on what the results draw after the prompt, the
// prompt must not leave a square of the screen from before that drawing.
TEST_F(ResultsTest, PromptAnsweredWithEnterLeavesNoStaleSquareUnderThePointer) {
    rewardKept = 1;
    // Where the pointer rests when Enter answers: in the field (nothing is drawn there later),
    // on the reward, on the miniature, on the rating line.
    const std::string rests[] = {kPasswordField, "20 " + std::to_string(kCy + 110),
                                 "100 " + std::to_string(kCy + 100),
                                 "200 " + std::to_string(kCy + 25)};
    scenario::Shot reference;
    int n = 0;
    for (const std::string& at : rests) {
        SCOPED_TRACE(at);
        game_test::OpenScreen(game_test::kMode640x480);
        puzzleField.moveCount = 101;
        // The click gives the field the keyboard before the pointer moves away, so typing still
        // reaches it. After Enter the pointer leaves its resting place before the shot, which
        // exposes whatever was put back beneath it.
        Play(std::string("wait 30\nclick ") + kPasswordField + "\nmove " + at + "\nwait 30\ntype " +
             kPassword + "\nkey enter\nwait 100\nmove 600 20\nwait 100\nshot rest" +
             std::to_string(n) + ".png\nclick 600 20\n");
        ShowResults();
        // The increment comes after the name is built, so the name matches the one in the script
        // just played.
        const scenario::Shot shot = Shot("rest" + std::to_string(n++) + ".png");
        EXPECT_TRUE(RewardUncovered(shot));
        // The first pass, with the pointer over the field, supplies the picture that the three
        // others are compared with.
        if (reference.pixels.empty()) {
            reference = shot;
            continue;
        }
        // Below the fireworks' sky, left of the title's board and above the speckles (drawn
        // from the random numbers), nothing changes.
        int differing = 0;
        // The compared area, x below 290 and y from 260 to 385, contains the three other resting
        // places.
        for (int y = kCy + 20; y < kCy + 146; ++y)
            for (int x = 0; x < 290; ++x) differing += shot.At(x, y) != reference.At(x, y);
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
