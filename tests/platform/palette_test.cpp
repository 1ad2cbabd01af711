// The display palettes against the reference tables, and the 16-colour mapping.
#include "platform/palette.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/frame_convert.h"

namespace {

// Rows of a reference table: index, then the 8-bit red, green and blue in its last columns.
std::vector<platform::Rgb> ReadReference(const std::string& name) {
    // The path starts at the source folder, so the test may run from anywhere. A file that cannot
    // be opened gives no rows, which the callers' size checks catch.
    std::ifstream in(std::string(CEREBRIX_SOURCE_DIR) + "/tests/platform/data/" + name);
    std::vector<platform::Rgb> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<int> fields;
        std::stringstream s(line);
        std::string field;
        while (std::getline(s, field, ',')) fields.push_back(std::stoi(field));
        // A blank line yields no fields and is skipped; text that is not a number makes std::stoi
        // throw before this point.
        if (fields.size() < 4) continue;
        // The colour is counted from the end of the row, so further columns may stand between it
        // and the index.
        const size_t n = fields.size();
        // Rows must come in index order without gaps, because callers use a row's position as its
        // colour index.
        EXPECT_EQ(fields[0], static_cast<int>(rows.size()));
        rows.push_back({static_cast<uint8_t>(fields[n - 3]), static_cast<uint8_t>(fields[n - 2]),
                        static_cast<uint8_t>(fields[n - 1])});
    }
    return rows;
}

void ExpectSame(const platform::Rgb& got, const platform::Rgb& want, int index) {
    EXPECT_EQ(got.r, want.r) << "index " << index;
    EXPECT_EQ(got.g, want.g) << "index " << index;
    EXPECT_EQ(got.b, want.b) << "index " << index;
}

TEST(Palette, Vga256MatchesTheReferenceTable) {
    const auto want = ReadReference("vga256_palette.csv");
    // Stops here on a short table, since the loop reads want[i] up to 255.
    ASSERT_EQ(want.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        ExpectSame(platform::Vga256Palette()[i], want[i], i);
        ExpectSame(platform::PaletteColor(256, static_cast<uint8_t>(i)), want[i], i);
    }
}

TEST(Palette, Ega16MatchesTheReferenceTable) {
    const auto want = ReadReference("ega16_palette.csv");
    ASSERT_EQ(want.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        ExpectSame(platform::Ega16Palette()[i], want[i], i);
        ExpectSame(platform::PaletteColor(16, static_cast<uint8_t>(i)), want[i], i);
    }
}

TEST(Palette, HighIndicesShowAsTheirNearestEgaColourIn16Colours) {
    struct Case {
        uint8_t index, ega;
    };
    // 31 is the white end of the grey ramp, 40 the bright pure red, 248.. black.
    const Case cases[] = {{31, 15}, {16, 0}, {40, 4}, {248, 0}, {255, 0}, {7, 7}, {6, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(platform::NearestEgaIndex(c.index), c.ega) << int{c.index};
    }
    // The two ways to a 16-colour value must agree for all 256 indices.
    for (int i = 0; i < 256; ++i) {
        const platform::Rgb shown = platform::PaletteColor(16, static_cast<uint8_t>(i));
        const platform::Rgb ega =
            platform::Ega16Palette()[platform::NearestEgaIndex(static_cast<uint8_t>(i))];
        ExpectSame(shown, ega, i);
        ASSERT_LT(platform::NearestEgaIndex(static_cast<uint8_t>(i)), 16);
    }
}

TEST(FrameConversion, EveryPixelGoesThroughTheShownTable) {
    const platform::ShownTable vga = platform::BuildShownTable(256);
    const platform::ShownTable ega = platform::BuildShownTable(16);
    // Entries are alpha, red, green, blue from the top byte down, with alpha full. Index 40 shows
    // as FF0000 with 256 colours but as AA0000 with 16.
    EXPECT_EQ(vga[6], 0xFFAA5500u);
    EXPECT_EQ(vga[40], 0xFFFF0000u);
    EXPECT_EQ(ega[40], 0xFFAA0000u);

    // A 3 x 2 picture with a wider source row, into a wider destination row.
    const uint8_t src[] = {1, 2, 3, 99, 15, 0, 40, 99};
    // The sevens mark untouched pixels. Both strides are 4 for a width of 3, so the fourth column
    // must keep its 7 and the 99s in the source must not show up.
    uint32_t dst[8] = {7, 7, 7, 7, 7, 7, 7, 7};
    platform::ConvertFrame(src, 3, 2, 4, vga, dst, 4);
    const uint32_t want[] = {vga[1], vga[2], vga[3], 7, vga[15], vga[0], vga[40], 7};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(dst[i], want[i]) << i;
}

}  // namespace
