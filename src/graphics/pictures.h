// The 45 built-in pictures: their numbers, their fixed sizes and access to the live objects.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/bitmap.h"

struct PictureSize {
    int16_t width;
    int16_t height;
};

// Sizes of pictures 1..45; kPictureSizes[number - 1].
constexpr std::array<PictureSize, 45> kPictureSizes = {{
    {60, 91}, {48, 32}, {120, 30},                                                  // 1-3
    {16, 16}, {16, 16}, {16, 16},  {16, 16}, {20, 20}, {20, 20},                    // 4-9
    {90, 24}, {5, 5},                                                               // 10-11
    {4, 4},   {4, 4},   {4, 4},    {4, 4},   {4, 4},   {4, 4},    {4, 4},  {4, 4},  // 12-19
    {5, 5},   {5, 5},   {5, 5},    {5, 5},   {5, 5},   {5, 5},    {5, 5},  {5, 5},  // 20-27
    {15, 5},  {5, 5},   {5, 15},   {5, 5},   {15, 5},  {5, 5},    {5, 15}, {5, 5},  // 28-35
    {32, 16}, {71, 20}, {50, 10},  {32, 32}, {16, 32}, {109, 50},                   // 36-41
    {16, 16}, {16, 16}, {16, 16},  {7, 7},                                          // 42-45
}};

constexpr int kPictureReward = 1;
constexpr int kPictureResults = 2;
constexpr int kPictureLogo = 3;
constexpr int kPictureRightMark = 4;
constexpr int kPictureWrongMark = 5;
constexpr int kPictureCheckTick = 6;
constexpr int kPictureCheckClear = 7;
constexpr int kPictureDay = 8;
constexpr int kPictureNight = 9;
constexpr int kPictureAboutBanner = 10;
constexpr int kPictureSmallStar = 11;
// First picture of each frame set; the eight pieces follow in the order top edge, top-right,
// right edge, bottom-right, bottom edge, bottom-left, left edge, top-left.
constexpr int kFrameDialogPanel = 12;
constexpr int kFrameSmall = 20;
constexpr int kFrameLong = 28;
constexpr int kPictureAboutBadge = 36;
constexpr int kPictureUnderSave = 37;
constexpr int kPictureOptionsStrip = 38;
constexpr int kPictureOptions = 39;
constexpr int kPictureResultsSide = 40;
constexpr int kPictureAboutLarge = 41;
constexpr int kPictureLoad = 42;
constexpr int kPictureSave = 43;
constexpr int kPictureError = 44;
constexpr int kPictureLargeStar = 45;

// The live picture with that number (1..45).
mBitmap& Picture(int number);
