// The game's icon: the results screen's brain on a transparent square, at every size asked.
#include "graphics/app_icon.h"

#include <gtest/gtest.h>

#include <set>

#include "graphics/builtin_data.h"
#include "graphics/pictures.h"
#include "platform/platform.h"

namespace {

// Byte 0 of the picture data is the width, byte 1 the height, and palette indices follow row by
// row. Asking for an icon as wide as the picture makes the scale one to one, so each icon pixel
// can be compared with a known picture pixel.
TEST(AppIcon, AtThePicturesOwnWidthEveryPixelIsThePicturesColourOrTransparent) {
    const uint8_t* picture = PictureData(kPictureResults);
    const int width = picture[0], height = picture[1];
    ASSERT_GT(width, height);  // centred top to bottom
    // The division rounds down, so an odd spare row goes below the picture: a 10 x 7 picture would
    // start at row 1 and leave two clear rows under it.
    const int top = (width - height) / 2;
    const std::vector<uint8_t> icon = AppIconRgba(width);
    ASSERT_EQ(icon.size(), static_cast<size_t>(width) * width * 4);
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &icon[(static_cast<size_t>(y) * width + x) * 4];
            const bool inside = y >= top && y < top + height;
            // Rows above and below the picture count as index 0, so the padding and the picture's
            // own transparent pixels share one check.
            const uint8_t index = inside ? picture[2 + (y - top) * width + x] : 0;
            if (index == 0) {
                ASSERT_EQ(p[3], 0) << x << "," << y;
                continue;
            }
            const platform::Rgb c = platform::Vga256Palette()[index];
            ASSERT_EQ(p[0], c.r) << x << "," << y;
            ASSERT_EQ(p[1], c.g);
            ASSERT_EQ(p[2], c.b);
            ASSERT_EQ(p[3], 255);
        }
    }
}

TEST(AppIcon, ScalesToEverySizeWithTheBrainInTheMiddleAndClearCorners) {
    const uint8_t* picture = PictureData(kPictureResults);
    // The colours are packed as 0xRRGGBB to make the lookup below a single comparison. Alpha is
    // left out and checked on its own.
    std::set<uint32_t> colours;  // of the picture's own indices
    for (int i = 0; i < picture[0] * picture[1]; ++i) {
        const platform::Rgb c = platform::Vga256Palette()[picture[2 + i]];
        colours.insert((uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> icon = AppIconRgba(size);
        ASSERT_EQ(icon.size(), static_cast<size_t>(size) * size * 4);
        auto at = [&](int x, int y) { return &icon[(static_cast<size_t>(y) * size + x) * 4]; };
        for (const auto& [x, y] :
             {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(at(x, y)[3], 0);
        const uint8_t* m = at(size / 2, size / 2);
        EXPECT_EQ(m[3], 255);
        // The middle pixel must have a colour the picture itself uses, so a scaler that blends
        // neighbouring pixels into new colours would fail here.
        EXPECT_EQ(colours.count((uint32_t{m[0]} << 16) | (uint32_t{m[1]} << 8) | m[2]), 1u);
    }
    EXPECT_TRUE(AppIconRgba(0).empty());
}

}  // namespace
