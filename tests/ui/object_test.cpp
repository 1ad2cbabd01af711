// The element classes: defaults, mStatic and mImage rectangles, the element list.
#include "ui/object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "graphics/bitmap.h"
#include "graphics/graph.h"
#include "input/test_screen.h"
#include "platform/headless/headless.h"

namespace {

// Checks the values that elements start with, how mStatic and mImage work out their rectangles,
// and how the element list stores pointers. The drawing tests open a screen around each test and
// read pixels back, while the others only look at fields. mStatic fits its rectangle while
// drawing, but mImage does it in Prepare, which therefore comes before Draw.
TEST(Object, ConstructedDefaults) {
    const mObject o;
    EXPECT_EQ((std::array{o.left, o.top, o.right, o.bottom}),
              (std::array<int16_t, 4>{10, 10, 100, 100}));
    EXPECT_EQ(o.focusable, 1);
    EXPECT_EQ(o.focused | o.acceptRequest | o.cancelRequest, 0);
    const mStatic s;
    EXPECT_EQ(s.focusable, 0);
    EXPECT_EQ(s.text, nullptr);
    EXPECT_EQ(s.font, 0);
    EXPECT_EQ(s.size, 1);
    EXPECT_EQ(s.textColor, 16);
    const mImage i(nullptr);
    EXPECT_EQ(i.focusable, 0);
}

class ObjectDrawTest : public ::testing::Test {
  protected:
    void SetUp() override { test_screen::Open(); }
    void TearDown() override { closegraph(); }
};

TEST_F(ObjectDrawTest, StaticFollowsItsTextAndKeepsItsRectangleWithoutText) {
    mStatic s;
    s.left = 40;
    s.top = 50;
    s.right = 77;
    s.Draw();
    EXPECT_EQ(s.right, 77);
    EXPECT_EQ(s.bottom, 100);

    s.text = "Current password:";
    s.textColor = 14;
    s.Draw();
    // 17 characters of 8 pixels make 136, and one text row is 8 high.
    EXPECT_EQ(s.right, 40 + 136);
    EXPECT_EQ(s.bottom, 50 + 8);
    int lit = 0;
    // The callback returns true for a wrong pixel. The scanned area reaches beyond the text on all
    // sides, so a lit pixel outside x 40 to 175 or y 50 to 57 is caught, as is one of another
    // colour.
    const std::string outside =
        test_screen::Mismatches(30, 40, 200, 70, [&](int x, int y, uint8_t v) {
            if (v == 0) return false;
            ++lit;
            return v != 14 || x < 40 || x >= 176 || y < 50 || y >= 58;
        });
    EXPECT_EQ(outside, "");
    // A blank screen would pass the check above, so some text must really have been drawn.
    EXPECT_GT(lit, 50);
}

TEST_F(ObjectDrawTest, ImageFitsItsRectangleToThePictureAndDrawsIt) {
    mBitmap picture(16, 16);
    for (auto& column : picture.columns) std::fill(column.begin(), column.end(), 33);
    // Columns come first: this is x 5, y 7 of the picture, which lands on (25, 37).
    picture.columns[5][7] = 0;  // transparent
    mImage image(&picture);
    image.left = 20;
    image.top = 30;
    image.Prepare();
    EXPECT_EQ((std::array{image.left, image.top, image.right, image.bottom}),
              (std::array<int16_t, 4>{20, 30, 36, 46}));
    // This mark must survive Draw, which shows that pixels of value 0 are skipped.
    putpixel(25, 37, 99);
    image.Draw();
    EXPECT_EQ(headless::PixelAt(20, 30), 33);
    EXPECT_EQ(headless::PixelAt(35, 45), 33);
    EXPECT_EQ(headless::PixelAt(25, 37), 99);
    // Right and bottom lie one past the picture: its last pixel is (35, 45).
    EXPECT_EQ(headless::PixelAt(36, 46), 0);

    mImage empty(nullptr);
    empty.Prepare();
    empty.Draw();
    EXPECT_EQ(empty.right, 100);
}

TEST(ObjectList, AddSkipsNullAndKeepsDuplicates) {
    mStatic a;
    mObject b;
    {
        mObjectList list;
        EXPECT_EQ(list.Count(), 0);
        list.Add(&a);
        list.Add(nullptr);
        list.Add(&b);
        list.Add(&a);
        // Stops the test on a wrong count, since the lines below index up to 2.
        ASSERT_EQ(list.Count(), 3);
        EXPECT_EQ(list[0], &a);
        EXPECT_EQ(list[1], &b);
        EXPECT_EQ(list[2], &a);
    }
    // The list never owned its elements: they are still usable here.
    a.left = 1;
    EXPECT_EQ(a.left, 1);
}

}  // namespace
