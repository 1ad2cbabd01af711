// A search over yes-or-no variables bound by clauses that learns a clause from each conflict,
// jumps back to where that clause first bites, and restarts now and then, keeping what it learnt.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

// A literal: variable v as 2v (true) or 2v + 1 (false).
using Literal = int;
inline Literal Positive(int variable) {
    return 2 * variable;
}
inline Literal Negative(int variable) {
    return 2 * variable + 1;
}
inline Literal Not(Literal literal) {
    return literal ^ 1;
}
inline int VariableOf(Literal literal) {
    return literal >> 1;
}

enum class ClauseAnswer { Satisfiable, Unsatisfiable, OutOfTime };

class ClauseSolver;

// Constraints the search does not hold as clauses: they imply literals once the clauses are
// propagated, and explain each implication as a clause when a conflict needs it.
class ClauseTheory {
  public:
    virtual ~ClauseTheory() = default;
    // Implies what follows from the trail (by ClauseSolver::Imply); false on a conflict, with
    // `conflict` then a clause false under the trail.
    virtual bool Propagate(ClauseSolver& solver, std::vector<Literal>& conflict) = 0;
    // A clause that implied `literal` from literals false before it: the literal first.
    virtual void Explain(const ClauseSolver& solver, Literal literal,
                         std::vector<Literal>& clause) = 0;
    // The trail is about to be cut back to its first `size` literals.
    virtual void Backtracking(const std::vector<Literal>& trail, size_t size) = 0;
};

class ClauseSolver {
  public:
    // A new variable, numbered from 0 up; only those marked by Decidable are chosen to branch
    // on, the others must follow from them.
    int AddVariable();
    void Decidable(int variable);
    // False when the clauses already contradict each other at the root.
    bool AddClause(std::vector<Literal> literals);
    void SetTheory(ClauseTheory* theory) { this->theory = theory; }
    // For the theory: sets a literal that it explains later.
    void Imply(Literal literal) { Enqueue(literal, kTheoryReason); }
    int8_t Value(Literal literal) const {
        const int8_t v = assigned[VariableOf(literal)];
        return v == kUnassigned ? kUnassigned : static_cast<int8_t>(v ^ (literal & 1));
    }
    static constexpr int8_t kUnassigned = -1;
    const std::vector<Literal>& Trail() const { return trail; }
    // Where on the trail the assigned variable stands.
    int TrailPosition(int variable) const { return trailPosition[variable]; }
    // Searches until the clauses are satisfied, proved contradictory, or the deadline passes or
    // `stop` (when given) turns true. Clauses may be added between calls; what was learnt is
    // kept.
    ClauseAnswer Solve(std::chrono::steady_clock::time_point deadline,
                       const std::atomic<bool>* stop = nullptr);
    // After Satisfiable: the value the model gives the variable.
    bool ModelValue(int variable) const { return model[variable] != 0; }
    // Whether the variable is fixed at the root, and to what.
    bool FixedAtRoot(int variable) const;

  private:
    struct Watcher {
        uint32_t clause;
        Literal blocker;  // a literal of the clause; when true the clause need not be read
        bool binary;      // then blocker is the clause's other literal
    };

    static constexpr uint32_t kNoReason = UINT32_MAX;
    static constexpr uint32_t kTheoryReason = UINT32_MAX - 1;
    static constexpr uint32_t kTheoryConflict = UINT32_MAX - 2;

    // The arena holds each clause as its size (times two, plus one if learnt), its activity
    // bits, its quality (distinct decision levels when learnt), then its literals.
    static constexpr int kHeader = 3;
    uint32_t Size(uint32_t c) const { return arena[c] >> 1; }
    bool Learnt(uint32_t c) const { return (arena[c] & 1) != 0; }
    Literal* Literals(uint32_t c) { return reinterpret_cast<Literal*>(&arena[c + kHeader]); }

    int Level() const { return static_cast<int>(levelStarts.size()); }

    uint32_t Store(const std::vector<Literal>& literals, bool learnt);
    void Watch(uint32_t c);
    void Enqueue(Literal literal, uint32_t reason);
    uint32_t PropagateClauses();  // a conflicting clause, or kNoReason
    uint32_t Propagate();         // the same with the theory, or kTheoryConflict
    // The literals of the clause that implied the variable (or of the conflict).
    std::span<const Literal> ReasonLiterals(int variable);
    std::span<const Literal> ConflictLiterals(uint32_t conflict);
    void Analyse(uint32_t conflict, std::vector<Literal>& learnt, int& backLevel, int& quality);
    bool Redundant(Literal literal, uint32_t levels);
    void Backtrack(int level);
    Literal PickBranch();
    void Bump(int variable);
    void BumpClause(uint32_t c);
    void ReduceLearnt();
    void Rebuild(const std::vector<uint32_t>& keep);

    // The decision order: a heap of decidable variables by activity.
    void HeapInsert(int variable);
    int HeapPop();
    void HeapUp(int position);
    void HeapDown(int position);
    bool Higher(int a, int b) const { return activity[a] > activity[b]; }

    std::vector<uint32_t> arena;
    std::vector<uint32_t> problemClauses, learntClauses;
    std::vector<std::vector<Watcher>> watches;  // by literal: clauses watching it turn false
    std::vector<int8_t> assigned;               // 0 false, 1 true, kUnassigned
    std::vector<int8_t> saved;                  // the last value, to branch the same way again
    std::vector<uint8_t> decidable;
    std::vector<int> levelOf;
    std::vector<uint32_t> reasonOf;
    std::vector<int> trailPosition;
    ClauseTheory* theory = nullptr;
    std::vector<std::vector<Literal>> explanation;  // by variable, while explained is set
    std::vector<uint8_t> explained;
    std::vector<Literal> theoryConflict;
    std::vector<Literal> trail;
    std::vector<int> levelStarts;
    size_t propagated = 0;
    bool contradictory = false;

    std::vector<double> activity;
    double bumpBy = 1;
    float clauseBumpBy = 1;
    std::vector<int> heap, heapIndex;  // heapIndex -1 when out of the heap

    std::vector<uint8_t> seen;
    std::vector<Literal> analyseStack, toClear;
    std::vector<uint32_t> levelStamp;
    uint32_t stamp = 0;
    std::vector<int8_t> model;
    long conflicts = 0;
    long nextReduce = 4000;
    int reductions = 0;
};
