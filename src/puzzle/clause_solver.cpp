// The clause search: two watched literals, a learnt clause from the first cut of each conflict,
// branching on the variables most recently in conflicts, restarts on a Luby sequence.
#include "puzzle/clause_solver.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// 1, 1, 2, 1, 1, 2, 4, ...: the i-th term (from 0) of the Luby sequence.
long Luby(long i) {
    long size = 1, power = 1;
    // Finds the smallest block of 2^k - 1 terms that holds index i; power is the last term of that
    // block. For i = 4 the block has 7 terms and power is 4.
    while (size < i + 1) {
        size = 2 * size + 1;
        power *= 2;
    }
    // A block is two copies of the next smaller one followed by its own power, so an index short
    // of the end folds into a copy. For i = 4, size 7 becomes 3 and i becomes 4 % 3 = 1; then size
    // is 1 and i is 0, giving 1.
    while (size - 1 != i) {
        size = (size - 1) / 2;
        power /= 2;
        i %= size;
    }
    return power;
}

// A clause's activity is kept as the bits of a float in its header word (by copy: the browser
// build's library has no std::bit_cast).
float FloatOf(uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint32_t BitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Rather than shrinking all activities after a conflict, the amount added grows by these factors,
// which ranks them the same way. A variable's bump weighs about twice as much 14 conflicts later,
// a clause's after some 693.
constexpr double kActivityDecay = 1 / 0.95;
constexpr float kClauseDecay = 1 / 0.999f;
constexpr long kRestartUnit = 100;

}  // namespace

// Literals 2v and 2v + 1 index the watch lists directly, hence two lists for each variable and one
// entry in each of the other tables.
int ClauseSolver::AddVariable() {
    const auto variable = static_cast<int>(assigned.size());
    watches.emplace_back();
    watches.emplace_back();
    assigned.push_back(kUnassigned);
    saved.push_back(1);  // black first: it decides more of a line than white
    decidable.push_back(0);
    levelOf.push_back(0);
    reasonOf.push_back(kNoReason);
    trailPosition.push_back(0);
    explanation.emplace_back();
    explained.push_back(0);
    activity.push_back(0);
    heapIndex.push_back(-1);
    seen.push_back(0);
    return variable;
}

void ClauseSolver::Decidable(int variable) {
    // A second push would leave two heap entries for one variable, while heapIndex can follow only
    // one.
    if (decidable[variable]) return;
    decidable[variable] = 1;
    HeapInsert(variable);
}

// The level test is needed because the trail keeps its deeper levels after Solve returns, and
// those values rest on guesses.
bool ClauseSolver::FixedAtRoot(int variable) const {
    return assigned[variable] != kUnassigned && levelOf[variable] == 0;
}

// Returns the clause's offset in the arena, which identifies it until Rebuild moves it. Growing
// the arena may reallocate it, so pointers from Literals do not outlive this call. Three literals
// give a size word of 6, or 7 when learnt.
uint32_t ClauseSolver::Store(const std::vector<Literal>& literals, bool learnt) {
    const auto c = static_cast<uint32_t>(arena.size());
    arena.push_back(static_cast<uint32_t>(literals.size()) << 1 | (learnt ? 1 : 0));
    arena.push_back(BitsOf(0.0f));
    arena.push_back(0);
    for (Literal literal : literals) arena.push_back(static_cast<uint32_t>(literal));
    return c;
}

// Needs two literals or more. The clause is filed under the negation of each watched literal, so
// when p comes true, watches[p] lists the clauses that just had a watched literal turn false.
void ClauseSolver::Watch(uint32_t c) {
    const Literal* literals = Literals(c);
    const bool binary = Size(c) == 2;
    watches[Not(literals[0])].push_back({c, literals[1], binary});
    watches[Not(literals[1])].push_back({c, literals[0], binary});
}

