// The program's shared message windows; the shell defines them in its fixed construction order.
#pragma once

#include <cstdint>

#include "input/rect.h"
#include "ui/edit.h"
#include "ui/msg_window.h"

extern mEdit fileNameEdit;         // the entry element of the file-name window
extern mMsgWindow messageWindow;   // the general message window
extern mMsgWindow fileNameWindow;  // the file-name window, holding fileNameEdit

// Start-up's place for the file-name window, and its entry element's: the window's less margins.
inline constexpr Rect kFileNameWindowRect = {200, 200, 400, 300};
inline constexpr Rect kFileNameEditRect = {205, 240, 395, 260};

// The title colours start-up gives each long-lived window in the 256-colour modes.
struct TitleColors {
    int16_t bar;
    int16_t text;
};
inline constexpr TitleColors kMessageWindowTitle256 = {110, 100};
inline constexpr TitleColors kFileNameWindowTitle256 = {99, 131};

// The 256-colour look start-up gives the long-lived windows, with their own title colours.
void SetWindowColors256(mWindow& window, TitleColors title);
// Puts a window where start-up puts the file-name window.
void PlaceAsFileNameWindow(mWindow& window);
