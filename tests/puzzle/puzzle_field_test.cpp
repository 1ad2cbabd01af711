// The puzzle field: generation, judging marks, line states and clues.
#include "puzzle/puzzle_field.h"

#include <gtest/gtest.h>

#include "files/game_settings.h"

namespace {

// The field, the settings and the editor mode are globals shared by all tests, so each test starts
// by resetting them and ends by discarding its field.
class PuzzleFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DiscardField();
        gameSettings = GameSettings{};
        editorMode = 0;
    }
    void TearDown() override { DiscardField(); }

    // A field with the solution given row by row ('#' black), no marks.
    static void MakeField(const std::vector<std::string>& rows) {
        // The settings take the same size as the field, so code that reads either one sees the
        // same dimensions.
        gameSettings.columns = static_cast<int16_t>(rows[0].size());
        gameSettings.rows = static_cast<int16_t>(rows.size());
        // Creation has to come first: it gives the solution its columns and rows, which the loops
        // below index directly.
        CreateField(gameSettings.columns, gameSettings.rows, false);
        for (int r = 0; r < gameSettings.rows; ++r) {
            for (int c = 0; c < gameSettings.columns; ++c) {
                // The field is stored column first and the strings row first, hence the swapped
                // indices.
                puzzleField.solution[c][r] = rows[r][c] == '#' ? 1 : 0;
            }
        }
    }
    // Gives a fully and correctly marked field, from which a test can spoil a single cell. It
    // needs an existing field with its solution already set.
    static void MarkAllRight() {
        for (int c = 0; c < puzzleField.columnCount; ++c) {
            for (int r = 0; r < puzzleField.rowCount; ++r) {
                puzzleField.marks[c][r] = puzzleField.solution[c][r] ? MarkBlack : MarkWhite;
            }
        }
    }
};

// Solution cells hold 0 or 1, so their sum is the number of black ones.
int BlackCount() {
    int black = 0;
    for (const auto& column : puzzleField.solution) {
        for (uint8_t cell : column) black += cell;
    }
    return black;
}

TEST_F(PuzzleFieldTest, CreateKeepsColumnOrderSizesAndClearsCounters) {
    // The first field differs in both dimensions and gets non-zero counters, so leftovers from it
    // would show in the second. As 5 and 6 differ, swapped columns and rows would show as well.
    CreateField(7, 4, true);
    puzzleField.moveCount = 9;
    puzzleField.wrongCount = 3;
    CreateField(5, 6, false);
    EXPECT_EQ(puzzleField.exists, 1);
    ASSERT_EQ(puzzleField.columnCount, 5);
    ASSERT_EQ(puzzleField.rowCount, 6);
    ASSERT_EQ(puzzleField.solution.size(), 5u);
    ASSERT_EQ(puzzleField.marks[4].size(), 6u);
    EXPECT_EQ(puzzleField.moveCount, 0);
    EXPECT_EQ(puzzleField.wrongCount, 0);
}

TEST_F(PuzzleFieldTest, DiscardWithoutFieldLeavesCounters) {
    // SetUp has already discarded any field, so this call to DiscardField finds none and must
    // leave both counters as they are.
    puzzleField.moveCount = 4;
    puzzleField.wrongCount = 2;
    DiscardField();
    EXPECT_EQ(puzzleField.moveCount, 4);
    EXPECT_EQ(puzzleField.wrongCount, 2);
    CreateField(10, 10, false);
    // Set again because CreateField has just cleared it; otherwise the zero expected after
    // discarding would prove nothing.
    puzzleField.moveCount = 4;
    DiscardField();
    EXPECT_EQ(puzzleField.exists, 0);
    EXPECT_EQ(puzzleField.moveCount, 0);
}

TEST_F(PuzzleFieldTest, GeneratorFollowsPercentAndRepeatsWithinASecond) {
    gameSettings.percent = 65;
    CreateField(10, 10, true);
    // A copy, since the next CreateField replaces the solution it is compared with.
    const auto first = puzzleField.solution;
    // The aim is 65 of 100 cells. A random draw only comes near it, so 46 to 84 are accepted.
    const int black = BlackCount();
    EXPECT_GT(black, 45);
    EXPECT_LT(black, 85);
    for (const auto& column : puzzleField.marks) {
        for (CellMark mark : column) EXPECT_EQ(mark, MarkNone);
    }
    CreateField(10, 10, true);
    EXPECT_EQ(puzzleField.solution, first);  // same second of the clock

    // At both ends of the range chance plays no part, so the counts must be exact.
    gameSettings.percent = 0;
    CreateField(10, 10, true);
    EXPECT_EQ(BlackCount(), 0);
    gameSettings.percent = 100;
    CreateField(10, 10, true);
    EXPECT_EQ(BlackCount(), 100);
}

