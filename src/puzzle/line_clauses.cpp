// The chain of states of a clue: a gap (white, repeats), then each run's black cells one state
// each, a gap after every run. State s at boundary i means cells 0..i-1 are read and lead to s.
// Only states on some way from the start to an end, over the colours the cells still allow,
// get a variable. The clauses make unit propagation narrow the cells as far as the line solver.
#include "puzzle/line_clauses.h"

#include <vector>

namespace {

constexpr int kDead = -1;

struct Chain {
    std::vector<uint8_t> gap;  // by state: a white state that repeats
    std::vector<uint8_t> runEnd;
    int states = 0;

    explicit Chain(const ClueLine& clue) {
        for (int16_t length : clue) {
            gap.push_back(1);
            runEnd.push_back(0);
            for (int t = 1; t <= length; ++t) {
                gap.push_back(0);
                runEnd.push_back(t == length ? 1 : 0);
            }
        }
        gap.push_back(1);
        runEnd.push_back(0);
        states = static_cast<int>(gap.size());
    }
    // The state after reading a cell of `colour` (1 black) in state s.
    int Next(int s, int colour) const {
        if (colour == 0) return gap[s] ? s : runEnd[s] ? s + 1 : kDead;
        return runEnd[s] || s + 1 >= states ? kDead : s + 1;
    }
    // The colour every way into s reads last.
    int ColourInto(int s) const { return gap[s] ? 0 : 1; }
    bool Accepts(int s) const { return s == states - 1 || (states > 1 && s == states - 2); }
};

Literal CellIs(int variable, int colour) {
    return colour ? Positive(variable) : Negative(variable);
}

bool Allows(CellOptions cell, int colour) {
    return (cell & (colour ? kMayBeBlack : kMayBeWhite)) != 0;
}

}  // namespace

bool AddLineClauses(ClauseSolver& solver, const ClueLine& clue,
                    std::span<const CellOptions> cells, std::span<const int> cellVariables) {
    const Chain chain(clue);
    const int n = static_cast<int>(cells.size());
    const int states = chain.states;
    auto at = [states](int i, int s) { return static_cast<size_t>(i) * states + s; };

    std::vector<uint8_t> reach(at(n + 1, 0), 0), back(at(n + 1, 0), 0);
    reach[at(0, 0)] = 1;
    for (int i = 0; i < n; ++i) {
        for (int s = 0; s < states; ++s) {
            if (!reach[at(i, s)]) continue;
            for (int colour = 0; colour < 2; ++colour) {
                const int next = chain.Next(s, colour);
                if (next != kDead && Allows(cells[i], colour)) reach[at(i + 1, next)] = 1;
            }
        }
    }
    for (int s = 0; s < states; ++s) back[at(n, s)] = chain.Accepts(s) ? 1 : 0;
    for (int i = n - 1; i >= 0; --i) {
        for (int s = 0; s < states; ++s) {
            for (int colour = 0; colour < 2; ++colour) {
                const int next = chain.Next(s, colour);
                if (next != kDead && Allows(cells[i], colour) && back[at(i + 1, next)]) {
                    back[at(i, s)] = 1;
                }
            }
        }
    }
    if (!back[at(0, 0)]) return false;

    std::vector<int> node(at(n + 1, 0), -1);
    for (int i = 0; i <= n; ++i) {
        for (int s = 0; s < states; ++s) {
            if (reach[at(i, s)] && back[at(i, s)]) node[at(i, s)] = solver.AddVariable();
        }
    }
    auto nodeAt = [&](int i, int s) { return s == kDead || s >= states ? -1 : node[at(i, s)]; };

    bool sound = solver.AddClause({Positive(node[at(0, 0)])});
    std::vector<Literal> clause;
    for (int i = 0; i <= n && sound; ++i) {
        clause.clear();
        for (int s = 0; s < states; ++s) {
            if (node[at(i, s)] >= 0) clause.push_back(Positive(node[at(i, s)]));
        }
        sound = solver.AddClause(clause);  // some state at every boundary
        for (int s = 0; s < states && sound; ++s) {
            const int v = node[at(i, s)];
            if (v < 0) continue;
            if (i > 0) {
                const int colour = chain.ColourInto(s);
                sound = sound && solver.AddClause({Negative(v), CellIs(cellVariables[i - 1], colour)});
                clause.assign(1, Negative(v));
                if (chain.gap[s] && nodeAt(i - 1, s) >= 0) clause.push_back(Positive(nodeAt(i - 1, s)));
                if (s > 0 && chain.Next(s - 1, colour) == s && nodeAt(i - 1, s - 1) >= 0) {
                    clause.push_back(Positive(nodeAt(i - 1, s - 1)));
                }
                sound = sound && solver.AddClause(clause);
            }
            if (i == n) continue;
            clause.assign(1, Negative(v));
            for (int colour = 0; colour < 2 && sound; ++colour) {
                const int next = nodeAt(i + 1, chain.Next(s, colour));
                if (next >= 0) {
                    clause.push_back(Positive(next));
                    sound = solver.AddClause(
                        {Negative(v), Not(CellIs(cellVariables[i], colour)), Positive(next)});
                } else {
                    sound = solver.AddClause({Negative(v), Not(CellIs(cellVariables[i], colour))});
                }
            }
            sound = sound && solver.AddClause(clause);
        }
        if (i == n) break;
        // Each colour of cell i needs a state after it that it leads into.
        for (int colour = 0; colour < 2 && sound; ++colour) {
            clause.assign(1, Not(CellIs(cellVariables[i], colour)));
            for (int s = 0; s < states; ++s) {
                if (node[at(i + 1, s)] >= 0 && chain.ColourInto(s) == colour) {
                    clause.push_back(Positive(node[at(i + 1, s)]));
                }
            }
            sound = solver.AddClause(clause);
        }
    }
    return sound;
}
