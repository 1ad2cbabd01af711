// The resource start-up: cursor ids, shapes, icons, fonts and every picture's data.
#include "input/resource_startup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/builtin_data.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/mouse.h"
#include "input/test_screen.h"

namespace {

// The program's mouse object as it is before the start-up: no shapes.
void EmptyTheMouse() {
    // The mouse object is global and may already hold shapes. Ids follow the order of adding, so
    // the start-up yields 0 to 8 only from an empty list.
    mouse.shapes.clear();
    mouse.ids.clear();
    mouse.hotX.clear();
    mouse.hotY.clear();
    mouse.shapeCount = 0;
    mouse.current = 0;
    mouse.active = false;
}

TEST(ResourceStartup, FillsShapesIconsFontsAndPictures) {
    test_screen::Open();
    EmptyTheMouse();
    mouse.present = true;  // the driver check at static construction ran on an earlier machine
    // Both fonts must start unregistered, or the checks after the start-up would prove nothing.
    EXPECT_FALSE(graphState.fonts[1].registered);
    EXPECT_FALSE(graphState.fonts[2].registered);

    ResourceStartup();

    for (int id = 0; id < 9; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(cursorIds[id], id);
        EXPECT_TRUE(
            std::equal(mouse.shapes[id].begin(), mouse.shapes[id].end(), CursorShapeData(id)));
        // Shapes from kCursorMagnifier on point with (6, 6), the earlier ones with their top left
        // corner.
        const int16_t hot = id >= kCursorMagnifier ? 6 : 0;
        EXPECT_EQ(mouse.hotX[id], hot);
        EXPECT_EQ(mouse.hotY[id], hot);
    }
    for (int n = 0; n < 5; ++n) {
        EXPECT_TRUE(std::equal(messageIcons[n], messageIcons[n] + 128, IconShapeData(n))) << n;
    }
    EXPECT_TRUE(mouse.active);
    EXPECT_EQ(mouse.maxX, 640);
    EXPECT_EQ(mouse.maxY, 480);
    EXPECT_TRUE(graphState.fonts[1].registered);
    EXPECT_TRUE(graphState.fonts[2].registered);
    EXPECT_EQ(graphState.fonts[1].rows, 24);

    for (int number = 1; number <= kBuiltinPictureCount; ++number) {
        SCOPED_TRACE(number);
        const uint8_t* data = PictureData(number);
        const mBitmap& picture = Picture(number);
        // The data begins with width and height, so these are asserted before the loops use them
        // as bounds for the picture.
        ASSERT_EQ(picture.GetWidth(), data[0]);
        ASSERT_EQ(picture.GetHeight(), data[1]);
        bool same = true;
        for (int r = 0; r < data[1]; ++r) {
            for (int c = 0; c < data[0]; ++c) {
                // The data runs row by row after its two size bytes, but the picture is indexed by
                // column first. At width 10, column 3 of row 2 is data[2 + 20 + 3] = data[25].
                same = same && picture.columns[c][r] == data[2 + r * data[0] + c];
            }
        }
        EXPECT_TRUE(same);
    }
    closegraph();
}

}  // namespace
