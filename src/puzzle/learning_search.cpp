// The learning search: one variable per cell (true black) on which it branches, the lines'
// state variables following from them; a second solution must differ in an open cell.
#include "puzzle/learning_search.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "puzzle/clause_solver.h"
#include "puzzle/line_clauses.h"
#include "puzzle/line_theory.h"

LearningCount CountByLearning(const NonogramClues& clues, const FieldCells& cells,
                              std::chrono::steady_clock::time_point deadline) {
    LearningCount count;
    const int columns = clues.columns;
    const int rows = clues.rows;
    ClauseSolver solver;
    LineTheory theory(clues);
    const bool lazy = std::getenv("CX_CLAUSES") == nullptr;
    std::vector<int> cellVariable(cells.size());
    bool sound = true;
    for (size_t i = 0; i < cells.size(); ++i) {
        cellVariable[i] = solver.AddVariable();
        if (cells[i] == kUnknownCell) {
            solver.Decidable(cellVariable[i]);
        } else {
            const Literal known = cells[i] == kMayBeBlack ? Positive(cellVariable[i])
                                                          : Negative(cellVariable[i]);
            sound = sound && solver.AddClause({known});
        }
    }
    std::vector<CellOptions> line;
    std::vector<int> lineVariables;
    auto addLine = [&](const ClueLine& clue, int length, auto cellAt) {
        line.resize(length);
        lineVariables.resize(length);
        bool open = false;
        for (int i = 0; i < length; ++i) {
            const int cell = cellAt(i);
            line[i] = cells[cell];
            lineVariables[i] = cellVariable[cell];
            open = open || line[i] == kUnknownCell;
        }
        // A decided line holds already: line logic checked it.
        if (open && !lazy) sound = sound && AddLineClauses(solver, clue, line, lineVariables);
    };
    for (int row = 0; row < rows && sound; ++row) {
        addLine(clues.rowClues[row], columns, [&](int i) { return row * columns + i; });
    }
    for (int column = 0; column < columns && sound; ++column) {
        addLine(clues.columnClues[column], rows, [&](int i) { return i * columns + column; });
    }
    if (!sound) return count;
    if (lazy) solver.SetTheory(&theory);

    while (count.solutions < 2) {
        const ClauseAnswer answer = solver.Solve(deadline);
        if (std::getenv("CX_TRACE")) std::fprintf(stderr, "answer %d after %ld conflicts %ld props %ld decisions %zu vars\n", static_cast<int>(answer), solver.conflicts, solver.props, solver.decisions, cellVariable.size());
        if (answer == ClauseAnswer::OutOfTime) {
            count.gaveUp = true;
            return count;
        }
        if (answer == ClauseAnswer::Unsatisfiable) return count;
        if (++count.solutions == 2) break;
        std::vector<Literal> differ;
        count.first = cells;
        for (size_t i = 0; i < cells.size(); ++i) {
            const bool black = solver.ModelValue(cellVariable[i]);
            count.first[i] = black ? kMayBeBlack : kMayBeWhite;
            if (cells[i] == kUnknownCell) {
                differ.push_back(black ? Negative(cellVariable[i]) : Positive(cellVariable[i]));
            }
        }
        if (!solver.AddClause(differ)) break;
    }
    return count;
}
