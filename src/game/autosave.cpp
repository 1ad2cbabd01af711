// The autosave: an unfinished game kept when its screen is left, and whether one is still owed.
#include "game/autosave.h"

#include "files/config_file.h"
#include "files/game_settings.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_file.h"

namespace {

bool owed = false;

}  // namespace

bool KeepUnfinishedGame() {
    if (!puzzleField.exists || AllCellsMarked() || editorMode) {
        owed = false;
        return true;
    }
    const bool written = SaveGame(gameSettings.autosaveFileName);
    if (!gameSettings.autosaveNameStored) {
        gameSettings.autosaveNameStored = SaveConfig(gameSettings.configFileName) ? 1 : 0;
    }
    // A game whose name the configuration does not hold is not found by the next run either.
    owed = !written || !gameSettings.autosaveNameStored;
    return !owed;
}

bool AutosaveOwed() {
    return owed && puzzleField.exists && !AllCellsMarked();
}
