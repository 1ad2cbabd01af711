// The built-in fonts: glyph coverage and the shapes that must hold.
#include <utility>

#include "graph_fixture.h"

namespace {

int GlyphsWithInk(int16_t slot) {
    int count = 0;
    for (const auto& glyph : graphState.fonts[static_cast<size_t>(slot)].glyphs)
        for (uint32_t mask : glyph)
            if (mask != 0) {
                ++count;
                break;
            }
    return count;
}

bool HasInk(int16_t slot, int code) {
    for (uint32_t mask : graphState.fonts[static_cast<size_t>(slot)].glyphs[code])
        if (mask != 0) return true;
    return false;
}

class FontSheet : public GraphTest {
  protected:
    void SetUp() override {
        Open(platform::Adapter::Vesa, kDriverVesa, 4);
        registerfont(1, LargeFontData());
        registerfont(2, DigitFontData());
    }
};

TEST_F(FontSheet, FormatsAndCoverage) {
    const auto& fonts = graphState.fonts;
    EXPECT_EQ(fonts[0].width, 8);
    EXPECT_EQ(fonts[0].rows, 8);
    EXPECT_EQ(fonts[1].width, 16);
    EXPECT_EQ(fonts[1].rows, 24);
    EXPECT_EQ(fonts[2].width, 8);
    EXPECT_EQ(fonts[2].rows, 8);

    EXPECT_EQ(GlyphsWithInk(0), 253);
    for (int code : {0x00, 0x20, 0xFF}) EXPECT_FALSE(HasInk(0, code)) << code;

    // 0xFF is the no-break space: present, but blank.
    EXPECT_EQ(GlyphsWithInk(1), 219);
    for (int code = 0; code < 256; ++code) {
        const bool present = (code >= 0x1E && code <= 0x1F) || (code >= 0x21 && code <= 0xDA) ||
                             (code >= 0xE0 && code <= 0xFE);
        EXPECT_EQ(HasInk(1, code), present) << code;
    }

    EXPECT_EQ(GlyphsWithInk(2), 10);
    for (int code = '0'; code <= '9'; ++code) {
        EXPECT_TRUE(HasInk(2, code));
        uint32_t columns = 0;
        for (uint32_t mask : fonts[2].glyphs[code]) columns |= mask;
        EXPECT_EQ(columns & 0x80u, 0u) << "digits use seven columns";
    }
}

// Cyrillic letters that only look like a Latin letter in cursive must not be drawn as it:
// an upright "и" is a small "И", not a "u", and "п" is not an "n".
TEST_F(FontSheet, CyrillicLettersAreNotLatinLookalikes) {
    const std::pair<int, int> pairs[] = {{0xA8, 'u'}, {0xAF, 'n'}, {0xE2, 'm'}};
    for (int16_t slot : {0, 1})
        for (auto [cyrillic, latin] : pairs)
            EXPECT_NE(graphState.fonts[static_cast<size_t>(slot)].glyphs[cyrillic],
                      graphState.fonts[static_cast<size_t>(slot)].glyphs[latin])
                << slot << " " << std::hex << cyrillic;
}

// Box-drawing glyphs must join their neighbours: the edge pixels of a horizontal double line
// are set in the first and the last column, those of a vertical line in the top and bottom row.
TEST_F(FontSheet, PseudoGraphicsReachTheCellEdges) {
    for (int16_t slot : {0, 1}) {
        const FontSlot& font = graphState.fonts[static_cast<size_t>(slot)];
        const uint32_t firstAndLast = 1u | (1u << (font.width - 1));
        int rowsAcross = 0;
        for (uint32_t mask : font.glyphs[0xCD])  // double horizontal
            if ((mask & firstAndLast) == firstAndLast) ++rowsAcross;
        EXPECT_GE(rowsAcross, 2) << slot;
        const auto& vertical = font.glyphs[0xBA];  // double vertical
        EXPECT_EQ(vertical.front(), vertical.back()) << slot;
        EXPECT_NE(vertical.front(), 0u) << slot;
    }
}

}  // namespace
