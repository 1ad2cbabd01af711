// The play and edit loop: one visit to the game screen, from entry to leaving.
#pragma once

// What the "Save" button runs: the file prompts live on a floor above the game's.
using SaveAction = void (*)();

// Runs until the player leaves; in editorMode it is the map editor. Without a save action the
// "Save" button only rises again.
void PlayLoop(SaveAction save);

// True while PlayLoop runs (a quit request then leaves the game as "Stop" would).
bool PlayLoopRunning();
// What leaving the game screen does: the autosave of an unfinished game, the flags, the
// cursor; false when the autosave could not be written. PlayLoop calls it when it ends (and
// then says so); a quit request in the middle of a game calls it too.
bool LeavePlayLoop();
