// Which display adapter the machine has, and which modes each can show.
#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace platform {

// The value of CEREBRIX_ADAPTER: `vesa`, `vga` or `ega`; unset or empty means vesa.
// Anything else gives nothing.
std::optional<Adapter> ParseAdapterName(const char* text);
std::optional<Adapter> AdapterFromEnvironment();

// A VESA adapter opens every mode of the program's table, a VGA its BIOS modes
// (320x200x256, 640x480x16, 640x350x16), an EGA only 640x350x16.
bool AdapterShowsMode(Adapter adapter, int width, int height, int colors);

}  // namespace platform
