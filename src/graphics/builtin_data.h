// The built-in pictures, cursor shapes and message icons, generated from src/graphics/data/.
#pragma once

#include <cstdint>

constexpr int kBuiltinPictureCount = 45;
constexpr int kBuiltinCursorCount = 9;
constexpr int kBuiltinIconCount = 5;
constexpr int kShapeBytes = 128;

// Picture 1..45 in embedded form: uint8 width, uint8 height, width * height bytes row by row.
// Null for a number out of range.
const uint8_t* PictureData(int number);
// Cursor shape 0..8 and message icon 0..4: 128 bytes each in the 4-bit band format.
// Null for an id out of range.
const uint8_t* CursorShapeData(int id);
const uint8_t* IconShapeData(int n);
