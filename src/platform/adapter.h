// Which display adapter the machine has, and which modes each can show.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace platform {

// The program's display modes by their BIOS mode number; numbers from 0x100 are VESA modes.
struct DisplayMode {
    int16_t number;
    int16_t width;
    int16_t height;
    int16_t colors;
};
inline constexpr int16_t kFirstVesaMode = 0x100;
inline constexpr DisplayMode kDisplayModes[] = {
    {0x10, 640, 350, 16},    {0x12, 640, 480, 16},     {0x13, 320, 200, 256},
    {0x100, 640, 400, 256},  {0x101, 640, 480, 256},   {0x102, 800, 600, 16},
    {0x103, 800, 600, 256},  {0x104, 1024, 768, 16},   {0x105, 1024, 768, 256},
    {0x106, 1280, 1024, 16}, {0x107, 1280, 1024, 256},
};

// The entry for a mode number; nullptr when the table has none.
constexpr const DisplayMode* FindDisplayMode(int16_t number) {
    for (const DisplayMode& m : kDisplayModes) {
        if (m.number == number) return &m;
    }
    return nullptr;
}

// A VESA adapter opens every mode of the program's table, a VGA its BIOS modes
// (320x200x256, 640x480x16, 640x350x16), an EGA only 640x350x16.
bool AdapterShowsMode(Adapter adapter, int width, int height, int colors);

}  // namespace platform
