// Map, saved-game and autosave files: one layout with scrambled cells.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "puzzle/nonogram_solver.h"
#include "puzzle/puzzle_field.h"

enum LoadResult : int16_t {
    LoadOk = 0,
    LoadCantOpen = 1,
    LoadBadKind = 2,
    LoadNewerVersion = 3,
    LoadTooBig = 4,
    LoadIoError = 5,
};

inline constexpr char kMapExtension[] = ".map";
inline constexpr char kSaveExtension[] = ".sav";

// Writers: true when the file was completely written (it replaces the old file only then).
bool SaveMap(const std::string& fileName);
bool SaveGame(const std::string& fileName);
// What a map or saved-game reader found, puzzleField untouched. The size is read from the
// header on (LoadOk, LoadNewerVersion, LoadIoError); with LoadOk or LoadIoError, also the field
// read, the cells a short file leaves out white and unmarked. Whether the field fits the screen
// is for the caller to say. Without memory for the field, std::bad_alloc.
struct PuzzleFileRead {
    LoadResult result = LoadCantOpen;
    bool map = false;
    int columns = 0, rows = 0;
    PuzzleField field;
};
PuzzleFileRead ReadMapFile(const std::string& fileName);
PuzzleFileRead ReadGameFile(const std::string& fileName);
// The same on an open stream (a map stream is read with the DOS text rule).
PuzzleFileRead ReadMapFrom(std::FILE* in);
PuzzleFileRead ReadGameFrom(std::FILE* in);
// Makes the field read (LoadOk or LoadIoError) the live one; a whole map's marks start as a
// new game's or the editor's.
void UseReadField(PuzzleFileRead&& read);
// The solution of a map (`map`) or saved game of any size, without touching puzzleField;
// LoadOk, LoadCantOpen, LoadBadKind, LoadNewerVersion or LoadIoError.
LoadResult ReadPuzzlePicture(const std::string& fileName, bool map, Picture& picture);
