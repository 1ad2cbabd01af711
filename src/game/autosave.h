// The autosave: an unfinished game kept when its screen is left, and whether one is still owed.
#pragma once

// Writes the field in memory to the autosave when it is an unfinished game (not a map being
// drawn) and records the autosave's name if it is not yet recorded; false when the game could
// not be kept, so that the next run would not find it.
bool KeepUnfinishedGame();
// True when the last autosave failed and its unfinished game is still in memory.
bool AutosaveOwed();
