// What the Game Options size editor and the Size page share: steps, the check, the question.
#pragma once

#include <cstdint>

// 5 while Alt or the right button is held, else 1.
int16_t SizeStep();
// The field fits the open screen and the percentage lies strictly between 0 and 100.
bool SizeIsValid(int16_t columns, int16_t rows, int16_t percent);
// "Invalid parameters": true when the player leaves the page ("No"), false to go on editing.
bool LeaveAfterInvalidSize();
