// The load and save prompts: what to load, the file-name window, and the result messages.
#pragma once

#include <optional>
#include <string>

#include "game/play_loop.h"

class mBitmap;

// What the name is asked for: at Load a ".non" or ".txt" name needs its extension.
enum class FileNameUse { Save, Load };

// Asks for a file name in the file-name window; nothing when not answered with "OK". A name
// without a "." gets `extension` appended; one with a "." is kept after a note, except a
// puzzle kept as text at Load, whose extension says what it is.
std::optional<std::string> AskFileName(const char* title, const char* extension,
                                       const mBitmap* picture, FileNameUse use);

enum class LoadOutcome {
    Loaded,     // a file was read: the game starts with it
    Failed,     // the failure was reported; the main menu redraws itself
    Cancelled,  // the player declined; the main menu is not repainted
};

// "Load": asks map or game and a name, loads and reports.
LoadOutcome RunLoadFlow();
// "Restore": the autosave, no questions.
LoadOutcome RunRestoreFlow();
// "Save" on the game screen: a map or a game, as the game screen asks; the game goes on.
void RunSaveFlow(SaveKind kind);
