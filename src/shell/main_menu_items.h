// The main menu's items, one row each: the pop-up lists them in this order too.
#pragma once

#include <cstdint>
#include <iterator>

#include "dialogs/about_box.h"
#include "dialogs/color_options_dialog.h"
#include "dialogs/field_size_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/passwords_dialog.h"
#include "files/text_table.h"
#include "shell/main_menu_actions.h"

// An edge of an item's hot area, counted from the screen's start, centre or end (the largest
// coordinate, getmaxx() or getmaxy()).
enum class From : uint8_t { Start, Centre, End };
struct Edge {
    From from;
    int16_t offset;
};
struct ItemPlace {
    Edge left, top, right, bottom;
};

struct MainMenuItem {
    const char* TextTable::*text;  // its text in the current language
    ItemPlace place;
    MenuAction action;
    bool hideCursor;          // the cursor is hidden before the action runs
    bool needsField = false;  // pressed with no field to play, it shows so
};

inline constexpr Edge S(int16_t offset) {
    return {From::Start, offset};
}
inline constexpr Edge C(int16_t offset) {
    return {From::Centre, offset};
}
inline constexpr Edge E(int16_t offset) {
    return {From::End, offset};
}

inline constexpr MainMenuItem kMainMenuItems[] = {
    {&TextTable::menuExit, {C(-50), E(-40), C(50), E(-20)}, AskToQuit, false},
    {&TextTable::menuNewPlaying, {C(-100), S(140), C(100), S(160)}, PlayNewGame, true},
    {&TextTable::menuGameOptions,
     {C(-150), E(-150), C(150), E(-130)},
     OpenPage<OptionsDialog>,
     true},
    {&TextTable::menuLanguage, {E(-180), S(100), E(-80), S(120)}, SwitchLanguage, true},
    {&TextTable::menuColorOptions,
     {C(-150), E(-90), C(150), E(-70)},
     OpenPage<ColorOptionsDialog>,
     false},
    {&TextTable::menuContinue, {C(-150), S(170), C(150), S(190)}, ContinueGame, true, true},
    {&TextTable::menuAbout, {E(-200), C(-30), E(-10), C(-10)}, OpenPage<AboutBox>, false},
    {&TextTable::menuLoad, {S(50), S(85), S(218), S(105)}, LoadAndPlay, false},
    {&TextTable::menuCreate, {S(50), E(-100), S(135), E(-80)}, EditNewMap, true},
    {&TextTable::menuRestore, {S(80), C(-30), S(275), C(-5)}, RestoreAndPlay, false},
    {&TextTable::menuSize, {C(-70), S(200), C(70), S(220)}, OpenPage<FieldSizeDialog>, true},
    {&TextTable::menuPasswords,
     {C(-100), E(-120), C(100), E(-100)},
     OpenPage<PasswordsDialog>,
     true},
};
inline constexpr int kMainMenuItemCount = static_cast<int>(std::size(kMainMenuItems));
