// MainMenu: the home screen and the program's outer loop, with its pop-up and its shutdown.
#pragma once

#include "input/rect.h"

// The hot area on the open screen of an item of kMainMenuItems.
Rect MainMenuItemRect(int item);

// Sets the state for the first pass and creates the pop-up.
void PrepareMainMenu();
// Runs the loop until the player quits, then shuts down.
void MainMenu();
// Discards the field, closes graphics, destroys the pop-up.
void ShutDownMainMenu();
