// Screenshots: paletted PNGs whose pixel values are the framebuffer's colour indices.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/palette.h"
#include "platform/platform.h"

namespace {

// Writes screenshots from the headless platform to disk and reads them back with libpng to compare
// them with the framebuffer and palettes. Each test resets the headless state, opens a mode if it
// needs one, then calls WriteShot. The platform state is shared, and a failed ASSERT leaves a test
// before its closing Reset, so the Reset at the start matters too.
struct Png {
    // colorType starts at -1 because 0 is a real libpng type, greyscale.
    int width = 0, height = 0, colorType = -1, bitDepth = 0;
    std::vector<png_color> palette;
    std::vector<uint8_t> pixels;
};

bool ReadPngFrom(std::FILE* f, Png& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a bad file in any later call ends in this
    // branch. The caller still owns f and closes it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.colorType = png_get_color_type(png, info);
    out.bitDepth = png_get_bit_depth(png, info);
    png_colorp colors = nullptr;
    int count = 0;
    // The palette belongs to libpng's structs, so it is copied before they are destroyed.
    if (png_get_PLTE(png, info, &colors, &count) != 0) out.palette.assign(colors, colors + count);
    // One byte per pixel, the layout of an 8-bit paletted image; row y starts at y * width.
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) png_read_row(png, &out.pixels[y * out.width], nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

Png ReadPng(const std::string& path) {
    Png out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return out;
    // Drops half-filled fields, so a failed read looks like a missing file: width 0, no pixels.
    if (!ReadPngFrom(f, out)) out = Png{};
    std::fclose(f);
    return out;
}

std::string OutputPath(const std::string& name) {
    const auto dir = std::filesystem::path(CEREBRIX_BINARY_DIR) / "test-output" / "shots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(Shot, RoundTripsEveryColourIndex256) {
    headless::Reset();
    ASSERT_TRUE(platform::OpenMode(320, 200, 256));
    uint8_t* fb = platform::Framebuffer();
    // Each row is wider than 256, so it holds every index, and it starts 7 further on than the row
    // above, which exposes misplaced rows. At x = 10, y = 40 the sum 290 wraps to 34.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) fb[y * 320 + x] = static_cast<uint8_t>(x + y * 7);
    const std::string path = OutputPath("indices256.png");
    ASSERT_TRUE(headless::WriteShot(path));

    const Png png = ReadPng(path);
    EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(png.bitDepth, 8);
    // The sizes must match before the loops below index the vectors.
    ASSERT_EQ(png.width, 320);
    ASSERT_EQ(png.height, 200);
    ASSERT_EQ(png.palette.size(), 256u);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(png.pixels[y * 320 + x], fb[y * 320 + x]) << x << "," << y;
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(png.palette[i].red, platform::Vga256Palette()[i].r) << i;
        EXPECT_EQ(png.palette[i].green, platform::Vga256Palette()[i].g) << i;
        EXPECT_EQ(png.palette[i].blue, platform::Vga256Palette()[i].b) << i;
    }
    headless::Reset();
}

TEST(Shot, SixteenColourModeKeepsIndicesAndShowsTheirEgaColours) {
    headless::Setup setup;
    setup.adapter = platform::Adapter::Ega;
    headless::Reset(setup);
    ASSERT_TRUE(platform::OpenMode(640, 350, 16));
    platform::Framebuffer()[0] = 6;
    platform::Framebuffer()[1] = 40;  // a 256-colour index drawn in the EGA mode
    const std::string path = OutputPath("ega.png");
    ASSERT_TRUE(headless::WriteShot(path));

    const Png png = ReadPng(path);
    ASSERT_EQ(png.width, 640);
    ASSERT_EQ(png.height, 350);
    EXPECT_EQ(png.pixels[0], 6);
    // The index stays 40 though the mode has 16 colours; only its palette entry changes to the
    // colour shown.
    EXPECT_EQ(png.pixels[1], 40);
    ASSERT_EQ(png.palette.size(), 256u);
    EXPECT_EQ(png.palette[6].red, 0xAA);  // brown
    EXPECT_EQ(png.palette[6].green, 0x55);
    EXPECT_EQ(png.palette[6].blue, 0x00);
    const platform::Rgb shown = platform::ShownColor(40);
    EXPECT_EQ(png.palette[40].red, shown.r);
    EXPECT_EQ(png.palette[40].green, shown.g);
    EXPECT_EQ(png.palette[40].blue, shown.b);
    EXPECT_EQ(shown.r, platform::Ega16Palette()[platform::NearestEgaIndex(40)].r);
    headless::Reset();
}

TEST(Shot, FailsWithoutAModeOrAWritableFile) {
    headless::Reset();
    // The folder exists, so the lack of an open mode is what makes this fail.
    EXPECT_FALSE(headless::WriteShot(OutputPath("closed.png")));
    ASSERT_TRUE(platform::OpenMode(640, 480, 256));
    // OutputPath creates the shots folder but not a subfolder within the name, so the file cannot
    // be opened.
    EXPECT_FALSE(headless::WriteShot(OutputPath("no-such-folder/x.png")));
    headless::Reset();
}

}  // namespace
