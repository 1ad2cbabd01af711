// The learning search: one variable per cell (true black), the lines a theory over them; a
// second solution must differ from the first in a cell line logic left open.
#include "puzzle/learning_search.h"

#include <vector>

#include "puzzle/clause_solver.h"
#include "puzzle/line_theory.h"

LearningCount CountByLearning(const NonogramClues& clues, const FieldCells& cells,
                              std::chrono::steady_clock::time_point deadline,
                              const std::atomic<bool>* stop) {
    LearningCount count;
    ClauseSolver solver;
    // Cell i is variable i, as the theory reads them; all are made before the theory runs.
    for (size_t i = 0; i < cells.size(); ++i) solver.AddVariable();
    LineTheory theory(clues);
    solver.SetTheory(&theory);
    bool sound = true;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int cell = static_cast<int>(i);
        if (cells[i] == kUnknownCell) {
            solver.Decidable(cell);
        } else {
            sound = sound &&
                    solver.AddClause({cells[i] == kMayBeBlack ? Positive(cell) : Negative(cell)});
        }
    }
    if (!sound) return count;

    while (true) {
        const ClauseAnswer answer = solver.Solve(deadline, stop);
        if (answer == ClauseAnswer::OutOfTime) {
            count.gaveUp = true;
            return count;
        }
        if (answer == ClauseAnswer::Unsatisfiable || ++count.solutions == 2) return count;
        std::vector<Literal> differ;
        count.first = cells;
        for (size_t i = 0; i < cells.size(); ++i) {
            const int cell = static_cast<int>(i);
            const bool black = solver.ModelValue(cell);
            count.first[i] = black ? kMayBeBlack : kMayBeWhite;
            if (cells[i] == kUnknownCell) differ.push_back(black ? Negative(cell) : Positive(cell));
        }
        if (!solver.AddClause(differ)) return count;
    }
}
