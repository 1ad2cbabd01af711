// cerebrix-solve: one line a file, and success only when every file has exactly one solution.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/scenario_run.h"

namespace {

// Runs the built cerebrix-solve through the shell on puzzle files and checks its exit status and
// the lines it prints. Each test makes its own temporary folder, writes descriptions into it with
// WriteText and calls Solve, which returns both results as a SolveRun. The larger puzzles are made
// in code: the cells are chosen first and their runs of black are then spelled out as clues, so at
// least one solution is certain.
struct SolveRun {
    int status = -1;
    std::vector<std::string> lines;
};

// The arguments go to the shell as they are, so a caller quotes what needs it and can pass an
// empty argument as ''. Running inside the folder lets the puzzles there be named without a path.
// Standard error is joined to the output file, so messages sent there are among the lines too.
SolveRun Solve(const scenario::Folder& folder, const std::string& arguments) {
    const std::string out = (folder.Path() / "out.txt").string();
    const std::string command = "cd '" + folder.Path().string() +
                                "' && '" CEREBRIX_BINARY_DIR "/cerebrix-solve' " + arguments +
                                " >'" + out + "' 2>&1";
    const int raw = std::system(command.c_str());
    SolveRun run;
    // A shell that did not exit normally gives -1, which no test expects.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

void WriteText(const scenario::Folder& folder, const std::string& name, const std::string& text) {
    folder.Write(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// A 75 x 50 description, wider and taller than any screen: a frame around a diagonal band.
std::string LargeDescription() {
    // With the band 10 to 13 cells right of the diagonal, row 1 is black in columns 0, 11 to 14
    // and 74, which gives the clue 1.4.1.
    auto black = [](int column, int row) {
        return row == 0 || row == 49 || column == 0 || column == 74 ||
               (column - row >= 10 && column - row < 14);
    };
    auto runs = [&](bool ofColumn, int index, int length) {
        std::string text;
        int run = 0;
        // One step past the end closes a run that touches the edge; there i < length fails first,
        // so black is not asked about a cell outside.
        for (int i = 0; i <= length; ++i) {
            if (i < length && (ofColumn ? black(index, i) : black(i, index))) {
                ++run;
            } else if (run > 0) {
                text += (text.empty() ? "" : ".") + std::to_string(run);
                run = 0;
            }
        }
        return text;
    };
    std::string description = "75x50:";
    for (int column = 0; column < 75; ++column) description += runs(true, column, 50) + "/";
    for (int row = 0; row < 50; ++row) description += runs(false, row, 75) + (row < 49 ? "/" : "");
    return description;
}

TEST(SolveTool, TellsEachFileAndSucceedsOnlyWhenAllAreUnique) {
    scenario::Folder folder;
    const std::string corpus = CEREBRIX_SOURCE_DIR "/tests/fuzz/corpus/";
    WriteText(folder, "large.txt", LargeDescription());
    // Two solutions: the rows take columns 0, 2 and 1, 3, or the other way round.
    WriteText(folder, "two.txt", "4x2:1/1/1/1/1.1/1.1\n");
    // The rows ask for four black cells, the columns for two.
    WriteText(folder, "none.non", "width 2\nheight 2\nrows\n2\n2\ncolumns\n1\n1\n");
    // Two clues, where 2 columns and 2 rows need four.
    WriteText(folder, "bad.txt", "2x2:1/1\n");

    const SolveRun unique = Solve(
        folder, "'" + corpus + "map/ten_by_four.map' '" + corpus + "game/small.sav' large.txt");
    EXPECT_EQ(unique.status, 0);
    ASSERT_EQ(unique.lines.size(), 3U);
    EXPECT_NE(unique.lines[0].find(": 10 x 4, one solution, line logic suffices, "),
              std::string::npos)
        << unique.lines[0];
    EXPECT_NE(unique.lines[2].find("large.txt: 75 x 50, one solution, line logic suffices, "),
              std::string::npos)
        << unique.lines[2];

    const SolveRun mixed = Solve(folder, "large.txt two.txt none.non bad.txt missing.map");
    EXPECT_EQ(mixed.status, 1);
    const std::vector<std::string> expected = {
        "large.txt: 75 x 50, one solution",
        "two.txt: 4 x 2, more than one solution, line logic does not suffice",
        "none.non: 2 x 2, no solution",
        "bad.txt: malformed puzzle file",
        "missing.map: cannot be opened",
    };
    ASSERT_EQ(mixed.lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // rfind from position 0 can match at the start alone, so this is a prefix test; whatever
        // follows on the line is left open.
        EXPECT_EQ(mixed.lines[i].rfind(expected[i], 0), 0U) << mixed.lines[i];
    }

    EXPECT_EQ(Solve(folder, "").status, 2);
}

// A 30 x 30 field of random cells whose search takes longer than the first way of branching
// is given alone, so both ways search it side by side.
TEST(SolveTool, DecidesWhatALongerSearchFinds) {
    constexpr int kSide = 30;
    std::mt19937 random(3);
    std::vector<int> cells(kSide * kSide);
    // The standard fixes the numbers mt19937 gives for a seed, so taking their lowest bit directly
    // makes the same field with each library; a distribution would not promise that.
    for (int& cell : cells) cell = static_cast<int>(random() & 1);
    auto runs = [&](bool ofColumn, int index) {
        std::string text;
        int run = 0;
        for (int i = 0; i <= kSide; ++i) {
            // Cells are stored row by row: cell 2 of column 5 is at 2 * 30 + 5 = 65, cell 2 of row
            // 5 at 5 * 30 + 2 = 152.
            if (i < kSide && cells[ofColumn ? i * kSide + index : index * kSide + i] != 0) {
                ++run;
            } else if (run > 0) {
                text += (text.empty() ? "" : ".") + std::to_string(run);
                run = 0;
            }
        }
        return text;
    };
    std::string description = "30x30:";
    for (int column = 0; column < kSide; ++column) description += runs(true, column) + "/";
    for (int row = 0; row < kSide; ++row) {
        description += runs(false, row) + (row < kSide - 1 ? "/" : "");
    }
    scenario::Folder folder;
    WriteText(folder, "random.txt", description + "\n");
    const SolveRun run = Solve(folder, "random.txt");
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.lines.size(), 1U);
    EXPECT_EQ(run.lines[0].rfind("random.txt: 30 x 30, more than one solution, line logic does "
                                 "not suffice, ",
                                 0),
              0U)
        << run.lines[0];
}

TEST(SolveTool, HelpVersionAndLimitAreOptionsNeverFileNames) {
    scenario::Folder folder;
    WriteText(folder, "one.txt", "1x1:1/1\n");
    // This file exists so that refusing --version.txt as an option cannot be mistaken for a file
    // that is missing.
    WriteText(folder, "--version.txt", "1x1:1/1\n");
    struct Case {
        std::string arguments;
        int status;
        std::string firstLine;  // what the first line begins with
    };
    // 18446744073709551615 is 2^64 - 1 and is accepted; one more is refused. The shell removes the
    // quotes, so '' arrives as an empty argument and ' 5' with its space.
    const Case cases[] = {
        {"--help", 0, "Usage: cerebrix-solve [--limit SECONDS] FILE..."},
        {"one.txt -h", 0, "Usage: cerebrix-solve"},
        {"--version", 0, "cerebrix-solve 0.55"},
        {"one.txt --version", 0, "cerebrix-solve 0.55"},
        {"--limit 3 one.txt", 0, "one.txt: 1 x 1, one solution"},
        {"--limit=0 one.txt", 0, "one.txt: 1 x 1, one solution"},
        {"one.txt --limit 9223372036", 0, "one.txt: 1 x 1, one solution"},
        {"--limit 18446744073709551615 one.txt", 0, "one.txt: 1 x 1, one solution"},
        {"-- --version.txt", 0, "--version.txt: 1 x 1, one solution"},
        {"--version.txt", 2, "Usage: cerebrix-solve"},
        // Refused with the usage text: empty, negative, not digits, too large to read, missing.
        {"--limit '' one.txt", 2, "Usage: cerebrix-solve"},
        {"--limit= one.txt", 2, "Usage: cerebrix-solve"},
        {"--limit -1 one.txt", 2, "Usage: cerebrix-solve"},
        {"--limit ' 5' one.txt", 2, "Usage: cerebrix-solve"},
        {"--limit 5s one.txt", 2, "Usage: cerebrix-solve"},
        {"--limit +5 one.txt", 2, "Usage: cerebrix-solve"},
        {"--limit 18446744073709551616 one.txt", 2, "Usage: cerebrix-solve"},
        {"one.txt --limit", 2, "Usage: cerebrix-solve"},
        {"--frobnicate one.txt", 2, "Usage: cerebrix-solve"},
    };
    for (const Case& c : cases) {
        const SolveRun run = Solve(folder, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        ASSERT_FALSE(run.lines.empty()) << c.arguments;
        EXPECT_EQ(run.lines[0].rfind(c.firstLine, 0), 0U) << c.arguments << ": " << run.lines[0];
    }
    // The usage names every option and exit status of the table the manual page is made from.
    const SolveRun help = Solve(folder, "--help");
    std::string text;
    for (const std::string& line : help.lines) text += line + "\n";
    for (const char* word : {"--limit SECONDS", "--help, -h", "--version", "Exit status:"}) {
        EXPECT_NE(text.find(word), std::string::npos) << word;
    }
}

}  // namespace
