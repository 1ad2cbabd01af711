// MainMenu: the home screen and the program's outer loop, with its pop-up and its shutdown.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "files/text_table.h"
#include "input/rect.h"
#include "ui/popup_menu.h"

struct MainMenuState {
    int16_t hovered = -1;    // highlighted item, -1 for none
    bool redraw = true;      // draw the whole screen at the start of the next pass
    bool quit = false;       // leave the loop
    bool complaint = false;  // a key was pressed: the next redraw shows the mouse message
    bool activate = false;   // an item was chosen in this pass
};

extern MainMenuState mainMenuState;
// The same twelve items as a pop-up, over the text table's slots so it follows the language.
extern std::unique_ptr<mPopupMenu> mainMenuPopup;

// The dialogs reached from the menu, one entry per item; an empty entry does nothing. Only
// Game Options, Color Options, About, Size and Passwords are looked up here.
using DialogAction = void (*)();
extern std::array<DialogAction, kMainMenuItemCount> dialogActions;

// The item's hot area on the open screen.
Rect MainMenuItemRect(int item);

// Sets the state for the first pass and creates the pop-up.
void PrepareMainMenu();
// Runs the loop until quit (not at all when quit is already set), then shuts down.
void MainMenu();
// Discards the field, closes graphics, destroys the pop-up.
void ShutDownMainMenu();
