// nAnimDecor: one pixel running along a strip, a step each Poll.
#pragma once

#include <cstdint>

#include "ui/object.h"

class nAnimDecor : public mObject {
  public:
    explicit nAnimDecor(int16_t background);

    // Fills the strip with the background and puts the dot at its left end.
    void Start(int16_t left, int16_t top, int16_t right, int16_t bottom);
    void Poll() override;

    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 100;
    int16_t y2 = 100;
    int16_t x = 0;
    int16_t y = 50;
    int16_t backColor;
    int16_t dotColor = 0;
    uint8_t active = 0;
};
