// The play and edit loop: one visit to the game screen, from entry to leaving.
#pragma once

// Runs until the player leaves; in editorMode it is the map editor.
void PlayLoop();

// True while PlayLoop runs (a quit request then leaves the game as "Stop" would).
bool PlayLoopRunning();
// What leaving the game screen does: the autosave of an unfinished game, the flags, the
// cursor. PlayLoop calls it when it ends; a quit request in the middle of a game calls it too.
void LeavePlayLoop();

// The "Save" button's dialogue (file name, writer, result message). It lives above the game
// layer, which only holds the hook; the file prompts install it.
extern void (*saveButtonAction)();
