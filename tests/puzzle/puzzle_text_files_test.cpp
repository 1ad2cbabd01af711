// Readers of ".non" files and puzzle descriptions: what they take and every way they refuse.
#include "puzzle/puzzle_text_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 3 x 2 picture "#.#" over "###".
constexpr const char* kNon =
    "catalogue \"test\"\n"
    "title \"Two rows\"\n"
    "by somebody\n"
    "width 3\n"
    "height 2\n"
    "\n"
    "rows\n"
    "1,1\n"
    "3\n"
    "\n"
    "columns\n"
    "2\n"
    "1\n"
    "2\n"
    "goal \"101111\"\n";

// The catalogue and by lines of kNon are read past without failing the file, and its rows are
// given as runs from left to right.
TEST(PuzzleTextFiles, ReadsANonFile) {
    const TextPuzzleRead read = ReadNonText(kNon);
    ASSERT_TRUE(read.puzzle);
    const TextPuzzle& p = *read.puzzle;
    EXPECT_EQ(p.title, "Two rows");
    EXPECT_EQ(p.clues.columns, 3);
    EXPECT_EQ(p.clues.rows, 2);
    EXPECT_EQ(p.clues.rowClues, (std::vector<ClueLine>{{1, 1}, {3}}));
    EXPECT_EQ(p.clues.columnClues, (std::vector<ClueLine>{{2}, {1}, {2}}));
    ASSERT_TRUE(p.goal);
    // The goal's digits are taken row by row: 101111 at width 3 is 101 over 111, whose runs 1,1
    // and 3 agree with the row clues, as a goal must to be accepted.
    EXPECT_EQ(p.goal->cells, (std::vector<uint8_t>{1, 0, 1, 1, 1, 1}));
}

TEST(PuzzleTextFiles, NonFilesMayOrderSectionsFreelyAndWriteRunsApartOrEmpty) {
    // The text opens with a byte order mark and a comment, ends its lines in CR LF and gives the
    // sizes after the clues, so the line counts cannot be checked until the whole text is read.
    const TextPuzzleRead read = ReadNonText(
        "\xEF\xBB\xBF# a comment\r\ncolumns\r\n0\r\n1 1\r\n0\r\nrows\r\n1\r\n0\r\n1\r\n"
        "width 3\r\nheight 3\r\n");
    ASSERT_TRUE(read.puzzle);
    // A line of 0 comes back as an empty clue line, not as a run of length 0, and "1 1" gives the
    // same two runs as "1,1" would.
    EXPECT_EQ(read.puzzle->clues.columnClues, (std::vector<ClueLine>{{}, {1, 1}, {}}));
    EXPECT_EQ(read.puzzle->clues.rowClues, (std::vector<ClueLine>{{1}, {}, {1}}));
    EXPECT_FALSE(read.puzzle->goal);
}

TEST(PuzzleTextFiles, RefusesMalformedNonFiles) {
    const std::string good = kNon;
    // Replaces the first match in a copy of the good text. The match must exist, or replace
    // throws, and it must be unique enough: "3\n\ncolumns" picks the last row clue, where a bare
    // "3" would hit "width 3".
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // After the empty text, each case spoils one thing in a file that otherwise reads. The last
    // keeps six valid digits, but 111111 makes the top row one run of 3 against the clue 1,1, so
    // it gets the error of its own.
    const std::pair<std::string, TextPuzzleError> cases[] = {
        {"", TextPuzzleError::Malformed},
        {replaced("width 3\n", ""), TextPuzzleError::Malformed},
        {replaced("height 2", "height 0"), TextPuzzleError::Malformed},
        {replaced("width 3", "width 256"), TextPuzzleError::Malformed},
        {replaced("width 3", "width three"), TextPuzzleError::Malformed},
        {replaced("width 3", "width 3\nwidth 4"), TextPuzzleError::Malformed},
        {replaced("3\n\ncolumns", "\ncolumns"), TextPuzzleError::Malformed},  // a row missing
        {replaced("2\ngoal", "2\n1\ngoal"), TextPuzzleError::Malformed},      // a column extra
        {replaced("1,1", "1,x"), TextPuzzleError::Malformed},
        {replaced("1,1", "1,0"), TextPuzzleError::Malformed},
        {replaced("1,1", "1,-1"), TextPuzzleError::Malformed},
        {replaced("columns\n", ""), TextPuzzleError::Malformed},  // clue lines with no section
        {replaced("\"101111\"", "\"10111\""), TextPuzzleError::Malformed},
        {replaced("\"101111\"", "\"1011x1\""), TextPuzzleError::Malformed},
        {replaced("\"101111\"", "\"111111\""), TextPuzzleError::GoalMismatch},
    };
    for (const auto& [text, error] : cases) {
        const TextPuzzleRead read = ReadNonText(text);
        EXPECT_FALSE(read.puzzle) << text;
        EXPECT_EQ(read.error, error) << text;
    }
}

TEST(PuzzleTextFiles, ReadsDescriptionsColumnsFirst) {
    // Four columns come first, then two rows. The part after the last slash is empty and stands
    // for an empty row, just as 0 does for the third column. The column runs add up to 5 and the
    // row runs to 3, so reading does not ask whether a picture exists.
    const TextPuzzleRead read = ReadDescriptionText("4x2:2/1/0/1.1/1.2/\n");
    ASSERT_TRUE(read.puzzle);
    EXPECT_EQ(read.puzzle->clues.columns, 4);
    EXPECT_EQ(read.puzzle->clues.rows, 2);
    EXPECT_EQ(read.puzzle->clues.columnClues, (std::vector<ClueLine>{{2}, {1}, {}, {1, 1}}));
    EXPECT_EQ(read.puzzle->clues.rowClues, (std::vector<ClueLine>{{1, 2}, {}}));
    // A single number before the colon is both width and height, so 2 asks for four clue lines.
    const TextPuzzleRead square = ReadDescriptionText("2:1/1/1/1");
    ASSERT_TRUE(square.puzzle);
    EXPECT_EQ(square.puzzle->clues.columns, 2);
    EXPECT_EQ(square.puzzle->clues.rows, 2);
}

TEST(PuzzleTextFiles, RefusesMalformedDescriptions) {
    // An empty part is a valid empty line, but an empty run after a dot is not, and 0 is taken
    // only when it stands alone. One newline may end the text, but nothing may follow it.
    const char* const cases[] = {
        "",
        "2x2",            // no clues
        "2x2:1/1/1",      // a line missing
        "2x2:1/1/1/1/1",  // one too many
        "0x2:1/1",        // no columns
        "256x1:",         // wider than the formats hold
        "x2:1/1/1/1",
        "2x2:1/1/1/1.",  // an empty run
        "2x2:1/1/1/a",
        "2x2:1/1/1/1 1",
        "2x2:1/1/1/0.1",
        "2x2:1/1/1/-1",
        "2x2:1/1/1/1\n2x2:1/1/1/1",  // two descriptions
    };
    for (const char* text : cases) {
        const TextPuzzleRead read = ReadDescriptionText(text);
        EXPECT_FALSE(read.puzzle) << text;
        EXPECT_EQ(read.error, TextPuzzleError::Malformed) << text;
    }
}

}  // namespace
