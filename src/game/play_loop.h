// The play and edit loop: one visit to the game screen, from entry to leaving.
#pragma once

// What a visit to the game screen plays.
enum class PlayRequest {
    NewGame,   // a new random field, even where one exists
    Continue,  // the live field as it was left (a new one where there is none)
    Loaded,    // the field just read from a file
    Editor,    // the map editor, on a new white field
};

// What "Save" writes: a map in the editor, a saved game otherwise.
enum class SaveKind { Map, Game };
// What the "Save" button runs: the file prompts live on a floor above the game's.
using SaveAction = void (*)(SaveKind kind);

// Runs until the player leaves; editorMode holds for the visit of the editor. Without a save
// action the "Save" button only rises again.
void PlayLoop(PlayRequest request, SaveAction save);

// True while PlayLoop runs (a quit request then leaves the game as "Stop" would).
bool PlayLoopRunning();
// What leaving the game screen does: the autosave of an unfinished game, the flags, the
// cursor; false when the autosave could not be written. PlayLoop calls it when it ends (and
// then says so); a quit request in the middle of a game calls it too.
bool LeavePlayLoop();
