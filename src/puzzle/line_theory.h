// The lines as a theory of the clause search: the line solver narrows each line the trail
// touched, and a forced cell is explained by the fewest known cells of its line it can find.
#pragma once

#include <vector>

#include "puzzle/clause_solver.h"
#include "puzzle/line_fit.h"
#include "puzzle/line_solver.h"
#include "puzzle/nonogram_solver.h"

class LineTheory : public ClauseTheory {
  public:
    // Cell i of the field (row by row) is variable i of the solver, true for black.
    explicit LineTheory(const NonogramClues& clues);

    bool Propagate(ClauseSolver& solver, std::vector<Literal>& conflict) override;
    void Explain(const ClauseSolver& solver, Literal literal,
                 std::vector<Literal>& clause) override;
    void Backtracking(const std::vector<Literal>& trail, size_t size) override;

  private:
    struct Line {
        const ClueLine* clue;
        std::vector<int> cells;
    };
    // The line's cells as the solver has them, those set at or after `before` left open.
    void Read(const ClauseSolver& solver, const Line& line, int before);
    void ReadNow(const Line& line);  // as the trail has them now
    void Shrink(const ClueLine& clue, int keep, CellOptions forced);
    void Mark(int line);

    int columns;
    std::vector<Line> lines;  // the rows, then the columns
    std::vector<uint8_t> queued;
    std::vector<int> queue;
    size_t read = 0;                     // the trail up to here has marked its lines
    std::vector<int> lineOf, inputsEnd;  // by cell implied: its line, the trail it was read from
    LineSolver solver;
    LineFit fit;
    std::vector<CellOptions> field;  // the cells as the trail read so far has them
    std::vector<CellOptions> cells, trial;
    std::vector<int> order, positions;
};
