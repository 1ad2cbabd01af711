// Importing puzzles kept as text (".non" files, ".txt" descriptions) as a fresh game.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

enum class ImportResult {
    Loaded,
    CantOpen,
    IoError,
    Malformed,     // not in its format, or too long to be one
    GoalMismatch,  // its picture contradicts its clues
    TooBig,        // does not fit the screen (FieldFitsScreen)
    NoSolution,
    NotSolvedInTime,  // the solver gave up and the file gives no picture
};

struct ImportReport {
    ImportResult result = ImportResult::CantOpen;
    // Loaded, but other pictures have the same clues: moves are judged against one of them.
    bool severalSolutions = false;
};

inline constexpr std::chrono::milliseconds kImportSolveTime{3000};
// Larger than any puzzle file of the largest field the formats hold.
inline constexpr long kMaxPuzzleTextBytes = 1L << 20;

// A name ending in ".non" or ".txt", in any case.
bool IsPuzzleTextName(const std::string& fileName);
// Reads, solves and, when that succeeds, replaces the live field with the puzzle as a map
// would be (same size settings, no marks). On failure the live field is left as it was.
ImportReport ImportPuzzleFile(const std::string& fileName);
// The same on the text of a file; `description` for the one-line form.
ImportReport ImportPuzzleText(std::string_view text, bool description);

struct TextPuzzleRead;
// Reads and parses a ".non" or ".txt" file: Loaded with `read` filled, CantOpen, IoError,
// Malformed or GoalMismatch.
ImportResult ReadPuzzleTextFile(const std::string& fileName, TextPuzzleRead& read);
