// The play and edit loop driven by scripted mouse and keys: moves, mistakes, leaving, editor.
#include "game/play_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/game_settings.h"
#include "files/replacing_file.h"
#include "files/text_table.h"
#include "game/autosave.h"
#include "game/field_layout.h"
#include "game/field_loading.h"
#include "game/game_screen.h"
#include "game_test_env.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_file.h"
#include "scenario/scenario_run.h"
#include "ui/message_windows.h"

namespace {

using game_test::AreaPoint;
using game_test::CellPoint;
using game_test::GameTest;
using game_test::MakeField;
using game_test::Play;

class PlayLoopTest : public GameTest {
  protected:
    // A field ready to be continued, and its layout known for the script.
    template <typename Black>
    void Prepare(int columns, int rows, Black black) {
        MakeField(columns, rows, black);
        hintsOn = gameSettings.indicateMoves;
        DrawGameScreen();
    }

    static std::string Click(int column, int row, const char* button = "left") {
        return "click " + CellPoint(column, row) + " " + button + "\n";
    }
    static std::string Stop() { return "click " + AreaPoint(AreaStop) + "\n"; }
    static std::string End() { return "click " + AreaPoint(AreaEnd) + "\n"; }

    static scenario::Shot Shot(const std::string& name) {
        return scenario::ReadPalettedPng(game_test::ShotsDir() / name);
    }

