// What start-up recorded about the open display; unchanged afterwards.
#pragma once

#include <cstdint>

struct DisplayRecord {
    int16_t driver = 0;
    int16_t mode = 0;
    int16_t maxColor = 0;
    int16_t width = 0;   // getmaxx
    int16_t height = 0;  // getmaxy
    int16_t centerX = 0;
    int16_t centerY = 0;
};
// Filled by start-up.
extern DisplayRecord displayRecord;
