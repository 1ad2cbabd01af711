// The game's icon, drawn from its own built-in art, at any size.
#pragma once

#include <cstdint>
#include <vector>

// A square of size x size pixels, row after row, four bytes a pixel: red, green, blue and
// alpha (0 where the picture is transparent, else 255). The brain of the results screen,
// through the VGA default palette, nearest-neighbour scaled; empty for a size below 1.
// The window shows it as its icon, and the build writes the desktop icons from it.
std::vector<uint8_t> AppIconRgba(int size);