bool ClauseSolver::AddClause(std::vector<Literal> literals) {
    if (contradictory) return false;
    // The simplification below is lasting, so it may rely only on values that hold at the root.
    Backtrack(0);
    // Sorting puts 2v beside 2v + 1, so duplicates and opposite literals become neighbours and one
    // look ahead finds them.
    std::sort(literals.begin(), literals.end());
    literals.erase(std::unique(literals.begin(), literals.end()), literals.end());
    size_t kept = 0;
    for (size_t i = 0; i < literals.size(); ++i) {
        const Literal literal = literals[i];
        if (i + 1 < literals.size() && literals[i + 1] == Not(literal)) return true;  // always true
        const int8_t value = Value(literal);
        if (value == 1) return true;
        if (value == 0) continue;
        literals[kept++] = literal;
    }
    literals.resize(kept);
    // No literal can still come true: adding v alone and then its negation alone ends here.
    if (literals.empty()) {
        contradictory = true;
        return false;
    }
    if (literals.size() == 1) {
        // Propagated by the next Solve, once for all the units added before it, in time.
        Enqueue(literals[0], kNoReason);
        return true;
    }
    const uint32_t c = Store(literals, false);
    problemClauses.push_back(c);
    Watch(c);
    return true;
}

// The literal must be unassigned. An even literal stores 1, an odd one 0; the trail position is
// taken before the push, so it is the literal's own index.
void ClauseSolver::Enqueue(Literal literal, uint32_t reason) {
    const int variable = VariableOf(literal);
    assigned[variable] = static_cast<int8_t>((literal & 1) ^ 1);
    levelOf[variable] = Level();
    reasonOf[variable] = reason;
    trailPosition[variable] = static_cast<int>(trail.size());
    trail.push_back(literal);
}

// Clauses run to a standstill before the theory is asked, and what the theory implies goes back
// through the clauses. The loop ends without conflict once a theory pass leaves the trail as long
// as it was.
uint32_t ClauseSolver::Propagate() {
    while (true) {
        const uint32_t conflict = PropagateClauses();
        if (conflict != kNoReason || theory == nullptr) return conflict;
        const size_t before = trail.size();
        if (!theory->Propagate(*this, theoryConflict)) return kTheoryConflict;
        if (trail.size() == before) return kNoReason;
    }
}

// Not for a decision, whose kNoReason is no arena offset. A theory's explanation is fetched at
// first need and kept until Backtrack unassigns the variable.
std::span<const Literal> ClauseSolver::ReasonLiterals(int variable) {
    const uint32_t reason = reasonOf[variable];
    if (reason != kTheoryReason) return {Literals(reason), Size(reason)};
    if (!explained[variable]) {
        const Literal literal = assigned[variable] ? Positive(variable) : Negative(variable);
        theory->Explain(*this, literal, explanation[variable]);
        explained[variable] = 1;
    }
    return explanation[variable];
}

std::span<const Literal> ClauseSolver::ConflictLiterals(uint32_t conflict) {
    if (conflict == kTheoryConflict) return theoryConflict;
    return {Literals(conflict), Size(conflict)};
}

uint32_t ClauseSolver::PropagateClauses() {
    uint32_t conflict = kNoReason;
    while (propagated < trail.size()) {
        const Literal p = trail[propagated++];
        const Literal falseLiteral = Not(p);
        std::vector<Watcher>& list = watches[p];
        // The list is compacted in place: watchers that stay are copied down to write, those that
        // move to another list are left out.
        Watcher* read = list.data();
        Watcher* write = read;
        Watcher* const end = read + list.size();
        while (read != end) {
            const Watcher w = *read++;
            const int8_t blockerValue = Value(w.blocker);
            if (blockerValue == 1) {
                *write++ = w;
                continue;
            }
            // The blocker is all that remains of the clause, so the arena is not read. The implied
            // literal may therefore stand second in the stored clause, unlike in longer ones.
            if (w.binary) {
                *write++ = w;
                if (blockerValue == 0) {
                    conflict = w.clause;
                    break;
                }
                Enqueue(w.blocker, w.clause);
                continue;
            }
            Literal* literals = Literals(w.clause);
            // Puts the false literal at index 1 and the other watched one at 0, where ReduceLearnt
            // looks for the implied literal of a long clause.
            if (literals[0] == falseLiteral) std::swap(literals[0], literals[1]);
            const Literal first = literals[0];
            if (first != w.blocker && Value(first) == 1) {
                *write++ = {w.clause, first, false};
                continue;
            }
            const uint32_t size = Size(w.clause);
            bool moved = false;
            for (uint32_t k = 2; k < size; ++k) {
                if (Value(literals[k]) != 0) {
                    std::swap(literals[1], literals[k]);
                    // The new watched literal is not false, so this is a different list from the
                    // one being walked and the read and write pointers stay valid.
                    watches[Not(literals[1])].push_back({w.clause, first, false});
                    moved = true;
                    break;
                }
            }
            if (moved) continue;
            *write++ = {w.clause, first, false};
            // With no replacement found, the rest of the clause is false: a false first literal is
            // a conflict, an unassigned one is implied.
            if (Value(first) == 0) {
                conflict = w.clause;
                break;
            }
            Enqueue(first, w.clause);
        }
        while (read != end) *write++ = *read++;
        // On a conflict the unread watchers were copied down first, so none is lost by the cut.
        list.resize(static_cast<size_t>(write - list.data()));
        if (conflict != kNoReason) break;
    }
    return conflict;
}

