// The screen-fit rule of the field layout.
#include "game/field_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FieldFitsScreen, LargestSizesPerScreen) {
    struct Case {
        int width, height, columns, rows;
    };
    // Each size is the limit in both directions: on 640x480, 20x20 fits while 21x20 and 20x21 do
    // not. A change to the layout's measurements moves these numbers.
    const Case cases[] = {
        {320, 200, 9, 8},   {640, 350, 20, 14},  {640, 400, 20, 16},   {640, 480, 20, 20},
        {800, 600, 26, 25}, {1024, 768, 34, 32}, {1280, 1024, 42, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_TRUE(FieldFitsScreen(c.columns, c.rows, c.width, c.height));
        EXPECT_TRUE(FieldFitsScreen(1, 1, c.width, c.height));
        EXPECT_FALSE(FieldFitsScreen(c.columns + 1, c.rows, c.width, c.height));
        EXPECT_FALSE(FieldFitsScreen(c.columns, c.rows + 1, c.width, c.height));
    }
    // A zero dimension is refused on even the largest screen here, so fitting also means having at
    // least one cell each way.
    EXPECT_FALSE(FieldFitsScreen(10, 0, 1280, 1024));
    EXPECT_FALSE(FieldFitsScreen(0, 10, 1280, 1024));
    EXPECT_FALSE(FieldFitsScreen(255, 255, 1280, 1024));
}

}  // namespace
