// oBorder: growth by Set, reads in and out of range, resizing.
#include "input/border.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

TEST(Border, SetOnEmptyListGrowsIt) {
    oBorder list;
    EXPECT_FALSE(list.HasItems());
    EXPECT_EQ(list.Items(), nullptr);
    ASSERT_TRUE(list.Set(0, 10, 20, 30, 40));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetLeft(0), 10);
    EXPECT_EQ(list.GetTop(0), 20);
    EXPECT_EQ(list.GetRight(0), 30);
    EXPECT_EQ(list.GetBottom(0), 40);
    int16_t l = 0, t = 0, r = 0, b = 0;
    list.Get(0, &l, &t, &r, &b);
    EXPECT_EQ((std::array{l, t, r, b}), (std::array<int16_t, 4>{10, 20, 30, 40}));
    EXPECT_EQ(list.Items()[0].bottom, 40);
}

// Set reaches index 3 in one call, so indexes 0 to 3 all exist afterwards and the count is 3 + 1 =
// 4. Index 1 then lies inside the list and is only overwritten.
TEST(Border, SetBeyondTheEndGrowsToReachIt) {
    oBorder list;
    ASSERT_TRUE(list.Set(3, 1, 2, 3, 4));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetRight(3), 3);
    // Refilling an index keeps the count.
    ASSERT_TRUE(list.Set(1, 5, 6, 7, 8));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetTop(1), 6);
}

TEST(Border, OutOfRangeReadsGiveZeroAndWritesAreRefused) {
    oBorder list;
    list.Set(0, 1, 1, 9, 9);
    list.Set(1, 2, 2, 8, 8);
    // With two entries the valid indexes are 0 and 1, so 2 is the first one past the end.
    for (int16_t i : {int16_t{-1}, int16_t{2}, int16_t{5}}) {
        EXPECT_EQ(list.GetLeft(i), 0) << i;
        EXPECT_EQ(list.GetTop(i), 0) << i;
        EXPECT_EQ(list.GetRight(i), 0) << i;
        EXPECT_EQ(list.GetBottom(i), 0) << i;
        // 77 matches no stored side. It shows that Get leaves its outputs alone for a bad index,
        // where the single getters return 0.
        int16_t l = 77, t = 77, r = 77, b = 77;
        list.Get(i, &l, &t, &r, &b);
        EXPECT_EQ((std::array{l, t, r, b}), (std::array<int16_t, 4>{77, 77, 77, 77})) << i;
    }
    EXPECT_FALSE(list.Set(-1, 0, 0, 0, 0));
    EXPECT_EQ(list.Count(), 2);
    // The last index cannot be reached: the growth fails and the list stays as it was.
    EXPECT_FALSE(list.Set(INT16_MAX, 0, 0, 0, 0));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetRight(1), 8);
}

TEST(Border, ResizeKeepsThePrefixAndZeroEmpties) {
    oBorder list;
    // Entry i has right side i + 10, so entry 1 must still read 11 after the cut to two, and index
    // 2 must read 0, not 12.
    for (int16_t i = 0; i < 5; ++i) list.Set(i, i, i, i + 10, i + 10);
    list.Resize(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetRight(1), 11);
    EXPECT_EQ(list.GetRight(2), 0);
    // A negative size acts as zero, both here and in the constructor.
    list.Resize(-3);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.HasItems());
    oBorder negative(-4);
    EXPECT_EQ(negative.Count(), 0);
    oBorder sized(3);
    EXPECT_EQ(sized.Count(), 3);
}
