// What the main menu's items do: each runs its flow or page and says how the menu goes on.
#pragma once

// After an item: the menu screen is drawn again, kept as it is, or left for good.
enum class MenuNext { Redraw, Keep, Quit };
using MenuAction = MenuNext (*)();

MenuNext AskToQuit();
MenuNext PlayNewGame();
MenuNext SwitchLanguage();
MenuNext ContinueGame();
MenuNext LoadAndPlay();
MenuNext EditNewMap();
MenuNext RestoreAndPlay();

// A full-screen page, after which the menu is drawn again.
template <void (*Page)()>
MenuNext OpenPage() {
    Page();
    return MenuNext::Redraw;
}
