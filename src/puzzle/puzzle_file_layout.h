// What the writer and the reader of map, saved-game and autosave files agree on.
#pragma once

#include <cstdint>

#include "files/game_settings.h"

namespace puzzle_file_layout {

constexpr uint8_t kTag[2] = {'C', 'B'};
constexpr uint8_t kOldTag[2] = {'Q', 'J'};
// The first and third characters of the version text: "0" and "5".
constexpr uint8_t kFormatMajor = kVersionText[0];
constexpr uint8_t kFormatMinor = kVersionText[2];
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kCarriageReturn = 0x0D;

enum class Kind { Map, Game };

}  // namespace puzzle_file_layout
