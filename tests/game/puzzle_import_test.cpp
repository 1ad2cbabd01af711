// Importing text puzzles: started as a fresh map, the file's own picture kept, failures harmless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/field_loading.h"
#include "game_test_env.h"
#include "puzzle/puzzle_field.h"

namespace {

using game_test::GameTest;

// Imports puzzles from strings and files and checks the global field, the settings and the
// returned report. A successful import replaces the field and the size in the settings and clears
// marks and moves, while a failed one must leave them alone, so the tests put recognisable values
// there first. The flag of ImportPuzzleText chooses between the one-line description and the
// keyword format, and ImportPuzzleFile makes that choice from the file's ending.
class PuzzleImportTest : public GameTest {};

TEST_F(PuzzleImportTest, StartsAsAFreshMapOfItsSize) {
    gameSettings.columns = gameSettings.rows = 10;
    // "#.#" over "###".
    const ImportReport report = ImportPuzzleText("3x2:2/1/2/1.1/3", true);
    EXPECT_EQ(report.result, ImportResult::Loaded);
    EXPECT_FALSE(report.severalSolutions);
    EXPECT_EQ(gameSettings.columns, 3);
    EXPECT_EQ(gameSettings.rows, 2);
    ASSERT_EQ(puzzleField.columnCount, 3);
    ASSERT_EQ(puzzleField.rowCount, 2);
    const uint8_t expected[3][2] = {{1, 1}, {0, 1}, {1, 1}};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(puzzleField.solution[column][row], expected[column][row]);
            EXPECT_EQ(puzzleField.marks[column][row], MarkNone);
        }
    }
    EXPECT_EQ(puzzleField.moveCount, 0);
}

TEST_F(PuzzleImportTest, SeveralSolutionsPlayTheFilesOwnPictureWhenItGivesOne) {
    // Both checkered pictures fit; the goal names the second.
    const char* text = "width 4\nheight 2\nrows\n1,1\n1,1\ncolumns\n1\n1\n1\n1\ngoal 01011010\n";
    const ImportReport report = ImportPuzzleText(text, false);
    EXPECT_EQ(report.result, ImportResult::Loaded);
    EXPECT_TRUE(report.severalSolutions);
    EXPECT_EQ(puzzleField.solution[0][0], 0);
    EXPECT_EQ(puzzleField.solution[1][0], 1);
    EXPECT_EQ(puzzleField.solution[0][1], 1);
}

TEST_F(PuzzleImportTest, FailuresLeaveTheLiveFieldAsItWas) {
    game_test::MakeField(5, 5, [](int i, int j) { return i == j; });
    puzzleField.marks[1][1] = MarkBlack;
    puzzleField.moveCount = 3;
    // The cases fail at different stages. The first has 3 clues where 5 x 5 needs 10; the second
    // asks for 4 black cells by columns but 2 by rows. The two oversized ones are well-formed,
    // with 22 clues for 21 + 1 lines, so just their size is refused. The last has a valid
    // solution, a single black cell, that its goal contradicts.
    const struct {
        std::string text;
        bool description;
        ImportResult result;
    } cases[] = {
        {"5x5:1/1/1", true, ImportResult::Malformed},
        {"2x2:2/2/1/1", true, ImportResult::NoSolution},
        {"21x1:" + std::string(20, '/') + "/0", true, ImportResult::TooBig},  // 640 x 480
        {"1x21:" + std::string(20, '/') + "/0", true, ImportResult::TooBig},
        {"width 1\nheight 1\nrows\n1\ncolumns\n1\ngoal 0\n", false, ImportResult::GoalMismatch},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImportPuzzleText(c.text, c.description).result, c.result) << c.text;
        EXPECT_EQ(puzzleField.columnCount, 5);
        EXPECT_EQ(gameSettings.columns, 5);
        EXPECT_EQ(puzzleField.marks[1][1], MarkBlack);
        EXPECT_EQ(puzzleField.moveCount, 3);
    }
}

TEST_F(PuzzleImportTest, ReadsFilesByTheirEnding) {
    EXPECT_TRUE(IsPuzzleTextName("a.non"));
    EXPECT_TRUE(IsPuzzleTextName("B.TXT"));
    EXPECT_FALSE(IsPuzzleTextName("a.map"));
    EXPECT_FALSE(IsPuzzleTextName("non"));
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // import opens the file.
    std::ofstream("p.TXT") << "1x1:1/1\n";
    EXPECT_EQ(ImportPuzzleFile("p.TXT").result, ImportResult::Loaded);
    std::ofstream("p.non") << "1x1:1/1\n";  // a description is not a .non file
    EXPECT_EQ(ImportPuzzleFile("p.non").result, ImportResult::Malformed);
    EXPECT_EQ(ImportPuzzleFile("missing.txt").result, ImportResult::CantOpen);
    // Opening a folder as a stream can succeed on some systems, so the kind of the file has to be
    // checked, not just the opening.
    std::filesystem::create_directory("folder.non");  // only regular files are read
    EXPECT_EQ(ImportPuzzleFile("folder.non").result, ImportResult::CantOpen);
    // One byte past the limit is reported as Malformed; TooBig stands for a field that does not
    // fit the screen.
    std::ofstream("huge.txt") << std::string(kMaxPuzzleTextBytes + 1, '/');
    EXPECT_EQ(ImportPuzzleFile("huge.txt").result, ImportResult::Malformed);
}

}  // namespace
