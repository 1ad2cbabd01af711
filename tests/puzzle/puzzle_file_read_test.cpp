// The readers of map and saved-game files: what they read, size included, the live field untouched.
#include <gtest/gtest.h>

#include "files/files_test_env.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_file.h"

namespace {

using files_test::Bytes;
using files_test::WriteBytes;

class PuzzleFileReadTest : public files_test::FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        DiscardField();
        editorMode = 0;
    }
    void TearDown() override {
        DiscardField();
        FileTest::TearDown();
    }
};

// A field larger than any screen is read whole: refusing it is for whoever owns the screen.
TEST_F(PuzzleFileReadTest, AFieldOfAnySizeIsReadWithoutTouchingTheLiveOne) {
    CreateField(60, 50, true);
    puzzleField.marks[59][49] = MarkBlack;
    puzzleField.moveCount = 11;
    const PuzzleField saved = puzzleField;
    ASSERT_TRUE(SaveGame("big.sav"));
    CreateField(3, 2, false);
    const PuzzleField live = puzzleField;

    PuzzleFileRead read = ReadGameFile("big.sav");
    EXPECT_EQ(read.result, LoadOk);
    EXPECT_FALSE(read.map);
    EXPECT_EQ(read.columns, 60);
    EXPECT_EQ(read.rows, 50);
    EXPECT_EQ(read.field.solution, saved.solution);
    EXPECT_EQ(read.field.marks, saved.marks);
    EXPECT_EQ(read.field.moveCount, 11);
    EXPECT_EQ(puzzleField.columnCount, live.columnCount);
    EXPECT_EQ(puzzleField.solution, live.solution);

    UseReadField(std::move(read));
    EXPECT_EQ(puzzleField.columnCount, 60);
    EXPECT_EQ(puzzleField.marks, saved.marks);
    EXPECT_EQ(puzzleField.moveCount, 11);
}

TEST_F(PuzzleFileReadTest, AHeaderThatFailsGivesNoFieldAndANewerOneStillItsSize) {
    const struct {
        Bytes bytes;
        LoadResult result;
        int columns, rows;
    } cases[] = {
        {{'X', 'B', '0', '5', 2, 2}, LoadBadKind, 0, 0},
        {{'C', 'B', '0', '6', 7, 9}, LoadNewerVersion, 7, 9},
        {{'C', 'B', '0', '5', 4}, LoadOk, 4, 0},  // a missing count reads as 0
    };
    for (const auto& c : cases) {
        WriteBytes("x.map", c.bytes);
        const PuzzleFileRead read = ReadMapFile("x.map");
        EXPECT_EQ(read.result, c.result);
        EXPECT_TRUE(read.map);
        EXPECT_EQ(read.columns, c.columns);
        EXPECT_EQ(read.rows, c.rows);
        EXPECT_EQ(read.field.exists, c.result == LoadOk ? 1 : 0);
    }
    EXPECT_EQ(ReadMapFile("missing.map").result, LoadCantOpen);
}

// A map made live starts as a new game, unmarked; in the editor all white, as FillField has it.
TEST_F(PuzzleFileReadTest, AMapMadeLiveStartsUnmarkedOrWhiteInTheEditor) {
    CreateField(2, 2, false);
    puzzleField.solution[1][0] = 1;
    ASSERT_TRUE(SaveMap("m.map"));
    for (const uint8_t editor : {0, 1}) {
        editorMode = editor;
        UseReadField(ReadMapFile("m.map"));
        EXPECT_EQ(puzzleField.marks[0][0], editor ? MarkWhite : MarkNone);
        EXPECT_EQ(puzzleField.solution[1][0], editor ? 0 : 1);
    }
    editorMode = 0;
}

}  // namespace
