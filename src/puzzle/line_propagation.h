// Line logic over a whole field: rows and columns narrowed in turn until none changes.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/line_cache.h"
#include "puzzle/line_solver.h"
#include "puzzle/nonogram_solver.h"

using FieldCells = std::vector<CellOptions>;  // row by row

class LinePropagation {
  public:
    explicit LinePropagation(const NonogramClues& clues);

    // Narrows the lines marked dirty, and the lines crossing what changes, until no line
    // changes; false on a contradiction (the cells are then partly narrowed). Clears the marks.
    bool Propagate(FieldCells& cells);
    // The same from every line.
    bool PropagateAll(FieldCells& cells);
    // Marks the row and column through `cell` to be narrowed by the next Propagate.
    void Touch(int cell) {
        rowDirty[cell / clues.columns] = 1;
        columnDirty[cell % clues.columns] = 1;
    }
    // Keeps line results from now on, for a search that meets the same lines again.
    void CacheLines() { cache.Enable(); }
    // Cells changed by the last Propagate, in the order they were decided.
    const std::vector<int>& Changed() const { return changed; }

  private:
    bool SolveLine(uint32_t id, const ClueLine& clue, std::span<CellOptions> cells);

    const NonogramClues& clues;
    LineSolver lineSolver;
    LineCache cache;
    std::vector<CellOptions> line;
    std::vector<uint8_t> rowDirty, columnDirty;
    std::vector<int> changed;
};

// Whether no cell is left undecided.
bool AllDecided(const FieldCells& cells);
