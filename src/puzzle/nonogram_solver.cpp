// The puzzle solver: lines narrowed until nothing changes, then a depth-first search.
#include "puzzle/nonogram_solver.h"

#include <algorithm>
#include <utility>

#include "puzzle/learning_search.h"
#include "puzzle/line_propagation.h"

namespace {

using Clock = std::chrono::steady_clock;
using Cells = std::vector<CellOptions>;  // row by row

enum class Propagation { Contradiction, Stable };

class Solver {
  public:
    Solver(const NonogramClues& clues, Clock::time_point deadline, const SearchChoice& choice)
        : deadline(deadline), choice(choice), propagation(clues) {}

    Propagation PropagateAll(Cells& cells) {
        return propagation.PropagateAll(cells) ? Propagation::Stable : Propagation::Contradiction;
    }

    void CacheLines() { propagation.CacheLines(); }

    // Counts solutions below this state, stopping at two or at the deadline.
    void Search(Cells cells) {
        while (solutionsFound < 2 && !gaveUp) {
            Cells black, white;
            const int cell = Probe(cells, black, white);
            if (cell == kContradiction || gaveUp) return;
            if (cell == kAllDecided) {
                Found(cells);
                return;
            }
            Search(std::move(black));
            if (solutionsFound >= 2 || gaveUp) return;
            cells = std::move(white);
        }
    }

    int solutionsFound = 0;
    bool gaveUp = false;
    Cells first;

  private:
    static constexpr int kContradiction = -2;
    static constexpr int kAllDecided = -1;

    // Tries undecided cells both ways, going round the field: a colour that contradicts decides
    // the cell the other way, and what both colours lead to is decided. Ends after a whole round
    // in which no trial decided anything, so every trial of that round saw the same cells. Returns
    // the cell to branch on, the one whose trials decide most (with both trial states), or
    // kAllDecided, or kContradiction.
    int Probe(Cells& cells, Cells& bestBlack, Cells& bestWhite) {
        const int count = static_cast<int>(cells.size());
        int best = kAllDecided;
        uint64_t bestGain = 0;
        for (int cell = 0, quiet = 0; quiet < count; ++quiet, cell = (cell + 1) % count) {
            if (cells[cell] != kUnknownCell) continue;
            if ((probes++ & 15) == 0 && OutOfTime()) {
                gaveUp = true;
                return kContradiction;
            }
            trialBlack = cells;
            const bool blackFits = Assume(trialBlack, cell, kMayBeBlack);
            blackChanged = propagation.Changed();
            trialWhite = cells;
            const bool whiteFits = Assume(trialWhite, cell, kMayBeWhite);
            if (!blackFits && !whiteFits) return kContradiction;
            bool decided = !blackFits || !whiteFits;
            if (decided) {
                std::swap(cells, blackFits ? trialBlack : trialWhite);
            } else {
                // What both trials decide alike holds either way.
                for (int i : blackChanged) {
                    if (cells[i] == kUnknownCell && trialBlack[i] == trialWhite[i]) {
                        cells[i] = trialBlack[i];
                        propagation.Touch(i);
                        decided = true;
                    }
                }
                if (decided && !propagation.Propagate(cells)) return kContradiction;
            }
            if (decided) {
                // The round starts again here, the cell tried once more if still open.
                best = kAllDecided;
                bestGain = 0;
                quiet = -1;
                cell = (cell + count - 1) % count;
                continue;
            }
            // Both trials count: a cell that decides much one way and little the other is
            // worth more than one that decides little both ways.
            const uint64_t gain = Gain(blackChanged.size(), propagation.Changed().size());
            if (best == kAllDecided || gain > bestGain) {
                bestGain = gain;
                best = cell;
                std::swap(bestBlack, trialBlack);
                std::swap(bestWhite, trialWhite);
            }
        }
        return best;
    }

    bool OutOfTime() const {
        return Clock::now() >= deadline ||
               (choice.stop != nullptr && choice.stop->load(std::memory_order_relaxed));
    }

    // How much the trials of a cell that changed `black` and `white` cells decide.
    uint64_t Gain(uint64_t black, uint64_t white) const {
        const uint64_t least = std::min(black, white);
        const uint64_t most = std::max(black, white);
        switch (choice.branch) {
            case BranchChoice::LeastSide:
            case BranchChoice::Learning:  // never tries cells; here only to name every choice
                return least + 1;
            case BranchChoice::BothSides:
                // A cell that decides much one way and little the other is worth more than one
                // that decides little both ways.
                return (least + 1) * (most + 1);
        }
        return 0;
    }

    bool Assume(Cells& cells, int cell, CellOptions colour) {
        cells[cell] = colour;
        propagation.Touch(cell);
        return propagation.Propagate(cells);
    }

    void Found(const Cells& cells) {
        if (solutionsFound++ == 0) first = cells;
    }

