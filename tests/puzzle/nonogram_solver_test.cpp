// The solver: no, one or several solutions, whether line logic suffices, and giving up in time.
#include "puzzle/nonogram_solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Rows of '#' and '.'.
Picture Draw(const std::vector<std::string>& rows) {
    // The width comes from the first string alone, so the list must not be empty and every string
    // must be equally long. Otherwise the cells pushed below would not add up to columns times
    // rows.
    Picture picture{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows)
        for (char c : row) picture.cells.push_back(c == '#' ? 1 : 0);
    return picture;
}

// The tests below repeat their checks for both of these, because the way of branching may change
// the path of the search but not its answer. BranchChoice::Learning is tested in
// learning_search_test.cpp.
constexpr BranchChoice kBranchChoices[] = {BranchChoice::LeastSide, BranchChoice::BothSides};

TEST(Solver, TellsNoneOneOrSeveral) {
    struct Case {
        const char* name;
        NonogramClues clues;
        SolveOutcome outcome;
        // False for the cases without a solution too, where line logic ends in a contradiction
        // instead of a finished picture.
        bool lineLogic;
    };
    // Clues are written columns first, then rows. In "more black in rows than columns" the columns
    // ask for 1 black cell and the rows for 2. In "crossing lines disagree" the middle row must be
    // all black, yet the middle column has an empty clue.
    const Case cases[] = {
        {"diagonal pair", {2, 2, {{1}, {1}}, {{1}, {1}}}, SolveOutcome::Several, false},
        {"cross", CluesOfPicture(Draw({".#.", "###", ".#."})), SolveOutcome::Unique, true},
        {"all white", {3, 2, {{}, {}, {}}, {{}, {}}}, SolveOutcome::Unique, true},
        // A checkered pair of rows or its mirror.
        {"checkered rows", CluesOfPicture(Draw({"#.#.", ".#.#"})), SolveOutcome::Several, false},
        {"more black in rows than columns",
         {2, 2, {{1}, {}}, {{1}, {1}}},
         SolveOutcome::NoSolution,
         false},
        {"run longer than its line", {2, 1, {{1}, {1}}, {{3}}}, SolveOutcome::NoSolution, false},
        {"crossing lines disagree",
         {3, 3, {{3}, {}, {3}}, {{1, 1}, {3}, {1, 1}}},
         SolveOutcome::NoSolution,
         false},
    };
    for (const Case& c : cases) {
        for (const BranchChoice branch : kBranchChoices) {
            const SolveReport report = SolveNonogram(c.clues, 1000ms, SearchChoice{branch});
            EXPECT_EQ(report.outcome, c.outcome) << c.name;
            EXPECT_EQ(report.lineLogicSuffices, c.lineLogic) << c.name;
            // With several solutions the report still carries one of them, and that one must fit
            // the clues. Only NoSolution leaves no picture to compare.
            if (c.outcome != SolveOutcome::NoSolution) {
                EXPECT_TRUE(PictureMatchesClues(report.solution, c.clues)) << c.name;
            }
        }
        // The separate line logic check has to agree with the flag that the full solver reports.
        EXPECT_EQ(SolvableByLineLogic(c.clues), c.lineLogic) << c.name;
    }
}

// Every 4 x 4 picture, every way of branching: the solver's answer matches the number of
// pictures sharing its clues, and it tells the pictures line logic solves from those that need
// the search.
class SolverBranching : public testing::TestWithParam<BranchChoice> {};
// Runs the suite's tests once for each branching; GetParam() hands the current one to the test.
INSTANTIATE_TEST_SUITE_P(Solver, SolverBranching, testing::ValuesIn(kBranchChoices));