TEST_F(PuzzleFieldTest, FillInEditorMakesEverythingWhite) {
    MakeField({"##", "#."});
    editorMode = 1;
    // In the editor the marks become MarkWhite and not MarkNone, so the cleared field counts as
    // fully marked.
    FillField(false);
    EXPECT_EQ(BlackCount(), 0);
    for (const auto& column : puzzleField.marks) {
        for (CellMark mark : column) EXPECT_EQ(mark, MarkWhite);
    }
    editorMode = 0;
}

TEST_F(PuzzleFieldTest, MarksAreJudgedAgainstTheSolution) {
    // Two columns and one row: marks[0][0] belongs to the black cell and marks[1][0] to the white
    // one.
    MakeField({"#."});
    EXPECT_FALSE(MarkIsRight(0, 0));  // no mark is never right
    puzzleField.marks[0][0] = MarkBlack;
    puzzleField.marks[1][0] = MarkWhite;
    EXPECT_TRUE(MarkIsRight(0, 0));
    EXPECT_TRUE(MarkIsRight(1, 0));
    puzzleField.marks[1][0] = MarkBlack;
    EXPECT_FALSE(MarkIsRight(1, 0));
    // AllCellsMarked asks only whether each cell has a mark, so a wrong one still counts;
    // AllMarksCorrect also compares with the solution.
    EXPECT_TRUE(AllCellsMarked());
    EXPECT_FALSE(AllMarksCorrect());
    puzzleField.marks[1][0] = MarkWhite;
    EXPECT_TRUE(AllMarksCorrect());
    puzzleField.marks[1][0] = MarkNone;
    EXPECT_FALSE(AllCellsMarked());
}

TEST_F(PuzzleFieldTest, LineStates) {
    MakeField({"#.#", "..#"});
    MarkAllRight();
    EXPECT_EQ(LineState(LineKind::Row, 0), LineStatus::CompleteRight);
    EXPECT_EQ(LineState(LineKind::Column, 2), LineStatus::CompleteRight);
    // This cell lies in both row 0 and column 2, so one wrong mark changes the state of both
    // lines, while row 1 stays right.
    puzzleField.marks[2][0] = MarkWhite;  // black cell marked white
    EXPECT_EQ(LineState(LineKind::Row, 0), LineStatus::CompleteWrong);
    EXPECT_EQ(LineState(LineKind::Column, 2), LineStatus::CompleteWrong);
    EXPECT_EQ(LineState(LineKind::Row, 1), LineStatus::CompleteRight);
    // A missing mark makes the line incomplete, whatever its other cells hold.
    puzzleField.marks[2][0] = MarkNone;
    EXPECT_EQ(LineState(LineKind::Row, 0), LineStatus::Incomplete);
    EXPECT_EQ(LineState(LineKind::Column, 2), LineStatus::Incomplete);
}

TEST_F(PuzzleFieldTest, CluesAreRunsFromTheFirstCell) {
    MakeField({"#.##.###", "........", "#.......", "#......#"});
    // The last run touches the edge of the field, so it has to be closed at the end of the line
    // and not by a white cell.
    EXPECT_EQ(ComputeClueLine(LineKind::Row, 0), (ClueLine{1, 2, 3}));
    EXPECT_EQ(ComputeClueLine(LineKind::Row, 1), ClueLine{});
    EXPECT_EQ(ComputeClueLine(LineKind::Row, 3), (ClueLine{1, 1}));
    // Column 0 from the top: black, white, black, black.
    EXPECT_EQ(ComputeClueLine(LineKind::Column, 0), (ClueLine{1, 2}));
    // A line without black cells has an empty clue, not a single 0.
    EXPECT_EQ(ComputeClueLine(LineKind::Column, 1), ClueLine{});
    EXPECT_EQ(ComputeClueLine(LineKind::Column, 7), (ClueLine{1, 1}));
}

}  // namespace
