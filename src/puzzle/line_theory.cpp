// The line theory: lines touched by new literals are solved again; each cell one narrows is
// implied, and remembered with the trail length it was read from, to be explained later.
#include "puzzle/line_theory.h"

#include <algorithm>
#include <cstdlib>
#include <span>

// Carries new trail literals into a field of cells, queues the lines through them and solves each,
// implying what it narrows back into the clause solver. Explain later rebuilds a line as it stood
// at that moment and has Shrink drop the cells the implication did not need. Read and ReadNow
// leave the line in the shared buffer that Shrink then works on. Backtracking must undo the field
// before Propagate runs on a shortened trail.
LineTheory::LineTheory(const NonogramClues& clues) : columns(clues.columns) {
    for (int row = 0; row < clues.rows; ++row) {
        // Points into the caller's clues, which must outlive this object.
        Line line{&clues.rowClues[row], {}};
        for (int column = 0; column < clues.columns; ++column) {
            line.cells.push_back(row * clues.columns + column);
        }
        lines.push_back(std::move(line));
    }
    for (int column = 0; column < clues.columns; ++column) {
        Line line{&clues.columnClues[column], {}};
        for (int row = 0; row < clues.rows; ++row)
            line.cells.push_back(row * clues.columns + column);
        lines.push_back(std::move(line));
    }
    queued.assign(lines.size(), 0);
    const size_t count = static_cast<size_t>(clues.columns) * clues.rows;
    lineOf.assign(count, 0);
    inputsEnd.assign(count, 0);
    field.assign(count, kUnknownCell);
    // Every line is solved once at the start.
    for (size_t i = 0; i < lines.size(); ++i) Mark(static_cast<int>(i));
}

void LineTheory::Mark(int line) {
    if (queued[line]) return;
    queued[line] = 1;
    queue.push_back(line);
}

void LineTheory::ReadNow(const Line& line) {
    cells.resize(line.cells.size());
    for (size_t i = 0; i < line.cells.size(); ++i) cells[i] = field[line.cells[i]];
}

void LineTheory::Read(const ClauseSolver& solver, const Line& line, int before) {
    cells.resize(line.cells.size());
    positions.resize(line.cells.size());
    for (size_t i = 0; i < line.cells.size(); ++i) {
        const int v = line.cells[i];
        const int8_t value = solver.Value(Positive(v));
        // Cells set at `before` or later stay open, so an implied cell is never explained by
        // itself or by what followed it. Their positions keep old values, which is harmless as
        // Shrink sorts known cells only.
        if (value == ClauseSolver::kUnassigned || solver.TrailPosition(v) >= before) {
            cells[i] = kUnknownCell;
        } else {
            positions[i] = solver.TrailPosition(v);
            cells[i] = value ? kMayBeBlack : kMayBeWhite;
        }
    }
}

bool LineTheory::Propagate(ClauseSolver& solver, std::vector<Literal>& conflict) {
    const std::vector<Literal>& trailNow = solver.Trail();
    const int rows = static_cast<int>(lines.size()) - columns;
    for (; read < trailNow.size(); ++read) {
        const Literal literal = trailNow[read];
        const int cell = VariableOf(literal);
        field[cell] = (literal & 1) ? kMayBeWhite : kMayBeBlack;
        Mark(cell / columns);
        Mark(rows + cell % columns);
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const int index = queue[next];
        queued[index] = 0;
        const Line& line = lines[index];
        // Taken before any Imply lengthens the trail, so cells implied together from this line
        // share one limit and none is given as a reason for another.
        const int end = static_cast<int>(solver.Trail().size());
        ReadNow(line);
        trial = cells;
        if (!this->solver.Solve(*line.clue, trial)) {
            // Reads the same cells again for their trail positions, which ReadNow does not fill
            // and Shrink sorts by.
            Read(solver, line, end);
            Shrink(*line.clue, -1, kUnknownCell);
            conflict.clear();
            for (size_t i = 0; i < cells.size(); ++i) {
                if (cells[i] != kUnknownCell) {
                    conflict.push_back(cells[i] == kMayBeBlack ? Negative(line.cells[i])
                                                               : Positive(line.cells[i]));
                }
            }
            for (size_t rest = next + 1; rest < queue.size(); ++rest) queued[queue[rest]] = 0;
            queue.clear();
            // Counts the literals implied in this call too: their cells are already in the field,
            // and Backtracking clears only cells below `read`.
            read = solver.Trail().size();
            return false;
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            if (trial[i] == cells[i]) continue;
            const int v = line.cells[i];
            lineOf[v] = index;
            inputsEnd[v] = end;
            solver.Imply(trial[i] == kMayBeBlack ? Positive(v) : Negative(v));
            field[v] = trial[i];
            Mark(index < rows ? rows + v % columns : v / columns);
        }
    }
    queue.clear();
    read = solver.Trail().size();
    return true;
}

