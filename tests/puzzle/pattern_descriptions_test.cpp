// Puzzles of the peer collection's generator: every one has exactly one solution with its clues.
#include "support/pattern_descriptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "puzzle/nonogram_solver.h"
#include "puzzle/puzzle_text_files.h"

namespace {

using namespace std::chrono_literals;

// 200 fresh descriptions, 5 x 5 to 30 x 30 (some not square), or none without the generator.
std::vector<std::string> Generated() {
    // The counts add up to 200, the number the test below expects; change both together.
    const std::pair<const char*, int> sizes[] = {{"5x5", 30},   {"10x10", 30}, {"15x15", 30},
                                                 {"20x20", 30}, {"25x25", 25}, {"30x30", 25},
                                                 {"30x5", 10},  {"7x23", 10},  {"18x27", 10}};
    std::vector<std::string> all;
    for (const auto& [size, count] : sizes) {
        // A call that yields nothing adds nothing, so the list stays empty if no size produces any
        // lines.
        const std::vector<std::string> lines = support::GeneratePatterns(count, size);
        all.insert(all.end(), lines.begin(), lines.end());
    }
    return all;
}

void ExpectEachSolvedOnce(const std::vector<std::string>& descriptions) {
    for (const std::string& description : descriptions) {
        const TextPuzzleRead read = ReadDescriptionText(description);
        // A failed ASSERT leaves this helper, so the puzzle is never dereferenced when the text
        // could not be read. The EXPECT checks below let the remaining descriptions run after a
        // wrong answer.
        ASSERT_TRUE(read.puzzle) << description;
        const SolveReport report = SolveNonogram(read.puzzle->clues, 10s);
        EXPECT_EQ(report.outcome, SolveOutcome::Unique) << description;
        EXPECT_TRUE(PictureMatchesClues(report.solution, read.puzzle->clues)) << description;
    }
}

TEST(PatternDescriptions, GeneratedOnesHaveExactlyOneSolution) {
    const std::vector<std::string> descriptions = Generated();
    // No descriptions at all means a skipped test, while a partial set gets past this line and
    // fails on the size check.
    if (descriptions.empty()) GTEST_SKIP() << support::kPatternGenerator << " is not installed";
    ASSERT_EQ(descriptions.size(), 200U);
    ExpectEachSolvedOnce(descriptions);
}

TEST(PatternDescriptions, KeptOnesHaveExactlyOneSolution) {
    const std::vector<std::string> descriptions = support::KeptPatterns();
    // An empty list would make the loop in ExpectEachSolvedOnce pass without solving anything.
    ASSERT_FALSE(descriptions.empty());
    ExpectEachSolvedOnce(descriptions);
}

}  // namespace
