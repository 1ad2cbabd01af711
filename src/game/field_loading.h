// Loading a puzzle onto the open screen: the puzzle floor's readers, a field too large for the
// screen refused, and a field there is no memory for ending the program.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_import.h"

// The new puzzle replaces puzzleField only once the header passes and the field fits.
LoadResult LoadMap(const std::string& fileName);
LoadResult LoadGame(const std::string& fileName);
// The same on an open stream (a map stream is read with the DOS text rule).
LoadResult LoadMapFrom(std::FILE* in);
LoadResult LoadGameFrom(std::FILE* in);

// Reads, checks against the screen, solves and, when that succeeds, replaces the live field
// with the puzzle as a map would be. On failure the live field is left as it was.
ImportReport ImportPuzzleFile(const std::string& fileName);
// The same on the text of a file; `description` for the one-line form.
ImportReport ImportPuzzleText(std::string_view text, bool description);

// No memory for a new field: graphics is closed and the program ends with status 255.
[[noreturn]] void EndForWantOfMemory();
