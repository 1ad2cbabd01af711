// Paletted PNG pictures of an indexed framebuffer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace headless {

// Writes width x height indices as an 8-bit paletted PNG with a 256-entry palette.
bool WritePalettedPng(const std::string& path, const uint8_t* pixels, int width, int height,
                      int stride, const platform::Rgb* palette);

}  // namespace headless
