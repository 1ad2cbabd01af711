// The resource start-up: pictures, cursor shapes, message icons and fonts for the open mode.
#pragma once

#include <cstdint>

// Cursor shapes by role, in the order they are added (so also their ids).
constexpr int kCursorArrow = 0;
constexpr int kCursorHand = 1;
constexpr int kCursorField = 2;
constexpr int kCursorDialog = 3;
constexpr int kCursorAbout = 4;
constexpr int kCursorSolved = 5;
constexpr int kCursorWrong = 6;
constexpr int kCursorMagnifier = 7;
constexpr int kCursorCheckBox = 8;

// Message icons by role.
constexpr int kIconInfo = 0;
constexpr int kIconWarning = 1;
constexpr int kIconAlarm = 2;
constexpr int kIconAbout = 3;
constexpr int kIconGameOver = 4;

// Ids the mouse object gave the nine shapes; -1 until the start-up has run.
extern int16_t cursorIds[9];
// The five message icons in the 128-byte shape form; zero until the start-up has run.
extern uint8_t messageIcons[5][128];

// Called once, after the graphics mode is open and the mouse driver was found.
void ResourceStartup();
