// Bitmap text: font registration, text style, drawing in two directions, text extents.
#include <bit>
#include <cstring>

#include "graphics/graph.h"

namespace {

// The font of the current style; an unregistered or out-of-range slot counts as an empty font.
const FontSlot* CurrentFont() {
    const GraphState& g = graphState;
    // The slot is checked here at each use, not in settextstyle, so a style may name a font that
    // is registered only later.
    if (g.textFont < 0 || static_cast<size_t>(g.textFont) >= g.fonts.size()) return nullptr;
    const FontSlot& slot = g.fonts[static_cast<size_t>(g.textFont)];
    return slot.registered ? &slot : nullptr;
}

// Without a usable font this is 0, so the extent across the text is 0 too, while the extent along
// it still counts characters.
int16_t FontRows() {
    const FontSlot* font = CurrentFont();
    return font ? font->rows : 0;
}

// Counts bytes, one glyph each. The text must be a terminated string, and its length must fit in
// 16 bits.
int16_t TextLength(const char* text) {
    return static_cast<int16_t>(std::strlen(text));
}

// One glyph pixel: a putpixel at size 1, an s x s block in the drawing colour above.
void DrawCell(int16_t x, int16_t y, int16_t size) {
    GraphState& g = graphState;
    if (size == 1) {
        putpixel(x, y, g.color);
        return;
    }
    // The block is painted through the shared fill colour, so the drawing colour is lent to it for
    // the call and the caller's fill colour is put back afterwards.
    const int16_t fill = g.fillColor;
    g.fillColor = g.color;
    bar(x, y, static_cast<int16_t>(x + size - 1), static_cast<int16_t>(y + size - 1));
    g.fillColor = fill;
}

}  // namespace

// The data holds the row count and the glyph width as 32-bit integers, then 256 glyphs of one
// 32-bit mask a row. A font of 16 rows thus takes 8 + 256 * 16 * 4 = 16392 bytes. Everything is
// copied, so the data need not outlive the call.
void registerfont(int16_t slot, const void* fontData) {
    GraphState& g = graphState;
    if (slot < 0 || static_cast<size_t>(slot) >= g.fonts.size()) return;
    FontSlot& font = g.fonts[static_cast<size_t>(slot)];
    // The first registration of a slot wins; a later one leaves its glyphs as they are.
    if (font.registered) return;
    const auto* bytes = static_cast<const uint8_t*>(fontData);
    int32_t rows = 0, width = 0;
    std::memcpy(&rows, bytes, sizeof rows);
    std::memcpy(&width, bytes + 4, sizeof width);
    font.rows = static_cast<int16_t>(rows);
    font.width = static_cast<int16_t>(width);
    font.glyphs.assign(256, std::vector<uint32_t>(static_cast<size_t>(rows)));
    const uint8_t* masks = bytes + 8;
    for (auto& glyph : font.glyphs) {
        std::memcpy(glyph.data(), masks, glyph.size() * sizeof(uint32_t));
        masks += glyph.size() * sizeof(uint32_t);
    }
    // Set last: if allocating the glyphs throws, the slot still counts as an empty font.
    font.registered = true;
}

void settextstyle(int16_t font, int16_t direction, int16_t size) {
    graphState.textFont = font;
    graphState.textDirection = direction;
    graphState.textSize = size;
}

// 0 means left or bottom, 1 centre and 2 right or top, in both text directions.
void settextjustify(int16_t horizontal, int16_t vertical) {
    graphState.hJustify = horizontal;
    graphState.vJustify = vertical;
}

// Centring halves the row count before scaling, not the scaled height (odd heights differ).
void outtextxy(int16_t x, int16_t y, const char* text) {
    GraphState& g = graphState;
    const FontSlot* font = CurrentFont();
    const int16_t w = font ? font->width : 0;
    const int16_t h = font ? font->rows : 0;
    const int16_t s = g.textSize;
    const int16_t n = TextLength(text);
    // The length along the writing direction uses the font's real glyph width: 5 characters of
    // width 8 at size 2 give 80.
    const auto along = static_cast<int16_t>(w * n * s);
    const bool vertical = g.textDirection != 0;

    // Horizontal text grows right and down from (x, y), so left and top need no shift. With 15
    // rows at size 2, centring moves y up by 7 * 2 = 14.
    if (!vertical) {
        if (g.hJustify == 2) x = static_cast<int16_t>(x - along);
        if (g.hJustify == 1) x = static_cast<int16_t>(x - (along >> 1));
        if (g.vJustify == 0) y = static_cast<int16_t>(y - h * s);
        if (g.vJustify == 1) y = static_cast<int16_t>(y - (h >> 1) * s);
    } else {
        // Vertical text grows up from y, with its glyph rows running to the right, so here left
        // and bottom need no shift.
        if (g.hJustify == 2) x = static_cast<int16_t>(x - h * s);
        if (g.hJustify == 1) x = static_cast<int16_t>(x - (h >> 1) * s);
        if (g.vJustify == 2) y = static_cast<int16_t>(y + along);
        if (g.vJustify == 1) y = static_cast<int16_t>(y + (along >> 1));
    }

    // Every set bit is drawn once; the order of the cells within a glyph does not matter.
    const uint32_t columns = w >= 32 ? ~0u : (1u << w) - 1;
    // Distance already covered along the text, in screen pixels.
    int16_t a = 0;
    for (int16_t i = 0; i < n && font; ++i) {
        // The cast keeps characters above 127 from becoming negative indexes; with 256 glyphs
        // every byte value has an entry.
        const auto& glyph = font->glyphs[static_cast<uint8_t>(text[i])];
        for (int16_t k = 0; k < h; ++k) {
            const auto b = static_cast<int16_t>(k * s);
            // Clearing the lowest set bit each time visits only the lit pixels: mask 1010 in
            // binary gives columns 1 and 3. Bit 0 is the column nearest the start of the text.
            for (uint32_t mask = glyph[static_cast<size_t>(k)] & columns; mask != 0;
                 mask &= mask - 1) {
                const auto column = static_cast<int16_t>(std::countr_zero(mask));
                const auto offset = static_cast<int16_t>(a + column * s);
                if (vertical)
                    DrawCell(static_cast<int16_t>(x + b), static_cast<int16_t>(y - offset), s);
                else
                    DrawCell(static_cast<int16_t>(x + offset), static_cast<int16_t>(y + b), s);
            }
        }
        a = static_cast<int16_t>(a + w * s);
    }
    // The position moves to the end of the text, so a following outtext continues there. It starts
    // from the justified x and y: with vJustify 0, horizontal text of 16 rows at size 1 leaves the
    // current y 16 lower in value than the one passed in.
    if (vertical)
        moveto(x, static_cast<int16_t>(y - a));
    else
        moveto(static_cast<int16_t>(x + a), y);
}

void outtext(const char* text) {
    outtextxy(graphState.curX, graphState.curY, text);
}

// Both extents count 8 pixels a character whatever the font's glyph width.
int16_t textwidth(const char* text) {
    const GraphState& g = graphState;
    // Across vertical text lie the glyph rows, so the two extents swap formulas with the
    // direction.
    if (g.textDirection != 0) return static_cast<int16_t>(FontRows() * g.textSize);
    return static_cast<int16_t>(TextLength(text) * g.textSize * 8);
}

int16_t textheight(const char* text) {
    const GraphState& g = graphState;
    if (g.textDirection != 0) return static_cast<int16_t>(TextLength(text) * g.textSize * 8);
    return static_cast<int16_t>(FontRows() * g.textSize);
}
