// A screen or window dump that xwd wrote, as 0xRRGGBB pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace support {

struct Dump {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The dump at `path`; width 0 when it is not one of a 24-bit true-colour screen (3 or 4 bytes a
// pixel, red, green and blue in that order from the top).
Dump ReadDump(const std::string& path);

}  // namespace support
