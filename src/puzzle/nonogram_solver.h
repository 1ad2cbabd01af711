// The puzzle solver: line logic over rows and columns, then a search for a second solution.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "puzzle/puzzle_field.h"

// The clues of a puzzle of any size; runs are positive, an empty line has an empty clue.
struct NonogramClues {
    int columns = 0;
    int rows = 0;
    std::vector<ClueLine> columnClues;  // first cell at the top
    std::vector<ClueLine> rowClues;     // first cell at the left
};

// A black-and-white picture, row by row: black(column, row) is cells[row * columns + column].
struct Picture {
    int columns = 0;
    int rows = 0;
    std::vector<uint8_t> cells;  // 1 black, 0 white
    bool Black(int column, int row) const {
        return cells[static_cast<size_t>(row) * columns + column] != 0;
    }
};

enum class SolveOutcome {
    NoSolution,
    Unique,
    Several,  // at least two
    GaveUp,   // the time limit passed first
};

struct SolveReport {
    SolveOutcome outcome = SolveOutcome::GaveUp;
    // Line logic alone decided every cell (and found the one solution).
    bool lineLogicSuffices = false;
    // The solution, or the first one found when there are several.
    Picture solution;
};

// Whether a field with these clues has no solution, one or more; searches no further than
// `timeLimit` allows.
SolveReport SolveNonogram(const NonogramClues& clues, std::chrono::milliseconds timeLimit);

// Which open cell the search branches on, by what its trials of either colour decide: the most
// on the side that decides less; the largest product of both sides; the same with a side that
// decides little counted a little more; or the product with the lesser side counted twice. None
// is best on every puzzle, and on some each is many times faster than the others. Or no trials
// at all: the search that learns from its conflicts, which SolveNonogram without a choice takes.
enum class BranchChoice { LeastSide, BothSides, Learning };

struct SearchChoice {
    BranchChoice branch = BranchChoice::LeastSide;
    // When set and true, the search stops and gives up, as at the time limit.
    const std::atomic<bool>* stop = nullptr;
};

// The same with a chosen way to branch.
SolveReport SolveNonogram(const NonogramClues& clues, std::chrono::milliseconds timeLimit,
                          const SearchChoice& choice);

// Line logic only: true when it decides every cell. Cheaper than the full solve.
bool SolvableByLineLogic(const NonogramClues& clues);

// Clues of a picture, and of the live field's solution.
NonogramClues CluesOfPicture(const Picture& picture);
NonogramClues CluesOfField();
// Whether the picture has exactly these clues.
bool PictureMatchesClues(const Picture& picture, const NonogramClues& clues);