// Forgets known cells of the line as read, the farthest from `keep` first, while the runs
// still do not fit; with `keep` >= 0 that cell is taken the other way than it was forced.
void LineTheory::Shrink(const ClueLine& clue, int keep, CellOptions forced) {
    order.clear();
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != kUnknownCell && static_cast<int>(i) != keep) {
            order.push_back(static_cast<int>(i));
        }
    }
    // The latest first, so the clause keeps the earliest cells and jumps back further.
    std::sort(order.begin(), order.end(),
              [this](int a, int b) { return positions[a] > positions[b]; });
    const CellOptions other = forced ^ kUnknownCell;
    // One pass is enough, as a cell needed now is still needed when fewer are known. Clue 3 in
    // five cells, cell 0 black, then cell 4 white, and cell 1 forced black: with cell 1 taken
    // white, forgetting cell 4 still leaves no fit, so it goes; forgetting cell 0 lets the run
    // stand at 2..4, so it stays.
    if (fit.Load(clue, cells)) {
        if (keep >= 0) fit.Set(keep, other);
        for (int i : order) {
            fit.Set(i, kUnknownCell);
            if (fit.Fits()) {
                fit.Set(i, cells[i]);
            } else {
                cells[i] = kUnknownCell;
            }
        }
        return;
    }
    // Longer lines by the line solver.
    for (int i : order) {
        const CellOptions was = cells[i];
        cells[i] = kUnknownCell;
        // Solve narrows what it is given, so each try needs a fresh copy.
        trial = cells;
        if (keep >= 0) trial[keep] = other;
        if (solver.Solve(clue, trial)) cells[i] = was;
    }
}

void LineTheory::Explain(const ClauseSolver& solver, Literal literal,
                         std::vector<Literal>& clause) {
    const int v = VariableOf(literal);
    const Line& line = lines[lineOf[v]];
    Read(solver, line, inputsEnd[v]);
    const auto at =
        static_cast<int>(std::find(line.cells.begin(), line.cells.end(), v) - line.cells.begin());
    Shrink(*line.clue, at, (literal & 1) ? kMayBeWhite : kMayBeBlack);
    clause.assign(1, literal);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != kUnknownCell && static_cast<int>(i) != at) {
            clause.push_back(cells[i] == kMayBeBlack ? Negative(line.cells[i])
                                                     : Positive(line.cells[i]));
        }
    }
}

// The trail must still hold the literals being removed, as their cells are looked up in it. With
// `read` 12 and `size` 7, entries 7 to 11 are reopened; with `read` 5 nothing is, and `read` stays
// 5.
void LineTheory::Backtracking(const std::vector<Literal>& trail, size_t size) {
    for (int index : queue) queued[index] = 0;
    queue.clear();
    for (size_t i = size; i < read; ++i) field[VariableOf(trail[i])] = kUnknownCell;
    read = std::min(read, size);
}
