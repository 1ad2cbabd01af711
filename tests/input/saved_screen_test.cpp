// SavedScreen: what is saved comes back once, where it was taken; a discarded save never does.
#include "input/saved_screen.h"

#include <gtest/gtest.h>

#include "graphics/graph.h"
#include "input/test_screen.h"

namespace {

class SavedScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test_screen::Open();
        test_screen::PaintPattern(0, 0, 60, 60);
    }

    // Colour 250 lies outside the pattern's range of 1 to 200, so a covered pixel can't be
    // mistaken for a restored one.
    static void Cover() {
        setfillstyle(kSolidFill, 250);
        bar(0, 0, 60, 60);
    }
};

TEST_F(SavedScreenTest, RestorePutsThePixelsBackOnceAndFreesThem) {
    SavedScreen saved;
    ASSERT_TRUE(saved.Save(Rect{10, 20, 40, 50}));
    // Both edges belong to the area: 10 to 40 and 20 to 50 are 31 pixels each. At one byte a pixel
    // and 4 bytes more, that makes 965.
    EXPECT_EQ(saved.Bytes(), 31u * 31u + 4u);
    Cover();
    saved.Restore();
    EXPECT_FALSE(saved.IsSaved());
    EXPECT_EQ(test_screen::PatternMismatches(10, 20, 40, 50), "");
    EXPECT_EQ(test_screen::Mismatches(0, 0, 60, 19, [](int, int, uint8_t v) { return v != 250; }),
              "");

    Cover();
    saved.Restore();  // nothing saved any more
    EXPECT_EQ(test_screen::Mismatches(0, 0, 60, 60, [](int, int, uint8_t v) { return v != 250; }),
              "");
}

TEST_F(SavedScreenTest, DiscardAndANewSaveForgetTheOldPixels) {
    SavedScreen saved;
    ASSERT_TRUE(saved.Save(Rect{0, 0, 30, 30}));
    saved.Discard();
    Cover();
    saved.Restore();
    EXPECT_EQ(headless::PixelAt(5, 5), 250);

    // Cover has painted over the pattern, so it is drawn again before the next saves.
    test_screen::PaintPattern(0, 0, 60, 60);
    ASSERT_TRUE(saved.Save(Rect{0, 0, 9, 9}));
    ASSERT_TRUE(saved.Save(Rect{20, 20, 29, 29}));
    Cover();
    saved.Restore();
    // The second Save replaced the first, so (5, 5) stays covered.
    EXPECT_EQ(headless::PixelAt(5, 5), 250);
    EXPECT_EQ(test_screen::PatternMismatches(20, 20, 29, 29), "");
}

}  // namespace
