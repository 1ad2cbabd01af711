// The race of the ways of branching, each search on a thread of its own.
#include "puzzle/solve_race.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Most puzzles are decided in this time by one search alone.
constexpr std::chrono::milliseconds kOneSearchTime{50};

}  // namespace

// Tries a single search briefly, and only if that gives up with time remaining starts several
// searches that branch differently. The first to reach an outcome sets the shared flag, which
// makes the others give up.
SolveReport SolveNonogramRacing(const NonogramClues& clues, std::chrono::milliseconds limit) {
    const Clock::time_point start = Clock::now();
    SolveReport first = SolveNonogram(clues, std::min(limit, kOneSearchTime));
    if (first.outcome != SolveOutcome::GaveUp || limit <= kOneSearchTime) return first;
    // With a limit of 3000 ms and 50 ms spent, 2950 remain; the floor of 0 covers a first search
    // that overran.
    const auto left = std::max(
        std::chrono::milliseconds(0),
        limit - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start));
    constexpr BranchChoice kRacers[] = {BranchChoice::LeastSide, BranchChoice::BothSides,
                                        BranchChoice::BothSidesEased, BranchChoice::LeastSideFirst};
    std::atomic<bool> decided{false};
    // Sized before the threads start, so each racer writes its own element without a lock.
    std::vector<SolveReport> reports(std::size(kRacers));
    auto race = [&](size_t racer) {
        reports[racer] = SolveNonogram(clues, left, SearchChoice{kRacers[racer], &decided});
        if (reports[racer].outcome != SolveOutcome::GaveUp) decided = true;
    };
    std::vector<std::thread> rivals;
    for (size_t racer = 1; racer < std::size(kRacers); ++racer) rivals.emplace_back(race, racer);
    // The calling thread runs racer 0 itself. The joins must precede reading the reports and
    // leaving the function, since the threads use its locals by reference.
    race(0);
    for (std::thread& rival : rivals) rival.join();
    for (const SolveReport& report : reports) {
        if (report.outcome != SolveOutcome::GaveUp) return report;
    }
    return reports[0];
}
