// mBitmap: construction, loading from embedded data, drawing and tiling.
#include "graphics/bitmap.h"

#include <utility>

#include "graphics/graph.h"

namespace {
// Keeps a picture as columns of colour indices and draws it through putpixel, so the viewport
// offset, clipping and exclusive-or mode apply. Load turns row-ordered bytes into columns; Draw
// and Tile skip pixels equal to the transparent index.
constexpr int16_t kFallbackSize = 2;
}

mBitmap::mBitmap(int16_t w, int16_t h)
    : width(w > 0 && h > 0 ? w : kFallbackSize),
      height(w > 0 && h > 0 ? h : kFallbackSize),
      columns(width, std::vector<uint8_t>(height)),
      transparent(0) {}

void mBitmap::Load(const uint8_t* data) {
    const uint8_t* pixels = data + 2;
    for (int16_t c = 0; c < width; ++c) {
        std::vector<uint8_t>& column = columns[c];
        // With width 3, column 1 of row 2 comes from pixels[7].
        for (int16_t r = 0; r < height; ++r) column[r] = pixels[r * width + c];
    }
}

void mBitmap::Draw(int16_t x, int16_t y) const {
    for (int16_t r = 0; r < height; ++r) {
        for (int16_t c = 0; c < width; ++c) {
            const uint8_t value = columns[c][r];
            if (value != transparent) putpixel(x + c, y + r, value);
        }
    }
}

void mBitmap::Tile(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    int16_t r = 0;
    // The 32-bit counter lets the loop end when y2 is 32767.
    for (int32_t y = y1; y <= y2; ++y) {
        int16_t c = 0;
        for (int32_t x = x1; x <= x2; ++x) {
            const uint8_t value = columns[c][r];
            if (value != transparent) putpixel(x, y, value);
            if (++c == width) c = 0;
        }
        if (++r == height) r = 0;
    }
}
