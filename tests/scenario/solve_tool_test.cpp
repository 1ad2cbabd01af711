// cerebrix-solve: one line a file, and success only when every file has exactly one solution.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/scenario_run.h"

namespace {

struct SolveRun {
    int status = -1;
    std::vector<std::string> lines;
};

SolveRun Solve(const scenario::Folder& folder, const std::string& arguments) {
    const std::string out = (folder.Path() / "out.txt").string();
    const std::string command = "cd '" + folder.Path().string() +
                                "' && '" CEREBRIX_BINARY_DIR "/cerebrix-solve' " + arguments +
                                " >'" + out + "' 2>&1";
    const int raw = std::system(command.c_str());
    SolveRun run;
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
    auto black = [](int column, int row) {
        return row == 0 || row == 49 || column == 0 || column == 74 ||
               (column - row >= 10 && column - row < 14);
    };
    auto runs = [&](bool ofColumn, int index, int length) {
        std::string text;
        int run = 0;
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
    WriteText(folder, "two.txt", "4x2:1/1/1/1/1.1/1.1\n");
    WriteText(folder, "none.non", "width 2\nheight 2\nrows\n2\n2\ncolumns\n1\n1\n");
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
        EXPECT_EQ(mixed.lines[i].rfind(expected[i], 0), 0U) << mixed.lines[i];
    }

    EXPECT_EQ(Solve(folder, "").status, 2);
}

}  // namespace
