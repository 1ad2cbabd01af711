// Costs of the solver: peer-generated 30 x 30 puzzles, and making fair fields beside the peer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "files/game_settings.h"
#include "platform/headless/headless.h"
#include "puzzle/fair_field.h"
#include "puzzle/nonogram_solver.h"
#include "puzzle/puzzle_field.h"
#include "puzzle/puzzle_text_files.h"
#include "puzzle/solve_race.h"
#include "support/pattern_descriptions.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// 100 fresh 30 x 30 descriptions from the peer generator, or the kept ones of that size.
std::vector<NonogramClues> Puzzles30x30() {
    std::vector<std::string> lines = support::GeneratePatterns(100, "30x30");
    if (lines.empty()) lines = support::KeptPatterns();
    std::vector<NonogramClues> puzzles;
    for (const std::string& line : lines) {
        if (line.rfind("30x30:", 0) != 0) continue;
        if (auto read = ReadDescriptionText(line); read.puzzle)
            puzzles.push_back(read.puzzle->clues);
    }
    return puzzles;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[index];
}

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Each iteration solves every puzzle once; the counters give the median and worst puzzle.
void BM_Solve30x30(benchmark::State& state) {
    const std::vector<NonogramClues> puzzles = Puzzles30x30();
    if (puzzles.empty()) {
        state.SkipWithError("no 30 x 30 descriptions");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        for (const NonogramClues& clues : puzzles) {
            const Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(SolveNonogram(clues, 10s));
            times.push_back(MicrosecondsSince(start));
        }
    }
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
    state.counters["median_us"] = Percentile(times, 0.5);
    state.counters["worst_us"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_Solve30x30)->Unit(benchmark::kMillisecond);

// Hard cases of our own: random fields of 30 to 50 cells a side at 50 % black, which line logic
// rarely finishes, solved one at a time with a 10 s limit as cerebrix-solve would; decided
// counts those found unique or several, total_s their time.
void BM_SolveRandomFields(benchmark::State& state) {
    constexpr int kFields = 30;
    std::vector<NonogramClues> fields;
    std::mt19937 random(22);
    for (int i = 0; i < kFields; ++i) {
        const int columns = 30 + static_cast<int>(random() % 21);
        const int rows = 30 + static_cast<int>(random() % 21);
        Picture picture{columns, rows, std::vector<uint8_t>(static_cast<size_t>(columns) * rows)};
        for (uint8_t& cell : picture.cells) cell = static_cast<uint8_t>(random() & 1);
        fields.push_back(CluesOfPicture(picture));
    }
    int decided = 0;
    double seconds = 0, worst = 0;
    for (auto _ : state) {
        decided = 0;
        seconds = 0;
        for (const NonogramClues& clues : fields) {
            const Clock::time_point start = Clock::now();
            const SolveReport report = SolveNonogramRacing(clues, 10s);
            const double taken = MicrosecondsSince(start) / 1e6;
            seconds += taken;
            worst = std::max(worst, taken);
            if (report.outcome == SolveOutcome::Unique || report.outcome == SolveOutcome::Several)
                ++decided;
        }
    }
    state.counters["fields"] = kFields;
    state.counters["decided"] = decided;
    state.counters["total_s"] = seconds;
    state.counters["worst_s"] = worst;
}
BENCHMARK(BM_SolveRandomFields)->Iterations(1)->Unit(benchmark::kSecond);

// The machine's clock at second n of a day and onwards, so each field is seeded afresh as in
// play (the virtual clock only moves by the program's own waits).
void ClockAtSecond(int n) {
    headless::Setup setup;
    setup.start = {2003, 2, 1 + n / 86400, n / 3600 % 24, n / 60 % 60, n % 60};
    headless::Reset(setup);
}

// Arguments: columns, rows, percent; or a square side and percent.
void UseFieldSize(const benchmark::State& state) {
    const bool square = state.range(2) == 0;
    gameSettings.columns = static_cast<int16_t>(state.range(0));
    gameSettings.rows = static_cast<int16_t>(square ? state.range(0) : state.range(1));
    gameSettings.percent = static_cast<int16_t>(square ? state.range(1) : state.range(2));
}

// One fair field per iteration with the game's time bound; found_percent is the share of
// searches that made a fair field before the bound, rounds the line logic runs of each.
void BM_FairField(benchmark::State& state) {
    UseFieldSize(state);
    std::vector<double> times;
    long rounds = 0, found = 0;
    for (auto _ : state) {
        ClockAtSecond(static_cast<int>(times.size()));
        const Clock::time_point start = Clock::now();
        const FairSearch search = CreateFairField(gameSettings.columns, gameSettings.rows);
        times.push_back(MicrosecondsSince(start) / 1000);
        rounds += search.rounds;
        found += search.found ? 1 : 0;
    }
    state.counters["found_percent"] =
        100.0 * static_cast<double>(found) / static_cast<double>(times.size());
    state.counters["mean_ms"] =
        std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    state.counters["median_ms"] = Percentile(times, 0.5);
    state.counters["p90_ms"] = Percentile(times, 0.9);
    state.counters["rounds"] = static_cast<double>(rounds) / static_cast<double>(times.size());
    DiscardField();
}
BENCHMARK(BM_FairField)
    ->Args({10, 65, 0})
    ->Args({20, 50, 0})
    ->Args({30, 50, 0})
    ->Args({40, 50, 0})
    ->Args({42, 43, 1})
    ->Args({42, 43, 10})
    ->Args({42, 43, 50})
    ->Args({42, 43, 90})
    ->Args({42, 43, 99})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// The peer generator beside it: `sgt-pattern --generate N` whole, a puzzle's share of it.
void BM_PeerFairField(benchmark::State& state) {
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(0));
    const int count = static_cast<int>(state.range(1));
    double milliseconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (support::GeneratePatterns(count, size).size() != static_cast<size_t>(count)) {
            state.SkipWithError("the peer generator is not installed");
            return;
        }
        milliseconds += MicrosecondsSince(start) / 1000;
    }
    state.counters["mean_ms"] =
        milliseconds / static_cast<double>(count) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PeerFairField)
    ->Args({20, 400})
    ->Args({30, 100})
    ->Args({40, 20})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Random fields as the original draws them: the share line logic solves (so uniquely).
void BM_LineSolvableShare(benchmark::State& state) {
    UseFieldSize(state);
    long fields = 0, solvable = 0;
    for (auto _ : state) {
        ClockAtSecond(static_cast<int>(fields));
        CreateField(gameSettings.columns, gameSettings.rows, true);
        ++fields;
        if (SolvableByLineLogic(CluesOfField())) ++solvable;
    }
    state.counters["share_percent"] =
        100.0 * static_cast<double>(solvable) / static_cast<double>(fields);
    DiscardField();
}
BENCHMARK(BM_LineSolvableShare)
    ->Args({10, 50, 0})
    ->Args({25, 65, 0})
    ->Args({10, 65, 0})
    ->Args({25, 50, 0})
    ->Args({40, 50, 0})
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
