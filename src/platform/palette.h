// The display's default palettes and how a 256-colour index shows in 16 colours.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace platform {

// The EGA colour an index is shown as in a 16-colour mode: itself for 0..15, otherwise the
// EGA colour nearest to its VGA default colour.
uint8_t NearestEgaIndex(uint8_t index);

// The colour of an index in a mode of `colors` colours (16 or 256).
Rgb PaletteColor(int colors, uint8_t index);

}  // namespace platform