void ClauseSolver::Bump(int variable) {
    // Scaling all activities and the step by one factor keeps their order, so the heap needs no
    // rebuilding.
    if ((activity[variable] += bumpBy) > 1e100) {
        for (double& a : activity) a *= 1e-100;
        bumpBy *= 1e-100;
    }
    // An activity only rises here, so moving the variable up is enough.
    if (heapIndex[variable] >= 0) HeapUp(heapIndex[variable]);
}

void ClauseSolver::BumpClause(uint32_t c) {
    float a = FloatOf(arena[c + 1]) + clauseBumpBy;
    if (a > 1e20f) {
        for (uint32_t l : learntClauses) {
            arena[l + 1] = BitsOf(FloatOf(arena[l + 1]) * 1e-20f);
        }
        clauseBumpBy *= 1e-20f;
        a *= 1e-20f;
    }
    // Written after the rescaling, so it replaces the clause's own entry, which the loop may have
    // scaled without the bump.
    arena[c + 1] = BitsOf(a);
}

// The first unique implication point: literals of the current level are replaced by their
// reasons until one is left.
void ClauseSolver::Analyse(uint32_t conflict, std::vector<Literal>& learnt, int& backLevel,
                           int& quality) {
    learnt.clear();
    learnt.push_back(0);  // the asserting literal, found last
    // Counts the marked literals of the current level not yet resolved. The conflict must hold at
    // least one of them.
    int open = 0;
    Literal p = -1;
    size_t index = trail.size();
    std::span<const Literal> reason = ConflictLiterals(conflict);
    if (conflict != kTheoryConflict && Learnt(conflict)) BumpClause(conflict);
    do {
        for (const Literal q : reason) {
            if (q == p) continue;
            const int v = VariableOf(q);
            // Literals false at the root add nothing to a clause and are left out.
            if (seen[v] || levelOf[v] == 0) continue;
            seen[v] = 1;
            Bump(v);
            if (levelOf[v] >= Level()) {
                ++open;
            } else {
                learnt.push_back(q);
            }
        }
        // Walking the trail backwards meets each implied literal before the ones that implied it,
        // so none has to be resolved twice.
        while (!seen[VariableOf(trail[--index])]) {
        }
        p = trail[index];
        seen[VariableOf(p)] = 0;
        // The last open literal is the cut. Stopping here also keeps a decision, which has no
        // reason, from being resolved.
        if (--open == 0) break;
        const uint32_t c = reasonOf[VariableOf(p)];
        if (c != kTheoryReason && Learnt(c)) BumpClause(c);
        reason = ReasonLiterals(VariableOf(p));
    } while (true);
    learnt[0] = Not(p);

    // Drop literals implied by the others.
    toClear.assign(learnt.begin(), learnt.end());
    // A 32-bit sketch of the levels in the clause, used to give up early. Levels 3 and 35 share a
    // bit, which costs only a longer search.
    uint32_t levels = 0;
    for (size_t i = 1; i < learnt.size(); ++i)
        levels |= 1u << (levelOf[VariableOf(learnt[i])] & 31);
    size_t kept = 1;
    for (size_t i = 1; i < learnt.size(); ++i) {
        const int v = VariableOf(learnt[i]);
        if (reasonOf[v] == kNoReason || !Redundant(learnt[i], levels)) learnt[kept++] = learnt[i];
    }
    learnt.resize(kept);
    // toClear was copied before the clause shrank, so the marks of dropped literals go too, with
    // those Redundant left.
    for (Literal literal : toClear) seen[VariableOf(literal)] = 0;

    // Back to the highest level among the rest, whose literal is watched second.
    backLevel = 0;
    if (learnt.size() > 1) {
        size_t highest = 1;
        for (size_t i = 2; i < learnt.size(); ++i) {
            if (levelOf[VariableOf(learnt[i])] > levelOf[VariableOf(learnt[highest])]) highest = i;
        }
        // After the jump back to this level the second literal is still false and the first is
        // free, so the clause implies its first literal at once and its watches wake again in step
        // with backtracking.
        std::swap(learnt[1], learnt[highest]);
        backLevel = levelOf[VariableOf(learnt[1])];
    }
    ++stamp;
    levelStamp.resize(static_cast<size_t>(Level()) + 1, 0);
    quality = 0;
    for (Literal literal : learnt) {
        const int level = levelOf[VariableOf(literal)];
        // Stamps count distinct levels without clearing the table between calls: levels 7, 4, 4, 2
        // give a quality of 3.
        if (levelStamp[level] != stamp) {
            levelStamp[level] = stamp;
            ++quality;
        }
    }
}

