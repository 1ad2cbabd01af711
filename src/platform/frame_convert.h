// Turning the indexed framebuffer into 32-bit pixels for a window.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// 0xFFRRGGBB of every index as shown in a mode of `colors` colours.
using ShownTable = std::array<uint32_t, 256>;
ShownTable BuildShownTable(int colors);

// Converts width x height pixels; strides are in elements of each buffer.
void ConvertFrame(const uint8_t* src, int width, int height, int srcStride, const ShownTable& table,
                  uint32_t* dst, int dstStride);

}  // namespace platform
