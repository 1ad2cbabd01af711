// nAnimDecor: the strip, the dot's path and its colours.
#include "ui/anim_decor.h"

#include <gtest/gtest.h>

#include "graphics/graph.h"
#include "input/test_screen.h"
#include "platform/headless/headless.h"

namespace {

// Each test opens a fresh screen, drives an nAnimDecor through Start and Poll, and compares the
// screen with its public fields. Start paints the strip, and each Poll then moves the dot one
// column on.
class AnimDecorTest : public ::testing::Test {
  protected:
    void SetUp() override { test_screen::Open(); }
    void TearDown() override { closegraph(); }
};

TEST_F(AnimDecorTest, PollBeforeStartDrawsNothing) {
    nAnimDecor decor(3);
    EXPECT_EQ(decor.active, 0);
    decor.Poll();
    EXPECT_EQ(test_screen::Mismatches(0, 0, 110, 110, [](int, int, uint8_t v) { return v != 0; }),
              "");
}

TEST_F(AnimDecorTest, DotRunsAlongTheMiddleRowAndWraps) {
    nAnimDecor decor(3);
    decor.Start(10, 20, 12, 25);
    // The middle row is (20 + 25) / 2, rounded down to 22.
    EXPECT_EQ(decor.y, 22);
    EXPECT_GE(decor.dotColor, 9);
    EXPECT_LE(decor.dotColor, 15);
    // The area reaches two pixels beyond the strip on each side, so paint spilling over its edges
    // is caught.
    EXPECT_EQ(test_screen::Mismatches(8, 18, 14, 27,
                                      [](int x, int y, uint8_t v) {
                                          const bool strip =
                                              x >= 10 && x <= 12 && y >= 20 && y <= 25;
                                          return v != (strip ? 3 : 0);
                                      }),
              "");

    // The strip has columns 10 to 12. The first Poll already shows 11, and the seven steps pass
    // the right end twice.
    for (int column : {11, 12, 10, 11, 12, 10, 11}) {
        SCOPED_TRACE(column);
        decor.Poll();
        EXPECT_EQ(decor.x, column);
        EXPECT_GE(decor.dotColor, 9);
        EXPECT_LE(decor.dotColor, 108);
        // Every other pixel must be 3 again, so this also proves that the previous dot was erased.
        EXPECT_EQ(test_screen::Mismatches(10, 20, 12, 25,
                                          [&](int x, int y, uint8_t v) {
                                              const bool dot = x == column && y == 22;
                                              return v != (dot ? decor.dotColor : 3);
                                          }),
                  "");
    }
}

}  // namespace
