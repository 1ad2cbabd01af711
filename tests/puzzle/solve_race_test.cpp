// The race of the ways of branching: the same answers as one search, the limit kept.
#include "puzzle/solve_race.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <vector>

namespace {

using namespace std::chrono_literals;

Picture RandomPicture(unsigned seed, int side) {
    std::mt19937 random(seed);
    Picture picture{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side)};
    for (uint8_t& cell : picture.cells) cell = static_cast<uint8_t>(random() & 1);
    return picture;
}

// Fields the first search alone decides and fields it leaves to the race (seed 3 at 30 x 30
// needs about 0.1 s): the race tells the same as one search with time enough.
TEST(SolveRace, TellsWhatOneSearchTells) {
    const NonogramClues cases[] = {
        {2, 2, {{1}, {1}}, {{1}, {1}}},       {2, 2, {{1}, {}}, {{1}, {1}}},
        CluesOfPicture(RandomPicture(1, 12)), CluesOfPicture(RandomPicture(3, 30)),
        CluesOfPicture(RandomPicture(7, 34)),
    };
    for (const NonogramClues& clues : cases) {
        const SolveReport alone = SolveNonogram(clues, 60s);
        const SolveReport raced = SolveNonogramRacing(clues, 60s);
        ASSERT_NE(alone.outcome, SolveOutcome::GaveUp);
        EXPECT_EQ(raced.outcome, alone.outcome) << clues.columns;
        EXPECT_EQ(raced.lineLogicSuffices, alone.lineLogicSuffices) << clues.columns;
        if (raced.outcome != SolveOutcome::NoSolution) {
            EXPECT_TRUE(PictureMatchesClues(raced.solution, clues)) << clues.columns;
        }
    }
}

TEST(SolveRace, GivesUpAtTheLimit) {
    const NonogramClues diagonal{2, 2, {{1}, {1}}, {{1}, {1}}};
    EXPECT_EQ(SolveNonogramRacing(diagonal, 0ms).outcome, SolveOutcome::GaveUp);
    // Past the first search's share of the time every racer stops at the limit, unless one
    // decides first.
    const NonogramClues hard = CluesOfPicture(RandomPicture(3, 30));
    const auto start = std::chrono::steady_clock::now();
    const SolveOutcome outcome = SolveNonogramRacing(hard, 70ms).outcome;
    EXPECT_TRUE(outcome == SolveOutcome::GaveUp || outcome == SolveOutcome::Several);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

}  // namespace
