// The learning search against counting by hand: small fields with none, one or several
// solutions, from scratch and after line logic; and the bit-set fit test against the line solver.
#include "puzzle/learning_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <vector>

#include "puzzle/line_fit.h"
#include "puzzle/line_propagation.h"
#include "puzzle/line_solver.h"

namespace {

using namespace std::chrono_literals;

bool RowFits(const NonogramClues& clues, int row, const std::vector<uint8_t>& cells) {
    ClueLine runs;
    int16_t run = 0;
    for (int c = 0; c <= clues.columns; ++c) {
        if (c < clues.columns && cells[static_cast<size_t>(row) * clues.columns + c]) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs == clues.rowClues[row];
}

// Whether the first `rows` rows can still start columns that end as their clues say.
bool ColumnsMayFit(const NonogramClues& clues, int rows, const std::vector<uint8_t>& cells) {
    for (int c = 0; c < clues.columns; ++c) {
        const ClueLine& clue = clues.columnClues[c];
        size_t next = 0;
        int16_t run = 0;
        for (int r = 0; r < rows; ++r) {
            if (cells[static_cast<size_t>(r) * clues.columns + c]) {
                ++run;
                if (next >= clue.size() || run > clue[next]) return false;
            } else if (run > 0) {
                if (run != clue[next]) return false;
                ++next;
                run = 0;
            }
        }
        if (rows == clues.rows &&
            (run > 0 ? next + 1 != clue.size() || run != clue[next] : next != clue.size())) {
            return false;
        }
    }
    return true;
}

// Solutions counted up to two, every row tried in every colouring that fits its clue.
int CountByHand(const NonogramClues& clues, int row, std::vector<uint8_t>& cells) {
    if (row == clues.rows) return 1;
    int count = 0;
    for (int bits = 0; bits < 1 << clues.columns && count < 2; ++bits) {
        for (int c = 0; c < clues.columns; ++c) {
            cells[static_cast<size_t>(row) * clues.columns + c] = (bits >> c) & 1;
        }
        if (RowFits(clues, row, cells) && ColumnsMayFit(clues, row + 1, cells)) {
            count += CountByHand(clues, row + 1, cells);
        }
    }
    return std::min(count, 2);
}

// Random small pictures, and their clues with one row's clue taken from another picture, so
// that some have no solution: the search from open cells and SolveNonogram both count right.
TEST(LearningSearch, CountsAsCountingByHand) {
    std::mt19937 random(7);
    int seen[3] = {0, 0, 0};
    for (int trial = 0; trial < 400; ++trial) {
        const int columns = 3 + static_cast<int>(random() % 5);
        const int rows = 3 + static_cast<int>(random() % 5);
        auto draw = [&] {
            Picture p{columns, rows, std::vector<uint8_t>(static_cast<size_t>(columns) * rows)};
            for (uint8_t& cell : p.cells) cell = static_cast<uint8_t>(random() % 2);
            return p;
        };
        NonogramClues clues = CluesOfPicture(draw());
        if (trial % 2 == 1) clues.rowClues[random() % rows] = CluesOfPicture(draw()).rowClues[0];
        std::vector<uint8_t> cells(static_cast<size_t>(columns) * rows);
        const int expected = CountByHand(clues, 0, cells);
        ++seen[expected];

        const FieldCells open(cells.size(), kUnknownCell);
        const LearningCount count =
            CountByLearning(clues, open, std::chrono::steady_clock::now() + 10s);
        ASSERT_FALSE(count.gaveUp) << trial;
        ASSERT_EQ(count.solutions, expected) << trial;
        if (expected > 0) {
            Picture found{columns, rows, {}};
            for (CellOptions c : count.first) found.cells.push_back(c == kMayBeBlack ? 1 : 0);
            ASSERT_TRUE(PictureMatchesClues(found, clues)) << trial;
        }
        const SolveOutcome outcomes[] = {SolveOutcome::NoSolution, SolveOutcome::Unique,
                                         SolveOutcome::Several};
        const SolveReport report = SolveNonogram(clues, 10s);
        ASSERT_EQ(report.outcome, outcomes[expected]) << trial;
        if (expected > 0) {
            ASSERT_TRUE(PictureMatchesClues(report.solution, clues)) << trial;
        }
    }
    // The draw reaches every answer.
    EXPECT_GT(seen[0], 20);
    EXPECT_GT(seen[1], 20);
    EXPECT_GT(seen[2], 20);
}

// The search goes on from what line logic left: the diagonal pair has two solutions.
TEST(LearningSearch, StartsFromNarrowedCells) {
    const NonogramClues diagonal{2, 2, {{1}, {1}}, {{1}, {1}}};
    FieldCells cells(4, kUnknownCell);
    EXPECT_EQ(CountByLearning(diagonal, cells, std::chrono::steady_clock::now() + 1s).solutions, 2);
    cells[0] = kMayBeBlack;  // then only one is left
    const LearningCount count =
        CountByLearning(diagonal, cells, std::chrono::steady_clock::now() + 1s);
    EXPECT_EQ(count.solutions, 1);
    EXPECT_EQ(count.first, (FieldCells{kMayBeBlack, kMayBeWhite, kMayBeWhite, kMayBeBlack}));
}

TEST(LearningSearch, GivesUpWhenTold) {
    const NonogramClues diagonal{2, 2, {{1}, {1}}, {{1}, {1}}};
    const std::atomic<bool> stop{true};
    EXPECT_EQ(SolveNonogram(diagonal, 1000ms, SearchChoice{BranchChoice::Learning, &stop}).outcome,
              SolveOutcome::GaveUp);
    EXPECT_EQ(SolveNonogram(diagonal, 1000ms, SearchChoice{BranchChoice::Learning}).outcome,
              SolveOutcome::Several);
}

// On random lines of every length the bit sets hold, one word or two, with random known cells
// and clues of their own or of another line: it fits exactly when the line solver finds a way.
TEST(LineFit, AgreesWithTheLineSolver) {
    std::mt19937 random(11);
    LineSolver solver;
    LineFit fit;
    int fitting = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const int n = 1 + static_cast<int>(random() % LineFit::Longest());
        std::vector<CellOptions> picture(n), cells(n);
        ClueLine clue;
        int16_t run = 0;
        for (int i = 0; i <= n; ++i) {
            const bool black = i < n && random() % 3 != 0;
            if (i < n) picture[i] = black ? kMayBeBlack : kMayBeWhite;
            if (black) {
                ++run;
            } else if (run > 0) {
                clue.push_back(run);
                run = 0;
            }
        }
        if (trial % 3 == 0 && !clue.empty()) clue[random() % clue.size()] += 1;
        for (int i = 0; i < n; ++i) {
            // Mostly the picture's colour or open, now and then the other colour.
            const unsigned r = random() % 64;
            cells[i] = r < 24 ? picture[i] : r == 24 ? picture[i] ^ kUnknownCell : kUnknownCell;
        }
        ASSERT_TRUE(fit.Load(clue, cells));
        std::vector<CellOptions> copy = cells;
        const bool fits = solver.SolveByTable(clue, copy);
        ASSERT_EQ(fit.Fits(), fits) << trial;
        fitting += fits ? 1 : 0;
    }
    EXPECT_GT(fitting, 2000);
    EXPECT_LT(fitting, 18000);
    std::vector<CellOptions> tooLong(LineFit::Longest() + 1, kUnknownCell);
    EXPECT_FALSE(fit.Load({1}, tooLong));
}

}  // namespace
