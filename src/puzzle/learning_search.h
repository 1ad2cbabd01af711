// The search that learns from its conflicts: the lines bind the cells as a theory of a clause
// search, which looks for a solution, then for one that differs from it.
#pragma once

#include <atomic>
#include <chrono>

#include "puzzle/line_propagation.h"
#include "puzzle/nonogram_solver.h"

struct LearningCount {
    int solutions = 0;  // 0, 1 or 2 (at least two)
    bool gaveUp = false;
    FieldCells first;  // the first solution found
};

// Counts the solutions that agree with the narrowed cells, up to two, until the deadline or
// until `stop` (when given) turns true.
LearningCount CountByLearning(const NonogramClues& clues, const FieldCells& cells,
                              std::chrono::steady_clock::time_point deadline,
                              const std::atomic<bool>* stop = nullptr);
