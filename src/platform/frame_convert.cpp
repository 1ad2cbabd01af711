// Palette conversion of a whole frame: one table look-up per pixel.
#include "platform/frame_convert.h"

#include "platform/palette.h"

namespace platform {

// Resolves the palette once into a table, which ConvertFrame then applies to each pixel; a table
// fits only the colour count it was built for.
ShownTable BuildShownTable(int colors) {
    ShownTable table{};
    for (int i = 0; i < 256; ++i) {
        const Rgb c = PaletteColor(colors, static_cast<uint8_t>(i));
        // The top byte is always 0xFF: r = 1, g = 2, b = 3 gives 0xFF010203.
        table[i] = 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    }
    return table;
}

void ConvertFrame(const uint8_t* src, int width, int height, int srcStride, const ShownTable& table,
                  uint32_t* dst, int dstStride) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = src + static_cast<size_t>(y) * srcStride;
        // Steps by 32-bit elements, not bytes.
        uint32_t* out = dst + static_cast<size_t>(y) * dstStride;
        for (int x = 0; x < width; ++x) out[x] = table[in[x]];
    }
}

}  // namespace platform
