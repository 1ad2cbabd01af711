// The game's icon: the results screen's brain, centred on a square and scaled.
#include "graphics/app_icon.h"

#include <algorithm>

#include "graphics/builtin_data.h"
#include "graphics/pictures.h"
#include "platform/platform.h"

namespace {

constexpr uint8_t kTransparent = 0;

}  // namespace

std::vector<uint8_t> AppIconRgba(int size) {
    std::vector<uint8_t> rgba;
    const uint8_t* picture = PictureData(kPictureResults);
    if (size < 1 || picture == nullptr) return rgba;
    // The picture data starts with a byte each for width and height; the palette indices follow,
    // row after row.
    const int width = picture[0], height = picture[1];
    const uint8_t* pixels = picture + 2;
    const platform::Rgb* palette = platform::Vga256Palette();
    // The picture centred on a square as wide as its longer side.
    const int side = std::max(width, height);
    // One of the two margins is 0: a 40 x 30 picture gets side 40, left 0 and top 5.
    const int left = (side - width) / 2, top = (side - height) / 2;
    // Starts with alpha 0 everywhere, so the pixels skipped below stay transparent.
    rgba.assign(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        // Samples at the middle of the output pixel, doubled to stay in integers: with side 8 and
        // size 4, y = 0 takes row 1 and y = 3 row 7, before top is subtracted.
        const int sy = (2 * y + 1) * side / (2 * size) - top;
        if (sy < 0 || sy >= height) continue;
        for (int x = 0; x < size; ++x) {
            const int sx = (2 * x + 1) * side / (2 * size) - left;
            if (sx < 0 || sx >= width) continue;
            const uint8_t index = pixels[static_cast<size_t>(sy) * width + sx];
            if (index == kTransparent) continue;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            out[0] = palette[index].r;
            out[1] = palette[index].g;
            out[2] = palette[index].b;
            out[3] = 255;
        }
    }
    return rgba;
}
