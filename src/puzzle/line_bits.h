// The line solver for lines that fit a machine word: the placement tables as bit sets.
#pragma once

#include <span>

#include "puzzle/line_solver.h"

// The longest line SolveLineBits takes: positions 0..n+1 must fit 64 bits.
inline constexpr int kBitLineLongest = 62;

// The same answer as LineSolver::Solve, for lines of at most kBitLineLongest cells.
bool SolveLineBits(const ClueLine& clue, std::span<CellOptions> cells);
