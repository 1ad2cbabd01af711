// A line's clue as clauses: the runs read as a chain of states, one set of state variables per
// cell boundary, bound so that each cell's colour has a way through or is ruled out.
#pragma once

#include <span>

#include "puzzle/clause_solver.h"
#include "puzzle/line_solver.h"

// Adds the clauses that hold exactly when the cells (variable cellVariables[i] true for black)
// spell `clue`, narrowed by what `cells` already knows. False when no placement fits.
bool AddLineClauses(ClauseSolver& solver, const ClueLine& clue,
                    std::span<const CellOptions> cells, std::span<const int> cellVariables);