TEST_P(SolverBranching, AgreesWithCountingEvery4x4Picture) {
    // Maps a set of clues to the number of pictures that have it, which gives the true solution
    // count without using the solver.
    std::map<std::vector<ClueLine>, int> pictures;
    // Joining columns and rows in one list stays unambiguous because every picture here has
    // exactly four column clues in front.
    auto key = [](const NonogramClues& clues) {
        std::vector<ClueLine> all = clues.columnClues;
        all.insert(all.end(), clues.rowClues.begin(), clues.rowClues.end());
        return all;
    };
    // Bit i colours cell i, counted row by row, so bit 5 is the second cell of the second row. The
    // numbers 0 to 65535 thus give each 4 x 4 picture once.
    auto picture = [](int bits) {
        Picture p{4, 4, std::vector<uint8_t>(16)};
        for (int i = 0; i < 16; ++i) p.cells[i] = (bits >> i) & 1;
        return p;
    };
    // The tally has to be complete before the next loop, since a picture's partner with the same
    // clues may come at a much higher number.
    for (int bits = 0; bits < 1 << 16; ++bits) ++pictures[key(CluesOfPicture(picture(bits)))];
    bool searchedForAUniqueOne = false;
    for (int bits = 0; bits < 1 << 16; ++bits) {
        const Picture p = picture(bits);
        const NonogramClues clues = CluesOfPicture(p);
        const int count = pictures[key(clues)];
        const SolveReport report = SolveNonogram(clues, 1000ms, SearchChoice{GetParam()});
        // The count is at least 1, as the picture itself was tallied, so NoSolution is never a
        // right answer here.
        ASSERT_EQ(report.outcome, count == 1 ? SolveOutcome::Unique : SolveOutcome::Several)
            << bits;
        ASSERT_TRUE(PictureMatchesClues(report.solution, clues)) << bits;
        // Only a unique solution has to be the picture we started from; with several, the solver
        // may return another one with the same clues.
        if (count == 1) {
            ASSERT_EQ(report.solution.cells, p.cells) << bits;
        }
        // Line logic sets only cells that all placements share, so a field it completes cannot
        // have a second solution. The reverse does not hold, which the next check records.
        if (report.lineLogicSuffices) {
            ASSERT_EQ(count, 1) << bits;
        }
        if (count == 1 && !report.lineLogicSuffices) searchedForAUniqueOne = true;
    }
    // Without such a picture, the loop would pass while never testing a search that ends in a
    // unique answer.
    EXPECT_TRUE(searchedForAUniqueOne) << "no unique 4 x 4 picture needed the search";
}

TEST(Solver, GivesUpWhenTheTimeIsUp) {
    const NonogramClues diagonal{2, 2, {{1}, {1}}, {{1}, {1}}};
    // A clue of 1 in a line of two open cells settles neither cell, so line logic stalls at once
    // and the answer depends on a search that has no time left.
    const SolveReport report = SolveNonogram(diagonal, 0ms);
    EXPECT_EQ(report.outcome, SolveOutcome::GaveUp);
    EXPECT_FALSE(report.lineLogicSuffices);
}

TEST(Solver, GivesUpWhenTold) {
    const NonogramClues diagonal{2, 2, {{1}, {1}}, {{1}, {1}}};
    // Set before the solver starts, so the outcome does not depend on timing between threads.
    const std::atomic<bool> stop{true};
    for (const BranchChoice branch : kBranchChoices) {
        EXPECT_EQ(SolveNonogram(diagonal, 1000ms, SearchChoice{branch, &stop}).outcome,
                  SolveOutcome::GaveUp);
    }
    // Line logic alone needs no search, so there is nothing to stop.
    const NonogramClues cross = CluesOfPicture(Draw({".#.", "###", ".#."}));
    EXPECT_EQ(SolveNonogram(cross, 1000ms, SearchChoice{BranchChoice::LeastSide, &stop}).outcome,
              SolveOutcome::Unique);
}

TEST(Solver, SolvesFieldsLargerThanAnyScreen) {
    // 75 x 50: a frame, a diagonal band and a few blocks, all decided by line logic.
    Picture p{75, 50, std::vector<uint8_t>(75 * 50)};
    for (int row = 0; row < 50; ++row) {
        for (int column = 0; column < 75; ++column) {
            const bool frame = row == 0 || row == 49 || column == 0 || column == 74;
            // Four cells wide and moving one column right per row: row 5 has columns 15 to 18
            // black.
            const bool band = column - row >= 10 && column - row < 14;
            // Blocks are 4 wide and 3 high, repeating every 15 columns and 10 rows. The last
            // condition drops those at columns 0 and 15, so they start at columns 30, 45 and 60.
            const bool block = row % 10 < 3 && column % 15 < 4 && column > 20;
            p.cells[static_cast<size_t>(row) * 75 + column] = frame || band || block;
        }
    }
    const SolveReport report = SolveNonogram(CluesOfPicture(p), 5000ms);
    ASSERT_EQ(report.outcome, SolveOutcome::Unique);
    EXPECT_EQ(report.solution.cells, p.cells);
}

}  // namespace
