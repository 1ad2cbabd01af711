// What the main menu's items do: the play loop with its request, the load flows, the language.
#include "shell/main_menu_actions.h"

#include "dialogs/file_prompts.h"
#include "files/game_settings.h"
#include "files/text_table.h"
#include "game/play_loop.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "puzzle/puzzle_field.h"
#include "ui/notices.h"

namespace {

// The items that play hide the cursor first, but the load flows, which ask questions.
MenuNext Play(PlayRequest request) {
    PlayLoop(request, RunSaveFlow);
    return MenuNext::Redraw;
}

// A cancelled flow leaves the menu screen as it is; a failure was told over it.
MenuNext PlayLoaded(LoadOutcome outcome) {
    if (outcome == LoadOutcome::Cancelled) return MenuNext::Keep;
    if (outcome != LoadOutcome::Loaded) return MenuNext::Redraw;
    mouse.HideCursor();
    return Play(PlayRequest::Loaded);
}

}  // namespace

MenuNext AskToQuit() {
    const bool yes =
        Confirm(textTable.title, textTable.quitQuestion, 3, kIconInfo) == ConfirmAnswer::Ok;
    return yes ? MenuNext::Quit : MenuNext::Keep;
}

MenuNext PlayNewGame() {
    return Play(PlayRequest::NewGame);
}

MenuNext SwitchLanguage() {
    // The stored useEnglish stays: the switch lasts for this run.
    gameSettings.russian = !gameSettings.russian;
    FillTextTable(gameSettings.russian != 0);
    return MenuNext::Redraw;
}

MenuNext ContinueGame() {
    if (puzzleField.exists) return Play(PlayRequest::Continue);
    Notice(textTable.title, textTable.noGameToContinue, kIconInfo);
    return MenuNext::Keep;
}

MenuNext LoadAndPlay() {
    return PlayLoaded(RunLoadFlow());
}

MenuNext EditNewMap() {
    return Play(PlayRequest::Editor);
}

MenuNext RestoreAndPlay() {
    return PlayLoaded(RunRestoreFlow());
}
