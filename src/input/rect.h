// Rect: a screen rectangle, edges included, as every hot-area list and frame routine takes it.
#pragma once

#include <cstdint>

struct Rect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
};
