// Saving screen rectangles into SavedRect buffers and drawing them back.
#include <algorithm>
#include <cstdlib>

#include "graphics/graph.h"

namespace {

// Saves screen rectangles as a four-byte header and one byte per pixel, row by row. getimage reads
// absolute screen positions, while putimage draws relative to the viewport, so the two coincide
// only when the viewport starts at 0,0.
constexpr size_t kHeaderBytes = 4;

void PutWord(uint8_t* at, int16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
}

int16_t GetWord(const uint8_t* at) {
    return static_cast<int16_t>(at[0] | (at[1] << 8));
}

}  // namespace

uint16_t imagesize(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    // Expects ordered corners: 0,0 to 319,199 gives 320 * 200 + 4 = 64004.
    const int32_t bytes = (right - left + 1) * (bottom - top + 1) + 4;
    return bytes > 65535 ? 65535 : static_cast<uint16_t>(bytes);
}

size_t SavedRectBytes(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    // The absolute difference makes the corner order irrelevant, matching the swaps in getimage.
    const auto width = static_cast<size_t>(std::abs(right - left)) + 1;
    const auto height = static_cast<size_t>(std::abs(bottom - top)) + 1;
    return width * height + kHeaderBytes;
}

void getimage(int16_t left, int16_t top, int16_t right, int16_t bottom, void* buffer) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    auto* out = static_cast<uint8_t*>(buffer);
    // The header holds each extent less one, low byte first; putimage adds the one back, so a
    // single pixel is stored as 0, 0.
    PutWord(out, static_cast<int16_t>(right - left));
    PutWord(out + 2, static_cast<int16_t>(bottom - top));
    out += kHeaderBytes;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            *out++ =
                static_cast<uint8_t>(getpixel(static_cast<int16_t>(x), static_cast<int16_t>(y)));
}

// The operation argument is ignored: the stored bytes go through putpixel as they are.
void putimage(int16_t x, int16_t y, const void* buffer, int16_t /*op*/) {
    const auto* in = static_cast<const uint8_t*>(buffer);
    const int width = GetWord(in) + 1;
    const int height = GetWord(in + 2) + 1;
    in += kHeaderBytes;
    // The input advances even for pixels putpixel clips away, which keeps later pixels aligned.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            putpixel(static_cast<int16_t>(x + column), static_cast<int16_t>(y + row), *in++);
}