// Whether the literal's reasons lead back to literals already in the clause alone.
bool ClauseSolver::Redundant(Literal literal, uint32_t levels) {
    analyseStack.assign(1, literal);
    // Marks beyond this point belong to this call. On success they stay, as those literals also
    // follow from the clause and later calls can stop at them.
    const size_t top = toClear.size();
    while (!analyseStack.empty()) {
        const int v = VariableOf(analyseStack.back());
        analyseStack.pop_back();
        const std::span<const Literal> literals = ReasonLiterals(v);
        for (size_t k = 0; k < literals.size(); ++k) {
            const int u = VariableOf(literals[k]);
            // A reason contains the literal it implied, so the variable itself is skipped.
            if (u == v || seen[u] || levelOf[u] == 0) continue;
            // A theory's literal is kept rather than explained: explaining costs more than the
            // shorter clause gains.
            const uint32_t reason = reasonOf[u];
            if (reason != kNoReason && reason != kTheoryReason &&
                (levels >> (levelOf[u] & 31) & 1) != 0) {
                seen[u] = 1;
                analyseStack.push_back(literals[k]);
                toClear.push_back(literals[k]);
            } else {
                // One literal that cannot be traced back spoils the whole attempt, so only this
                // call's marks are taken back.
                for (size_t j = top; j < toClear.size(); ++j) seen[VariableOf(toClear[j])] = 0;
                toClear.resize(top);
                return false;
            }
        }
    }
    return true;
}

void ClauseSolver::Backtrack(int level) {
    if (Level() <= level) return;
    const size_t start = static_cast<size_t>(levelStarts[level]);
    // Told before the cut, while the literals about to go are still on the trail with their
    // values.
    if (theory != nullptr) theory->Backtracking(trail, start);
    for (size_t i = trail.size(); i-- > start;) {
        const int v = VariableOf(trail[i]);
        saved[v] = assigned[v];
        assigned[v] = kUnassigned;
        reasonOf[v] = kNoReason;
        explained[v] = 0;
        // PickBranch takes variables out of the heap, even assigned ones; they have to return once
        // free, or they would no longer be branched on.
        if (decidable[v] && heapIndex[v] < 0) HeapInsert(v);
    }
    trail.resize(start);
    propagated = start;
    levelStarts.resize(level);
}

Literal ClauseSolver::PickBranch() {
    // Assigned variables are left in the heap until popped here. -1 means that no decidable
    // variable is free.
    while (!heap.empty()) {
        const int v = HeapPop();
        if (assigned[v] == kUnassigned) return saved[v] ? Positive(v) : Negative(v);
    }
    return -1;
}

