// Line logic over a whole field: every row, then every column, while any line changes.
#include "puzzle/line_propagation.h"

#include <algorithm>
#include <span>

// Sweeps the marked rows, then the marked columns, copying each line into one shared buffer,
// solving it there and writing back what was narrowed. A changed cell marks the line crossing it,
// so the sweeps go on until one changes nothing. A search sets a cell, calls Touch and then
// Propagate, while PropagateAll marks every line first.
LinePropagation::LinePropagation(const NonogramClues& clues)
    : clues(clues),
      line(std::max(clues.columns, clues.rows)),
      rowDirty(clues.rows, 0),
      columnDirty(clues.columns, 0) {}

bool LinePropagation::Propagate(FieldCells& cells) {
    changed.clear();
    const int columns = clues.columns;
    const int rows = clues.rows;
    bool any = true;
    while (any) {
        any = false;
        for (int row = 0; row < rows; ++row) {
            if (!rowDirty[row]) continue;
            // Cleared before solving and not set again by the line's own changes: Solve already
            // gives all this line can tell, so just the crossing lines need another look.
            rowDirty[row] = 0;
            CellOptions* first = &cells[static_cast<size_t>(row) * columns];
            std::copy(first, first + columns, line.begin());
            if (!SolveLine(static_cast<uint32_t>(row), clues.rowClues[row],
                           std::span(line.data(), columns))) {
                // Drops the marks still waiting, or the next call, perhaps on another copy of the
                // field, would start with lines left over from this one.
                std::fill(rowDirty.begin(), rowDirty.end(), 0);
                std::fill(columnDirty.begin(), columnDirty.end(), 0);
                return false;
            }
            for (int column = 0; column < columns; ++column) {
                if (first[column] == line[column]) continue;
                first[column] = line[column];
                changed.push_back(row * columns + column);
                columnDirty[column] = 1;
                any = true;
            }
        }
        for (int column = 0; column < columns; ++column) {
            if (!columnDirty[column]) continue;
            columnDirty[column] = 0;
            for (int row = 0; row < rows; ++row)
                line[row] = cells[static_cast<size_t>(row) * columns + column];
            if (!SolveLine(static_cast<uint32_t>(rows + column), clues.columnClues[column],
                           std::span(line.data(), rows))) {
                std::fill(rowDirty.begin(), rowDirty.end(), 0);
                std::fill(columnDirty.begin(), columnDirty.end(), 0);
                return false;
            }
            for (int row = 0; row < rows; ++row) {
                CellOptions& cell = cells[static_cast<size_t>(row) * columns + column];
                if (cell == line[row]) continue;
                cell = line[row];
                changed.push_back(row * columns + column);
                rowDirty[row] = 1;
                any = true;
            }
        }
    }
    return true;
}

bool LinePropagation::SolveLine(uint32_t id, const ClueLine& clue, std::span<CellOptions> cells) {
    if (!cache.Enabled() || cells.size() > static_cast<size_t>(LineCache::kLongest)) {
        return lineSolver.Solve(clue, cells);
    }
    bool fits = false;
    if (cache.Find(id, cells, fits)) return fits;
    fits = lineSolver.Solve(clue, cells);
    cache.Keep(id, cells, fits);
    return fits;
}

bool LinePropagation::PropagateAll(FieldCells& cells) {
    std::fill(rowDirty.begin(), rowDirty.end(), 1);
    std::fill(columnDirty.begin(), columnDirty.end(), 1);
    return Propagate(cells);
}

// A cell with no option left would count as decided too, so this means solved only after a
// propagation that returned true.
bool AllDecided(const FieldCells& cells) {
    return std::none_of(cells.begin(), cells.end(),
                        [](CellOptions c) { return c == kUnknownCell; });
}
