// The solver for one puzzle that may be hard: several ways of branching search side by side.
#pragma once

#include <chrono>

#include "puzzle/nonogram_solver.h"

// The same answer as SolveNonogram, sooner on the hardest puzzles: after a short start of the
// usual search, every way of branching searches on a thread of its own, and the first to decide
// stops the others; each is a complete search, so any one's answer is the answer.
SolveReport SolveNonogramRacing(const NonogramClues& clues, std::chrono::milliseconds limit);