// Keeps the learnt clauses of few levels and those in recent conflicts, drops half the rest.
void ClauseSolver::ReduceLearnt() {
    std::vector<uint32_t> candidates, keep;
    for (uint32_t c : learntClauses) {
        const Literal first = Literals(c)[0];
        // A clause that is the reason of a literal on the trail must survive, since Analyse may
        // still read it. The test looks at the first literal only, which is enough because
        // two-literal clauses are kept anyway.
        const bool locked = Value(first) == 1 && reasonOf[VariableOf(first)] == c;
        if (locked || arena[c + 2] <= 2 || Size(c) == 2) {
            keep.push_back(c);
        } else {
            candidates.push_back(c);
        }
    }
    // Best first: fewer levels, then higher activity.
    std::sort(candidates.begin(), candidates.end(), [this](uint32_t a, uint32_t b) {
        if (arena[a + 2] != arena[b + 2]) return arena[a + 2] < arena[b + 2];
        return FloatOf(arena[a + 1]) > FloatOf(arena[b + 1]);
    });
    // The half is rounded down: of five candidates two stay.
    keep.insert(keep.end(), candidates.begin(), candidates.begin() + candidates.size() / 2);
    Rebuild(keep);
}

// Moves the problem clauses and the kept learnt ones into a fresh arena and watches them anew.
void ClauseSolver::Rebuild(const std::vector<uint32_t>& keep) {
    std::vector<uint32_t> fresh;
    fresh.reserve(arena.size());
    std::vector<std::pair<uint32_t, uint32_t>> moved;  // old, new
    // Copies header and literals unchanged, so size, activity and quality survive and the watched
    // literals remain the first two.
    auto copy = [&](uint32_t c) {
        const auto at = static_cast<uint32_t>(fresh.size());
        fresh.insert(fresh.end(), arena.begin() + c, arena.begin() + c + kHeader + Size(c));
        moved.emplace_back(c, at);
        return at;
    };
    for (uint32_t& c : problemClauses) c = copy(c);
    learntClauses.clear();
    for (uint32_t c : keep) learntClauses.push_back(copy(c));
    // Sorted by old offset for the binary search below; a new offset is at least 0, so {reason, 0}
    // lands on the exact pair.
    std::sort(moved.begin(), moved.end());
    for (Literal literal : trail) {
        uint32_t& reason = reasonOf[VariableOf(literal)];
        // These two are markers, not offsets, and have nothing to move.
        if (reason == kNoReason || reason == kTheoryReason) continue;
        const auto it =
            std::lower_bound(moved.begin(), moved.end(), std::pair<uint32_t, uint32_t>{reason, 0});
        // A reason is the problem's or a kept clause: every one was moved.
        reason = it->second;
    }
    arena = std::move(fresh);
    // Old watchers hold offsets into the replaced arena, so the lists are refilled from the first
    // two literals of each clause.
    for (auto& list : watches) list.clear();
    for (uint32_t c : problemClauses) Watch(c);
    for (uint32_t c : learntClauses) Watch(c);
}

