// Fair pictures at the corners of the sizes and percentages: unique by line logic alone, and
// the black count within 1 % of the cells of the aim.
#include "puzzle/fair_picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <random>

namespace {

using namespace std::chrono_literals;

Picture Drawn(int columns, int rows, int percent, std::mt19937& random) {
    Picture picture{columns, rows, std::vector<uint8_t>(static_cast<size_t>(columns) * rows)};
    for (uint8_t& cell : picture.cells) cell = static_cast<int>(random() % 100) < percent ? 1 : 0;
    return picture;
}

TEST(FairPicture, BlackCountRangeIsOnePercentOfTheCells) {
    const struct {
        int cells, percent, low, high;
    } cases[] = {
        {1600, 50, 784, 816}, {1806, 1, 0, 36}, {1806, 99, 1770, 1806},
        {1, 50, 0, 1},        {1, 1, 0, 0},     {100, 65, 64, 66},
        {4, 50, 2, 2},        {3, 50, 1, 2},    {10, 99, 10, 10},
    };
    for (const auto& c : cases) {
        const BlackCountRange range = FairBlackCount(c.cells, c.percent);
        EXPECT_EQ(range.low, c.low) << c.cells << " " << c.percent;
        EXPECT_EQ(range.high, c.high) << c.cells << " " << c.percent;
    }
}

TEST(FairPicture, CornersOfSizesAndPercentages) {
    const int sides[][2] = {{1, 1}, {1, 43}, {42, 1}, {2, 2}, {5, 5}, {20, 20}, {42, 43}};
    const int percents[] = {1, 2, 10, 50, 90, 98, 99};
    std::mt19937 random(2026);
    for (const auto& side : sides) {
        for (int percent : percents) {
            for (int round = 0; round < 3; ++round) {
                Picture picture = Drawn(side[0], side[1], percent, random);
                const BlackCountRange range = FairBlackCount(side[0] * side[1], percent);
                // A bound far past the game's, so a loaded machine cannot fail it.
                const auto deadline = std::chrono::steady_clock::now() + 5s;
                const FairRepair repair = MakePictureFair(picture, range, random, deadline);
                const auto where = ::testing::Message()
                                   << side[0] << "x" << side[1] << " " << percent << "%";
                ASSERT_TRUE(repair.fair) << where;
                EXPECT_TRUE(SolvableByLineLogic(CluesOfPicture(picture))) << where;
                const int black = std::accumulate(picture.cells.begin(), picture.cells.end(), 0);
                EXPECT_GE(black, range.low) << where;
                EXPECT_LE(black, range.high) << where;
            }
        }
    }
}

// With the time passed before it starts, line logic runs once and the stalled picture is not
// called fair.
TEST(FairPicture, StopsAtTheDeadline) {
    std::mt19937 random(7);
    Picture picture = Drawn(40, 40, 50, random);
    const FairRepair repair = MakePictureFair(picture, FairBlackCount(1600, 50), random,
                                              std::chrono::steady_clock::now());
    EXPECT_FALSE(repair.fair);
    EXPECT_EQ(repair.rounds, 1);
}

}  // namespace
