// Importing puzzles kept as text (".non" files, ".txt" descriptions) as a fresh game.
#pragma once

#include <chrono>

#include "puzzle/text_puzzle_file.h"

struct ImportReport {
    ImportResult result = ImportResult::CantOpen;
    // Loaded, but other pictures have the same clues: moves are judged against one of them.
    bool severalSolutions = false;
};

inline constexpr std::chrono::milliseconds kImportSolveTime{3000};

// Solves a puzzle read and, when that succeeds, replaces the live field with it as a map would
// be (same size settings, no marks); otherwise the live field is left as it was. Whether it fits
// the screen is for the caller to say first. Without memory for the field, std::bad_alloc.
ImportReport StartTextPuzzle(const TextPuzzle& puzzle);
