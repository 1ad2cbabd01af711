// Readers of puzzles kept as text: ".non" files and one-line puzzle descriptions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzle/nonogram_solver.h"

// Neither format may describe a field wider or taller than the map format can hold.
inline constexpr int kMaxTextPuzzleSide = 255;

struct TextPuzzle {
    NonogramClues clues;
    std::optional<Picture> goal;  // the intended picture, when the file gives one
    std::string title;
};

enum class TextPuzzleError {
    None,
    Malformed,     // not in the format, a size out of range, or lines missing or extra
    GoalMismatch,  // the picture given does not have the clues given
};

struct TextPuzzleRead {
    std::optional<TextPuzzle> puzzle;
    TextPuzzleError error = TextPuzzleError::None;
};

// "width", "height", "rows", "columns" sections; "title" and "goal" optional; other keywords
// and "#" comments are passed over.
TextPuzzleRead ReadNonText(std::string_view text);
// "10x5:2/1.1/.../3" (or "10:" for a square): the columns from the left, then the rows from
// the top, runs joined by "." and lines by "/"; an empty line is "" or "0".
TextPuzzleRead ReadDescriptionText(std::string_view text);
