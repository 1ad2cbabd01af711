// Puzzles kept as text, read from their files: which names are such files, and the reading.
#pragma once

#include <string>
#include <string_view>

#include "puzzle/puzzle_text_files.h"

// What reading and then importing a puzzle kept as text came to.
enum class ImportResult {
    Loaded,
    CantOpen,
    IoError,
    Malformed,     // not in its format, or too long to be one
    GoalMismatch,  // its picture contradicts its clues
    TooBig,        // does not fit the screen (said by the caller that owns it)
    NoSolution,
    NotSolvedInTime,  // the solver gave up and the file gives no picture
};
// Larger than any puzzle file of the largest field the formats hold.
inline constexpr long kMaxPuzzleTextBytes = 1L << 20;

// A name ending in ".non" or ".txt", in any case.
bool IsPuzzleTextName(const std::string& fileName);
// Parses the text of a file (`description` for the one-line form): Loaded with `read` filled,
// Malformed or GoalMismatch.
ImportResult ReadPuzzleText(std::string_view text, bool description, TextPuzzleRead& read);
// Reads and parses a ".non" or ".txt" file: the same, or CantOpen or IoError.
ImportResult ReadPuzzleTextFile(const std::string& fileName, TextPuzzleRead& read);