    static bool Exists(const char* name) { return std::filesystem::exists(name); }
};

TEST_F(PlayLoopTest, ThreeClicksOnACellAreThreeMoves) {
    Prepare(10, 10, [](int i, int j) { return i == 2 && j == 3; });
    Play(Click(2, 3) + Click(2, 3) + Click(2, 3, "right") + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    EXPECT_EQ(puzzleField.marks[2][3], MarkWhite);
    EXPECT_EQ(puzzleField.moveCount, 3);
    EXPECT_EQ(puzzleField.wrongCount, 1);  // the white mark on a black cell
}

TEST_F(PlayLoopTest, TheActionBelongsToTheAreaOfTheRelease) {
    Prepare(10, 10, [](int, int) { return false; });
    Play("move " + AreaPoint(AreaStop) + "\ndown left\nmove " + CellPoint(4, 4) + "\nup left\n" +
         Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    EXPECT_EQ(puzzleField.marks[4][4], MarkBlack);
    EXPECT_EQ(puzzleField.moveCount, 1);
}

TEST_F(PlayLoopTest, HighlightReachesSeventeenPixelsOutsideTheGridButClicksDoNot) {
    Prepare(10, 10, [](int, int) { return false; });
    const FieldLayout l = fieldLayout;
    const std::string row2 = std::to_string(l.fieldTop + 18 * 2 + 9);
    const std::string column3 = std::to_string(l.fieldLeft + 18 * 3 + 9);
    Play("move " + std::to_string(l.fieldLeft - 17) + " " + row2 + "\nwait 50\nshot near.png\n" +
         "click " + std::to_string(l.fieldLeft - 17) + " " + row2 + "\nmove " +
         std::to_string(l.fieldLeft - 19) + " " + row2 + "\nwait 50\nshot off.png\n" + "move " +
         column3 + " " + std::to_string(l.fieldTop - 17) + "\nwait 50\nshot above.png\n" +
         "click " + column3 + " " + std::to_string(l.fieldTop - 17) + "\nmove " + column3 + " " +
         std::to_string(l.fieldTop - 19) + "\nwait 50\nshot over.png\n" + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    const scenario::Shot near = Shot("near.png");
    const scenario::Shot off = Shot("off.png");
    // Column 0 and row 2 are highlighted: the bar above column 0, the bar right of row 2.
    EXPECT_EQ(near.At(l.fieldLeft + 9, l.fieldTop - 1), gameSettings.colorHighlight);
    EXPECT_EQ(near.At(l.fieldRight + 1, l.fieldTop + 18 * 2 + 9), gameSettings.colorHighlight);
    EXPECT_EQ(off.At(l.fieldLeft + 9, l.fieldTop - 1), gameSettings.colorEmptyField);
    EXPECT_EQ(off.At(l.fieldRight + 1, l.fieldTop + 18 * 2 + 9), gameSettings.colorNumbers);
    // Above the grid: column 3 and row 0, shown by the bars below column 3 and right of row 0.
    const scenario::Shot above = Shot("above.png");
    const scenario::Shot over = Shot("over.png");
    EXPECT_EQ(above.At(l.fieldLeft + 18 * 3 + 9, l.fieldBottom + 1), gameSettings.colorHighlight);
    EXPECT_EQ(above.At(l.fieldRight + 1, l.fieldTop + 9), gameSettings.colorHighlight);
    EXPECT_EQ(over.At(l.fieldLeft + 18 * 3 + 9, l.fieldBottom + 1), gameSettings.colorNumbers);
    EXPECT_EQ(over.At(l.fieldRight + 1, l.fieldTop + 9), gameSettings.colorNumbers);
    EXPECT_EQ(puzzleField.moveCount, 0);
}

TEST_F(PlayLoopTest, LineFramesFollowTheMarks) {
    Prepare(3, 2, [](int i, int j) { return j == 0 && i != 1; });
    const FieldLayout l = fieldLayout;
    Play(Click(0, 0) + Click(2, 0) + Click(1, 0) + "wait 30\nshot wrong.png\n" + Click(1, 0) +
         "wait 30\nshot cleared.png\n" + Click(1, 0, "right") + "wait 30\nshot right.png\n" +
         Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    // The left edge of row 0; column 0 is never complete, so only the row frame lands here.
    const int x = l.fieldLeft, y = l.fieldTop + 9;
    EXPECT_EQ(Shot("wrong.png").At(x, y), 41);
    EXPECT_EQ(Shot("cleared.png").At(x, y), 8);
    EXPECT_EQ(Shot("right.png").At(x, y), 34);
}

// The fifth wrong move opens the mistakes dialogue; each answer has its effect.
TEST_F(PlayLoopTest, MistakesDialogueOpensOnceAtTheFifthWrongMove) {
    const struct {
        int answer;
        bool discarded;
        uint8_t rewardAfter;
        const char* const* title;
        const char* const* reply;
    } cases[] = {
        {1, false, 1, &textTable.title, &textTable.wonderful},
        {2, false, 0, &textTable.title, &textTable.veryKind},
        {3, false, 0, &textTable.alterEgoTitle, &textTable.nothingYouCanDo},
        {4, true, 0, &textTable.title, &textTable.gameOver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("answer " + std::to_string(c.answer));
        game_test::OpenScreen(game_test::kMode640x480);
        game_test::ResetGame();
        std::filesystem::remove("autosave.asv");
        Prepare(10, 10, [](int, int) { return false; });
        std::string script;
        for (int k = 0; k < 5; ++k) script += Click(k, 0);
        script += "wait 30\nshot mistakes.png\nclick " +
                  game_test::MessageButton(textTable.tooManyMistakes, textTable.hintsTurnedOff, 4,
                                           textTable.mistakeLabels.data(), c.answer) +
                  "\n";
        script += "wait 30\nshot answer.png\nkey enter\n";  // the answer's own message
        if (!c.discarded) {
            for (int k = 0; k < 5; ++k) script += Click(k, 1);
            script += Stop();
        }
        Play(script);
        PlayLoop(PlayRequest::Continue, nullptr);
        // No message follows the answer's own, so it is the window's last.
        EXPECT_EQ(messageWindow.title, *c.title);
        EXPECT_EQ(messageWindow.message->text, *c.reply);
        EXPECT_EQ(rewardKept, c.rewardAfter);
        if (c.discarded) {
            EXPECT_EQ(puzzleField.exists, 0);
            EXPECT_FALSE(Exists("autosave.asv"));
            continue;
        }
        EXPECT_EQ(hintsOn, 0);
        EXPECT_EQ(puzzleField.wrongCount, 10);
        EXPECT_EQ(puzzleField.moveCount, 10);
        // Wrong marks are no longer shown: the cell is plain black inside.
        const int x = fieldLayout.fieldLeft + 18 * 4, y = fieldLayout.fieldTop + 18;
        int black = 0;
        for (int yy = y + 2; yy <= y + 16; ++yy)
            for (int xx = x + 2; xx <= x + 16; ++xx) black += headless::PixelAt(xx, yy) == 0;
        EXPECT_EQ(black, 15 * 15);
    }
}

// A window closed while "Game over" shows leaves the way the program does on a quit request,
// and the lost game must not reach the autosave.
TEST_F(PlayLoopTest, ClosingTheWindowAtGameOverWritesNoAutosave) {
    game_test::OpenScreen(game_test::kMode640x480, {2003, 2, 1, 12, 0, 0}, kDriverVesa, false);
    platform::SetQuitHandler([] {
        if (PlayLoopRunning()) LeavePlayLoop();
        throw headless::QuitRequested{};
    });
    Prepare(10, 10, [](int, int) { return false; });
    std::string script;
    for (int k = 0; k < 5; ++k) script += Click(k, 0);
    script += "wait 30\nclick " +
              game_test::MessageButton(textTable.tooManyMistakes, textTable.hintsTurnedOff, 4,
                                       textTable.mistakeLabels.data(), 4) +
              "\n";
    Play(script);  // the script's end asks to quit while the message waits
    EXPECT_THROW(PlayLoop(PlayRequest::Continue, nullptr), headless::QuitRequested);
    platform::SetQuitHandler({});
    messageWindow.Close();
    EXPECT_EQ(messageWindow.message->text, textTable.gameOver);
    EXPECT_EQ(puzzleField.exists, 0);
    EXPECT_FALSE(Exists("autosave.asv"));
}

TEST_F(PlayLoopTest, WithoutIndicatedMovesWrongOnesAreCountedButNeverShown) {
    gameSettings.indicateMoves = 0;
    Prepare(10, 10, [](int, int) { return false; });
    std::string script;
    for (int k = 0; k < 6; ++k) script += Click(k, 2);
    Play(script + "move 600 450\nwait 30\nshot quiet.png\n" + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    EXPECT_EQ(puzzleField.wrongCount, 6);
    EXPECT_EQ(rewardKept, 1);  // the dialogue never opened
    const scenario::Shot shot = Shot("quiet.png");
    const int x = fieldLayout.fieldLeft + 18 * 5, y = fieldLayout.fieldTop + 36;
    EXPECT_EQ(shot.Count(x + 2, y + 2, x + 16, y + 16, 0), 15 * 15);
}

TEST_F(PlayLoopTest, FillingTheLastCellOffersTheEndOnceAndWhitensTheCaption) {
    gameSettings.messageAtEnd = 1;
    Prepare(2, 1, [](int i, int) { return i == 1; });
    int16_t l = 0, t = 0, r = 0, b = 0;
    fieldLayout.hotAreas.Get(AreaEnd, &l, &t, &r, &b);
    Play(Click(0, 0, "right") + "wait 30\nshot before.png\n" + Click(1, 0) +
         "wait 30\nshot offer.png\nkey enter\n" + "wait 30\nshot ready.png\n" + Click(1, 0) +
         "wait 30\nshot cleared.png\n" + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    EXPECT_EQ(messageWindow.message->text, textTable.youMayFinish);
    EXPECT_EQ(Shot("before.png").Count(l + 3, t + 3, r - 3, b - 3, 15), 0);
    EXPECT_NE(Shot("offer.png").pixels, Shot("ready.png").pixels);  // the message was up
    EXPECT_GT(Shot("ready.png").Count(l + 3, t + 3, r - 3, b - 3, 15), 0);
    EXPECT_GT(Shot("cleared.png").Count(l + 3, t + 3, r - 3, b - 3, 15), 0);
}

// "You may finish" returns with the cursor shown; answered with Enter while the pointer rests
// on "End", the whitened caption must not get a square of its old colour back.
TEST_F(PlayLoopTest, OfferAnsweredWithThePointerOnEndLeavesTheWholeCaptionWhite) {
    gameSettings.messageAtEnd = 1;
    int whiteOnCellRest = -1;
    for (const bool onEnd : {false, true}) {
        SCOPED_TRACE(onEnd ? "on End" : "on the cell");
        game_test::OpenScreen(game_test::kMode640x480);
        Prepare(2, 1, [](int i, int) { return i == 1; });
        int16_t l = 0, t = 0, r = 0, b = 0;
        fieldLayout.hotAreas.Get(AreaEnd, &l, &t, &r, &b);
        const std::string rest = onEnd ? "move " + AreaPoint(AreaEnd) + "\nwait 30\n" : "";
        Play(Click(0, 0, "right") + Click(1, 0) + "wait 30\n" + rest +
             "key enter\nwait 30\nmove 600 20\nwait 30\nshot ready.png\n" + Stop());
        PlayLoop(PlayRequest::Continue, nullptr);
        const int white = Shot("ready.png").Count(l + 3, t + 3, r - 3, b - 3, 15);
        EXPECT_GT(white, 0);
        if (onEnd) {
            EXPECT_EQ(white, whiteOnCellRest);
        } else {
            whiteOnCellRest = white;
        }
    }
}

// The day picture is drawn after every release, also after a message the release opened;
// eight pixels past 20:00 it turns to night under a pointer resting on it.
TEST_F(PlayLoopTest, DayPictureAfterAMessageIsWholeUnderThePointer) {
    scenario::Shot reference;
    for (const bool onPicture : {false, true}) {
        SCOPED_TRACE(onPicture ? "on the picture" : "on End");
        game_test::OpenScreen(game_test::kMode640x480, {2003, 2, 1, 19, 59, 58});
        Prepare(3, 3, [](int, int) { return false; });
        const std::string rest = onPicture ? "move 70 9\nwait 30\n" : "";
        Play(End() + rest +
             "wait 3000\nkey enter\nwait 30\nmove 600 20\nwait 30\nshot night.png\n" + Stop());
        PlayLoop(PlayRequest::Continue, nullptr);
        const scenario::Shot shot = Shot("night.png");
        if (!onPicture) {
            reference = shot;
            continue;
        }
        int differing = 0;
        for (int y = 5; y < 25; ++y)
            for (int x = 66; x < 86; ++x) differing += shot.At(x, y) != reference.At(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// The strips start after the highlight has shown the cursor: with the pointer left on the
// one under "Stop" (by a load answered from the keyboard, say), it must still come out whole.
TEST_F(PlayLoopTest, StripUnderTheCursorAtEntryIsWhole) {
    Prepare(10, 10, [](int, int) { return false; });
    Play("move 40 29\n");
    for (int poll = 0; poll < 10 && mouse.GetX() != 40; ++poll) mouse.Update();
    ASSERT_EQ(mouse.GetX(), 40);
    Play("wait 30\nmove 600 20\nwait 30\nshot strip.png\n" + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    // Solid black but for the running pixel on its middle row.
    const scenario::Shot shot = Shot("strip.png");
    int lit = 0;
    for (int y = 27; y <= 33; ++y)
        for (int x = 15; x <= 86; ++x) lit += y != 30 && shot.At(x, y) != 0;
    EXPECT_EQ(lit, 0);
}

// A press in the pass that brings the pointer onto a new cell: the highlight shows the cursor,
// and the pressed bevel drawn after it must not lose the part the cursor covers.
TEST_F(PlayLoopTest, PressWithTheMoveOntoACellShowsTheWholePressedBevel) {
    Prepare(10, 10, [](int, int) { return false; });
    const int left = fieldLayout.fieldLeft + kCellSize * 3;
    const int top = fieldLayout.fieldTop + kCellSize * 3;
    headless::ButtonAt(headless::VirtualMs(), 1, true);
    // Held, the pointer leaves the cell for the shot.
    Play("move " + std::to_string(left + 2) + " " + std::to_string(top + 2) +
         "\nwait 30\nmove 600 20\nwait 30\nshot pressed.png\nkey esc\n");
    PlayLoop(PlayRequest::Continue, nullptr);
    const scenario::Shot shot = Shot("pressed.png");
    EXPECT_EQ(shot.At(left + 1, top + 9), 26);  // pressed: dark upper-left, beside the cursor
    // The pressed bevel's light lower-right sides, where the cursor stood.
    EXPECT_EQ(shot.At(left + 17, top + 9), 29);
    EXPECT_EQ(shot.At(left + 9, top + 17), 29);
}

TEST_F(PlayLoopTest, EndBeforeTheFieldIsFullAsksToFillIt) {
    Prepare(3, 3, [](int, int) { return false; });
    Play(Click(0, 0, "right") + End() + "key enter\n" + Click(1, 0, "right") + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    EXPECT_EQ(messageWindow.message->text, textTable.mustFillField);
    EXPECT_EQ(puzzleField.moveCount, 2);  // the game went on
}

TEST_F(PlayLoopTest, EndOnAFullFieldShowsTheResultsThenLeaves) {
    Prepare(2, 2, [](int i, int) { return i == 0; });
    game_test::MarkAllRight();
    puzzleField.marks[1][1] = MarkBlack;  // one wrong mark
    Play(End() + "wait 50\nclick 600 20\nkey enter\n");
    PlayLoop(PlayRequest::Continue, nullptr);
    EXPECT_EQ(messageWindow.message->text, textTable.dontTakeOffence);
    EXPECT_FALSE(Exists("autosave.asv"));  // a full field is not autosaved
    EXPECT_EQ(puzzleField.exists, 1);
}

TEST_F(PlayLoopTest, EscapeLeavesLikeStopOtherKeysDoNothing) {
    Prepare(10, 10, [](int, int) { return false; });
    Play("type x\nkey enter\n" + Click(3, 3) + "key 0x011B\n");
    PlayLoop(PlayRequest::Continue, nullptr);
    EXPECT_EQ(puzzleField.moveCount, 1);
    EXPECT_TRUE(Exists("autosave.asv"));
}

TEST_F(PlayLoopTest, LeavingAnUnfinishedGameWritesTheAutosaveAndRecordsItsNameOnce) {
    Prepare(4, 4, [](int i, int j) { return i == j; });
    Play(Click(0, 0) + Click(1, 0, "right") + Click(2, 0) + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    ASSERT_TRUE(Exists("autosave.asv"));
    EXPECT_TRUE(Exists("DEFAULT.CFG"));
    EXPECT_EQ(gameSettings.autosaveNameStored, 1);
    EXPECT_EQ(editorMode, 0);

    const PuzzleField left = puzzleField;
    DiscardField();
    ASSERT_EQ(LoadGame("autosave.asv"), LoadOk);
    EXPECT_EQ(puzzleField.marks, left.marks);
    EXPECT_EQ(puzzleField.solution, left.solution);
    EXPECT_EQ(puzzleField.moveCount, 3);
    EXPECT_EQ(puzzleField.wrongCount, 1);

    // Once recorded, leaving again writes the autosave but not the configuration.
    std::filesystem::remove("DEFAULT.CFG");
    std::filesystem::remove("autosave.asv");
    hintsOn = 1;
    DrawGameScreen();
    Play(Click(3, 3) + Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    EXPECT_TRUE(Exists("autosave.asv"));
    EXPECT_FALSE(Exists("DEFAULT.CFG"));
    EXPECT_EQ(puzzleField.moveCount, 4);  // continuing kept the counters
}

TEST_F(PlayLoopTest, AnAutosaveThatCannotBeWrittenIsSaidAndTheFieldKeptForContinue) {
    // Nothing written at all (a full disk), or the game but not the name that finds it.
    for (const int failingWrite : {1, 2}) {
        gameSettings.autosaveNameStored = 0;
        messageWindow.message->text = nullptr;
        Prepare(4, 4, [](int i, int j) { return i == j; });
        Play(Click(0, 0) + Click(1, 2) + Stop() + "wait 50\nshot told.png\nkey enter\n");
        InjectReplaceFailure(ReplaceStep::Write, failingWrite, ReplaceFault::FailOnward);
        PlayLoop(PlayRequest::Continue, nullptr);
        InjectReplaceFailure(ReplaceStep::None);
        EXPECT_EQ(messageWindow.message->text, textTable.saveError) << failingWrite;
        EXPECT_EQ(messageWindow.title, textTable.alterEgoTitle);
        EXPECT_EQ(Exists("autosave.asv"), failingWrite == 2);
        EXPECT_EQ(gameSettings.autosaveNameStored, 0);
        EXPECT_EQ(puzzleField.exists, 1);
        EXPECT_EQ(puzzleField.marks[1][2], MarkBlack);
        EXPECT_TRUE(AutosaveOwed());
        // A later leave that can write it owes nothing.
        DrawGameScreen();
        Play(Stop());
        PlayLoop(PlayRequest::Continue, nullptr);
        EXPECT_FALSE(AutosaveOwed());
        EXPECT_TRUE(Exists("autosave.asv"));
        EXPECT_EQ(gameSettings.autosaveNameStored, 1);
        std::filesystem::remove("autosave.asv");
        std::filesystem::remove("DEFAULT.CFG");
    }
}

TEST_F(PlayLoopTest, AFullFieldIsNotAutosaved) {
    Prepare(2, 2, [](int, int) { return false; });
    game_test::MarkAllRight();
    Play(Stop());
    PlayLoop(PlayRequest::Continue, nullptr);
    EXPECT_FALSE(Exists("autosave.asv"));
    EXPECT_EQ(gameSettings.autosaveNameStored, 0);
}

TEST_F(PlayLoopTest, NewGameStartsFreshWithHintsFromTheOptions) {
    gameSettings.columns = 7;
    gameSettings.rows = 5;
    Play("key esc\n");
    PlayLoop(PlayRequest::NewGame, nullptr);
    EXPECT_EQ(puzzleField.columnCount, 7);
    EXPECT_EQ(puzzleField.rowCount, 5);
    EXPECT_EQ(puzzleField.moveCount, 0);
    EXPECT_EQ(hintsOn, 1);
}

class EditorTest : public PlayLoopTest {
  protected:
    void SetUp() override {
        PlayLoopTest::SetUp();
        PlaceAsFileNameWindow(fileNameWindow);
        gameSettings.columns = 4;
        gameSettings.rows = 3;
        Prepare(4, 3, [](int, int) { return true; });  // the editor starts all white anyway
    }
};

TEST_F(EditorTest, PaintsSolutionAndMarksTogetherAndNeverClears) {
    Play(Click(0, 0) + Click(0, 0) + Click(1, 1) + Click(1, 1, "right") + Click(3, 2) +
         "wait 30\nshot editor.png\n" + Stop());
    PlayLoop(PlayRequest::Editor, nullptr);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            const bool black = (i == 0 && j == 0) || (i == 3 && j == 2);
            EXPECT_EQ(puzzleField.solution[i][j], black ? 1 : 0) << i << "," << j;
            EXPECT_EQ(puzzleField.marks[i][j], black ? MarkBlack : MarkWhite) << i << "," << j;
        }
    EXPECT_EQ(puzzleField.wrongCount, 0);
    EXPECT_EQ(editorMode, 0);
    EXPECT_FALSE(Exists("autosave.asv"));
    EXPECT_FALSE(Exists("DEFAULT.CFG"));
}

TEST_F(EditorTest, EndSaysUseSave) {
    Play(End() + "key enter\n" + Stop());
    PlayLoop(PlayRequest::Editor, nullptr);
    EXPECT_EQ(messageWindow.message->text, textTable.useSaveButton);
    EXPECT_EQ(messageWindow.title, textTable.editMode);
}

}  // namespace

namespace {

// Where the running pixel under "Stop" is in a shot: its column within the strip.
int StopStripDot(const scenario::Shot& shot) {
    const Rect stop = HotAreaRect(AreaStop);
    const int y = stop.bottom + 5;
    for (int x = stop.left; x <= stop.right + 26; ++x)
        if (shot.At(x, y) != 0) return x - stop.left;
    return -1;
}

// The dot's steps between two shots 400 virtual ms apart, with a click on a cell that comes in
// the middle of a wait (press and release together) or without one.
int StepsIn400Ms(bool click) {
    MakeField(10, 10, [](int, int) { return false; });
    DrawGameScreen();
    Play("move " + CellPoint(4, 4) + "\nwait 200\nshot pace_a.png\nwait 400\nshot pace_b.png\n" +
         "click " + AreaPoint(AreaStop) + "\n");
    if (click) {
        headless::ButtonAt(headless::VirtualMs() + 403, 1, true);
        headless::ButtonAt(headless::VirtualMs() + 403, 1, false);
    }
    PlayLoop(PlayRequest::Continue, nullptr);
    const Rect stop = HotAreaRect(AreaStop);
    const int length = stop.right + 26 - stop.left + 1;
    const int a = StopStripDot(scenario::ReadPalettedPng(game_test::ShotsDir() / "pace_a.png"));
    const int b = StopStripDot(scenario::ReadPalettedPng(game_test::ShotsDir() / "pace_b.png"));
    EXPECT_GE(a, 0);
    EXPECT_GE(b, 0);
    return ((b - a) % length + length) % length;
}

}  // namespace

// One step every 8 virtual ms: the wait starts a pass after the first shot (a command follows two
// mouse polls after the one before), so 408 ms hold 51 steps; a click served between two due
// passes adds none.
TEST_F(PlayLoopTest, RunningPixelsStepOnDuePassesOnly) {
    EXPECT_EQ(StepsIn400Ms(false), 51);
    EXPECT_EQ(puzzleField.moveCount, 0);
    EXPECT_EQ(StepsIn400Ms(true), 51);
    EXPECT_EQ(puzzleField.moveCount, 1);
    EXPECT_EQ(puzzleField.marks[4][4], MarkBlack);
}
