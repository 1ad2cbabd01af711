// Costs of the game screen: one pass of the play loop, and drawing the whole screen.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "files/game_settings.h"
#include "files/text_table.h"
#include "game/field_layout.h"
#include "game/game_screen.h"
#include "game/play_loop.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "platform/headless/headless.h"
#include "puzzle/puzzle_field.h"

namespace {

constexpr int16_t kMode640x480 = 1;
constexpr int16_t kMode1280x1024 = 4;

void OpenScreen(int16_t mode) {
    headless::Reset();
    int16_t driver = kDriverVesa;
    initgraph(&driver, &mode, "");
    static const bool started = (ResourceStartup(), true);
    (void)started;
    registerfont(1, LargeFontData());
    registerfont(2, DigitFontData());
    mouse.shown = false;
    mouse.background.Discard();
    mouse.x = mouse.y = 0;
    mouse.Enable();
    FillTextTable(false);
}

void MakeField(int columns, int rows) {
    gameSettings.columns = static_cast<int16_t>(columns);
    gameSettings.rows = static_cast<int16_t>(rows);
    gameSettings.percent = 50;
    CreateField(columns, rows, true);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows / 2; ++j)
            puzzleField.marks[i][j] = puzzleField.solution[i][j] ? MarkBlack : MarkWhite;
    hintsOn = 1;
}

// The loop's wait is the headless machine's virtual time, so a run of many passes costs only
// the passes' own work.
void BM_PlayLoopPass(benchmark::State& state) {
    OpenScreen(kMode640x480);
    gameSettings.animateBackground = 1;
    gameSettings.showClock = 1;
    gameSettings.longHighlight = 1;
    gameSettings.lineHints = 1;
    // Leaving the loop writes the autosave; keep it out of the folder the benchmark runs in.
    gameSettings.autosaveFileName =
        (std::filesystem::temp_directory_path() / "cerebrix-bench.asv").string();
    gameSettings.autosaveNameStored = 1;
    MakeField(10, 10);
    DrawGameScreen();
    const FieldLayout& l = fieldLayout;
    const std::string cell =
        std::to_string(l.fieldLeft + 9 * kCellSize / 2) + " " + std::to_string(l.fieldTop + 100);
    const std::string stop = "20 15";
    constexpr int kWaitMs = 8000;  // about a thousand passes
    long passes = 0;
    for (auto _ : state) {
        const long before = headless::MousePolls();
        // The last wait of the previous run is still pending; the new commands follow it.
        headless::LoadScript("move " + cell + "\nwait " + std::to_string(kWaitMs) + "\nclick " +
                             stop + "\nwait 50\n");
        PlayLoop(PlayRequest::Continue, nullptr);
        // One mouse Update a pass: the button state and the motion counts.
        passes += (headless::MousePolls() - before) / 2;
    }
    state.counters["passes"] = static_cast<double>(passes);
    state.counters["time_per_pass"] = benchmark::Counter(
        static_cast<double>(passes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    DiscardField();
}
BENCHMARK(BM_PlayLoopPass)->Unit(benchmark::kMillisecond);

void BM_DrawGameScreen(benchmark::State& state) {
    OpenScreen(static_cast<int16_t>(state.range(0)));
    MakeField(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    for (auto _ : state) DrawGameScreen();
    DiscardField();
}
BENCHMARK(BM_DrawGameScreen)
    ->Args({kMode640x480, 20, 20})
    ->Args({kMode1280x1024, 42, 43})
    ->Unit(benchmark::kMillisecond);

}  // namespace
