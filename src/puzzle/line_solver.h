// The line solver: every placement of a line's runs that agrees with the cells known so far.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/puzzle_field.h"

// What is known of a cell: the colours it may still take (a bit each).
using CellOptions = uint8_t;
inline constexpr CellOptions kMayBeWhite = 1;
inline constexpr CellOptions kMayBeBlack = 2;
inline constexpr CellOptions kUnknownCell = kMayBeWhite | kMayBeBlack;

// Reusable tables, so solving a line allocates nothing once they have grown.
class LineSolver {
  public:
    // Narrows `cells` to what every placement of `clue` consistent with them has in common.
    // False when no placement fits (the cells are then left as they were).
    bool Solve(const ClueLine& clue, std::span<CellOptions> cells);
    // The same by the placement tables, for lines of any length (Solve takes bit sets where
    // a line fits them).
    bool SolveByTable(const ClueLine& clue, std::span<CellOptions> cells);

  private:
    std::vector<uint8_t> fromStart;  // (runs + 1) x (cells + 2): prefix can hold the first runs
    std::vector<uint8_t> fromEnd;    // the same for suffixes and the last runs
    std::vector<int> notBlack;       // prefix counts of cells that cannot be black
    std::vector<int> blackCover;     // difference array of the places a run may cover
    std::vector<uint8_t> mayWhite;
    std::vector<int> roomBefore;  // cells runs 0..j-1 need, each with its closing white
    std::vector<int> bandLow;     // by position: the first and last run that may start there
    std::vector<int> bandHigh;
};
