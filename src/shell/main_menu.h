// MainMenu: the home screen and the program's outer loop, with its pop-up and its shutdown.
#pragma once

#include <array>

#include "files/text_table.h"
#include "input/rect.h"

// The dialogs reached from the menu, one entry per item; an empty entry does nothing. Only
// Game Options, Color Options, About, Size and Passwords are looked up here.
using DialogAction = void (*)();
extern std::array<DialogAction, kMainMenuItemCount> dialogActions;

// The item's hot area on the open screen.
Rect MainMenuItemRect(int item);

// Sets the state for the first pass and creates the pop-up.
void PrepareMainMenu();
// Runs the loop until the player quits, then shuts down.
void MainMenu();
// Discards the field, closes graphics, destroys the pop-up.
void ShutDownMainMenu();
