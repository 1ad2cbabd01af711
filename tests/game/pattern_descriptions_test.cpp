// Puzzles of the peer collection's generator: every one has exactly one solution with its clues.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/nonogram_solver.h"
#include "game/puzzle_text_files.h"

namespace {

using namespace std::chrono_literals;

// Puzzle descriptions, one to a line, are read into clues and solved, and each must turn out to
// have exactly one solution. They come from two sources: the installed generator, run afresh by
// the test, and a text file kept with the tests. Both go through the same line reader and the same
// check. Without the generator the first test is skipped, while the kept file has to be there.
constexpr const char* kGenerator = "/usr/games/sgt-pattern";

// A line counts once its newline arrives: empty lines are dropped, and so is an unfinished last
// one. The stream stays open, because a pipe and a file are closed differently by the callers.
std::vector<std::string> Lines(std::FILE* in) {
    std::vector<std::string> lines;
    std::string line;
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
        if (c != '\n') {
            line += static_cast<char>(c);
        } else if (!line.empty()) {
            lines.push_back(line);
            line.clear();
        }
    }
    return lines;
}

// 200 fresh descriptions, 5 x 5 to 30 x 30 (some not square), or none without the generator.
std::vector<std::string> Generated() {
    if (!std::filesystem::exists(kGenerator)) return {};
    // The counts add up to 4 * 30 + 2 * 25 + 3 * 10 = 200, the total the test asserts; change them
    // together.
    const std::pair<const char*, int> sizes[] = {{"5x5", 30},   {"10x10", 30}, {"15x15", 30},
                                                 {"20x20", 30}, {"25x25", 25}, {"30x30", 25},
                                                 {"30x5", 10},  {"7x23", 10},  {"18x27", 10}};
    std::vector<std::string> all;
    for (const auto& [size, count] : sizes) {
        const std::string command = std::string(kGenerator) + " --generate " +
                                    std::to_string(count) + " " + size + " 2>/dev/null";
        std::FILE* pipe = popen(command.c_str(), "r");
        // A size whose pipe fails to open is passed over and leaves the total short of 200.
        if (!pipe) continue;
        const std::vector<std::string> lines = Lines(pipe);
        pclose(pipe);
        all.insert(all.end(), lines.begin(), lines.end());
    }
    return all;
}

std::vector<std::string> Fixtures() {
    std::FILE* in =
        std::fopen(CEREBRIX_SOURCE_DIR "/tests/game/data/pattern_descriptions.txt", "r");
    if (!in) return {};
    std::vector<std::string> lines = Lines(in);
    std::fclose(in);
    return lines;
}

void ExpectEachSolvedOnce(const std::vector<std::string>& descriptions) {
    for (const std::string& description : descriptions) {
        const TextPuzzleRead read = ReadDescriptionText(description);
        // This leaves the function at the first unreadable description, since the puzzle is
        // dereferenced next; the later checks only record a failure and go on.
        ASSERT_TRUE(read.puzzle) << description;
        const SolveReport report = SolveNonogram(read.puzzle->clues, 10s);
        EXPECT_EQ(report.outcome, SolveOutcome::Unique) << description;
        // The picture is checked against the clues separately, so the solver's own verdict is not
        // the only evidence.
        EXPECT_TRUE(PictureMatchesClues(report.solution, read.puzzle->clues)) << description;
    }
}

TEST(PatternDescriptions, GeneratedOnesHaveExactlyOneSolution) {
    const std::vector<std::string> descriptions = Generated();
    if (descriptions.empty()) GTEST_SKIP() << kGenerator << " is not installed";
    ASSERT_EQ(descriptions.size(), 200U);
    ExpectEachSolvedOnce(descriptions);
}

TEST(PatternDescriptions, KeptOnesHaveExactlyOneSolution) {
    const std::vector<std::string> descriptions = Fixtures();
    ASSERT_FALSE(descriptions.empty());
    ExpectEachSolvedOnce(descriptions);
}

}  // namespace