    Clock::time_point deadline;
    SearchChoice choice;
    LinePropagation propagation;
    // The trial states of Probe, kept so their memory is reused.
    Cells trialBlack, trialWhite;
    std::vector<int> blackChanged;
    long probes = 0;
};

Picture PictureOf(const Cells& cells, int columns, int rows) {
    Picture picture{columns, rows, std::vector<uint8_t>(cells.size())};
    for (size_t i = 0; i < cells.size(); ++i) picture.cells[i] = cells[i] == kMayBeBlack ? 1 : 0;
    return picture;
}

ClueLine RunsOf(const Picture& picture, bool row, int index) {
    ClueLine clue;
    const int length = row ? picture.columns : picture.rows;
    int16_t run = 0;
    for (int position = 0; position <= length; ++position) {
        const bool black = position < length &&
                           (row ? picture.Black(position, index) : picture.Black(index, position));
        if (black) {
            ++run;
        } else if (run > 0) {
            clue.push_back(run);
            run = 0;
        }
    }
    return clue;
}

bool CluesAreSound(const NonogramClues& clues) {
    return clues.columns > 0 && clues.rows > 0 &&
           static_cast<int>(clues.columnClues.size()) == clues.columns &&
           static_cast<int>(clues.rowClues.size()) == clues.rows;
}

// What a search that found `solutions` (the first of them `first`) tells.
SolveReport SearchReport(int solutions, bool gaveUp, const Cells& first,
                         const NonogramClues& clues) {
    SolveReport report;
    if (solutions > 0) report.solution = PictureOf(first, clues.columns, clues.rows);
    if (solutions >= 2)
        report.outcome = SolveOutcome::Several;
    else if (gaveUp)
        report.outcome = SolveOutcome::GaveUp;
    else
        report.outcome = solutions == 1 ? SolveOutcome::Unique : SolveOutcome::NoSolution;
    return report;
}

}  // namespace

SolveReport SolveNonogram(const NonogramClues& clues, std::chrono::milliseconds timeLimit) {
    return SolveNonogram(clues, timeLimit, SearchChoice{BranchChoice::Learning});
}

SolveReport SolveNonogram(const NonogramClues& clues, std::chrono::milliseconds timeLimit,
                          const SearchChoice& choice) {
    SolveReport report;
    if (!CluesAreSound(clues)) {
        report.outcome = SolveOutcome::NoSolution;
        return report;
    }
    Solver solver(clues, Clock::now() + timeLimit, choice);
    Cells cells(static_cast<size_t>(clues.columns) * clues.rows, kUnknownCell);
    if (solver.PropagateAll(cells) == Propagation::Contradiction) {
        report.outcome = SolveOutcome::NoSolution;
        return report;
    }
    if (AllDecided(cells)) {
        report.outcome = SolveOutcome::Unique;
        report.lineLogicSuffices = true;
        report.solution = PictureOf(cells, clues.columns, clues.rows);
        return report;
    }
    if (choice.branch == BranchChoice::Learning) {
        const LearningCount count =
            CountByLearning(clues, cells, Clock::now() + timeLimit, choice.stop);
        return SearchReport(count.solutions, count.gaveUp, count.first, clues);
    }
    solver.CacheLines();
    solver.Search(std::move(cells));
    return SearchReport(solver.solutionsFound, solver.gaveUp, solver.first, clues);
}

bool SolvableByLineLogic(const NonogramClues& clues) {
    if (!CluesAreSound(clues)) return false;
    Solver solver(clues, Clock::time_point::max(), SearchChoice{});
    Cells cells(static_cast<size_t>(clues.columns) * clues.rows, kUnknownCell);
    return solver.PropagateAll(cells) == Propagation::Stable && AllDecided(cells);
}

NonogramClues CluesOfPicture(const Picture& picture) {
    NonogramClues clues{picture.columns, picture.rows, {}, {}};
    for (int column = 0; column < picture.columns; ++column) {
        clues.columnClues.push_back(RunsOf(picture, false, column));
    }
    for (int row = 0; row < picture.rows; ++row)
        clues.rowClues.push_back(RunsOf(picture, true, row));
    return clues;
}

NonogramClues CluesOfField() {
    NonogramClues clues{puzzleField.columnCount, puzzleField.rowCount, {}, {}};
    for (int column = 0; column < clues.columns; ++column) {
        clues.columnClues.push_back(ComputeClueLine(LineKind::Column, column));
    }
    for (int row = 0; row < clues.rows; ++row) {
        clues.rowClues.push_back(ComputeClueLine(LineKind::Row, row));
    }
    return clues;
}

bool PictureMatchesClues(const Picture& picture, const NonogramClues& clues) {
    const NonogramClues own = CluesOfPicture(picture);
    return own.columns == clues.columns && own.rows == clues.rows &&
           own.columnClues == clues.columnClues && own.rowClues == clues.rowClues;
}
