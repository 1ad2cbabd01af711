// Map, saved-game and autosave files: one layout with scrambled cells.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "game/nonogram_solver.h"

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
// Readers: the new puzzle replaces puzzleField only once the header passes.
LoadResult LoadMap(const std::string& fileName);
LoadResult LoadGame(const std::string& fileName);
// The solution of a map (`map`) or saved game of any size, without the screen test and
// without touching puzzleField; LoadOk, LoadCantOpen, LoadBadKind, LoadNewerVersion or
// LoadIoError.
LoadResult ReadPuzzlePicture(const std::string& fileName, bool map, Picture& picture);
// The same on an open stream (a map stream is read with the DOS text rule).
LoadResult LoadMapFrom(std::FILE* in);
LoadResult LoadGameFrom(std::FILE* in);