ClauseAnswer ClauseSolver::Solve(Clock::time_point deadline, const std::atomic<bool>* stop) {
    auto outOfTime = [&] {
        return Clock::now() >= deadline ||
               (stop != nullptr && stop->load(std::memory_order_relaxed));
    };
    if (contradictory) return ClauseAnswer::Unsatisfiable;
    // Checked before anything is undone, so a deadline already past leaves the trail as it was.
    if (outOfTime()) return ClauseAnswer::OutOfTime;
    Backtrack(0);
    // Takes in the units added since the last call; a conflict at the root is final, and later
    // calls answer at once.
    if (Propagate() != kNoReason) {
        contradictory = true;
        return ClauseAnswer::Unsatisfiable;
    }
    std::vector<Literal> learnt;
    long restarts = 0;
    // The budget counts conflicts: runs of 100, 100, 200, 100, 100, 200, 400 and so on.
    long budget = Luby(restarts) * kRestartUnit;
    long work = 0;
    while (true) {
        const uint32_t conflict = Propagate();
        if (conflict != kNoReason) {
            ++conflicts;
            --budget;
            if (Level() == 0) {
                contradictory = true;
                return ClauseAnswer::Unsatisfiable;
            }
            int backLevel = 0, quality = 0;
            Analyse(conflict, learnt, backLevel, quality);
            // Must come before the learnt literal is set, as it frees that literal's variable.
            Backtrack(backLevel);
            // A clause of one literal has backLevel 0, so it is fixed at the root and needs
            // neither storage nor watches.
            if (learnt.size() == 1) {
                Enqueue(learnt[0], kNoReason);
            } else {
                const uint32_t c = Store(learnt, true);
                arena[c + 2] = static_cast<uint32_t>(quality);
                // Listed before BumpClause, so that a rescaling covers the new clause as well.
                learntClauses.push_back(c);
                Watch(c);
                BumpClause(c);
                Enqueue(learnt[0], c);
            }
            bumpBy *= kActivityDecay;
            clauseBumpBy *= kClauseDecay;
            // The clock is read on every 64th conflict only. The learnt clause is already stored
            // and its literal set, so a later Solve can go on from here.
            if ((conflicts & 63) == 0 && outOfTime()) return ClauseAnswer::OutOfTime;
            continue;
        }
        // Reached only when propagation ended without conflict, so a restart does not interrupt
        // the handling of one.
        if (budget <= 0) {
            budget = Luby(++restarts) * kRestartUnit;
            Backtrack(0);
        }
        if (conflicts >= nextReduce) {
            // The gap grows with each reduction: one at 4000 conflicts puts the next at 8300, and
            // one there the following at 12900.
            nextReduce = conflicts + 4000 + 300L * ++reductions;
            ReduceLearnt();
        }
        if ((++work & 255) == 0 && outOfTime()) return ClauseAnswer::OutOfTime;
        const Literal next = PickBranch();
        if (next < 0) {
            // Copied because the next Solve or AddClause undoes the trail. A variable left
            // unassigned would read as true in ModelValue, so those not decidable have to follow
            // from the others.
            model.assign(assigned.begin(), assigned.end());
            return ClauseAnswer::Satisfiable;
        }
        // Recorded before the decision is pushed, so the decision is the first literal of its
        // level and goes when that level is undone.
        levelStarts.push_back(static_cast<int>(trail.size()));
        Enqueue(next, kNoReason);
    }
}

void ClauseSolver::HeapInsert(int variable) {
    heapIndex[variable] = static_cast<int>(heap.size());
    heap.push_back(variable);
    HeapUp(heapIndex[variable]);
}

// The heap must not be empty.
int ClauseSolver::HeapPop() {
    const int top = heap[0];
    heapIndex[top] = -1;
    const int last = heap.back();
    heap.pop_back();
    // When the popped variable was the only one, last is that same variable and its index has to
    // stay -1.
    if (!heap.empty()) {
        heap[0] = last;
        heapIndex[last] = 0;
        HeapDown(0);
    }
    return top;
}

void ClauseSolver::HeapUp(int position) {
    const int v = heap[position];
    while (position > 0) {
        // Children of position p stand at 2p + 1 and 2p + 2, so both 5 and 6 have parent 2.
        const int parent = (position - 1) / 2;
        if (!Higher(v, heap[parent])) break;
        heap[position] = heap[parent];
        heapIndex[heap[position]] = position;
        position = parent;
    }
    // The variable is written once at the end; until then the others shift into the gap, each with
    // its heapIndex updated.
    heap[position] = v;
    heapIndex[v] = position;
}

void ClauseSolver::HeapDown(int position) {
    const int v = heap[position];
    const int size = static_cast<int>(heap.size());
    while (true) {
        int child = 2 * position + 1;
        if (child >= size) break;
        // Takes the more active child, so that it can stand above its sibling.
        if (child + 1 < size && Higher(heap[child + 1], heap[child])) ++child;
        if (!Higher(heap[child], v)) break;
        heap[position] = heap[child];
        heapIndex[heap[position]] = position;
        position = child;
    }
    heap[position] = v;
    heapIndex[v] = position;
}
