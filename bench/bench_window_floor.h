// The least an animated frame costs on a display: a bare client that only wakes and sends.
#pragma once

#include <string>

namespace bench {

constexpr int kFloorFramesPerSecond = 60;
constexpr int kFloorSquares = 3, kFloorSquareSide = 16;

// Opens a 1280 x 960 window on `display` and, kFloorFramesPerSecond times a second, wakes,
// takes its events and sends kFloorSquares squares of kFloorSquareSide pixels (what the game
// screen's running pixels change at twice the size). Never returns; on a failure it exits 1.
[[noreturn]] void RunFloorClient(const std::string& display);

}  // namespace bench
