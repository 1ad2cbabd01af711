// Hot paths of the graphics layer at 640x480 and 1280x1024, each also against a plain memset.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "graphics/graph.h"
#include "platform/headless/headless.h"

namespace {

constexpr int kPixelsPerRun = 100000;
constexpr int kTextLines = 1000;
// 40 characters: a line of the 16-wide large font still fits a 640-pixel screen.
constexpr const char* kLine = "Quick brown fox jumps over the lazy dog!";

// Mode index 1 is 640 x 480, 4 is 1280 x 1024.
void OpenMode(int16_t modeIndex) {
    closegraph();
    headless::Reset();
    int16_t driver = kDriverVesa, mode = modeIndex;
    initgraph(&driver, &mode, "");
    registerfont(1, LargeFontData());
}

// Time of a memset of `bytes`, per iteration, for the ratio counters.
double MemsetSeconds(size_t bytes) {
    std::vector<uint8_t> buffer(bytes);
    constexpr int kRepeats = 50;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepeats; ++i) {
        std::memset(buffer.data(), i, bytes);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(buffer.data());
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kRepeats;
}

// Reports the time per iteration as a multiple of a memset of `bytes`.
void ReportRatio(benchmark::State& state, double seconds, size_t bytes) {
    const double perIteration = seconds / static_cast<double>(state.iterations());
    state.counters["x_memset"] = perIteration / MemsetSeconds(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

template <typename Body>
void Run(benchmark::State& state, size_t bytes, Body body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        body();
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    ReportRatio(state, spent.count(), bytes);
}

void BM_FullScreenBar(benchmark::State& state) {
    OpenMode(static_cast<int16_t>(state.range(0)));
    const size_t bytes = static_cast<size_t>(getmaxx()) * getmaxy();
    int16_t color = 0;
    Run(state, bytes, [&] {
        setfillstyle(1, ++color);
        bar(0, 0, static_cast<int16_t>(getmaxx() - 1), static_cast<int16_t>(getmaxy() - 1));
    });
}

void BM_Putpixel(benchmark::State& state) {
    OpenMode(static_cast<int16_t>(state.range(0)));
    const int width = getmaxx(), height = getmaxy();
    Run(state, kPixelsPerRun, [&] {
        // A walk over the screen that touches rows in order, as drawing code does.
        int x = 0, y = 0;
        for (int i = 0; i < kPixelsPerRun; ++i) {
            putpixel(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(i));
            if (++x == width) {
                x = 0;
                if (++y == height) y = 0;
            }
        }
    });
}

void BM_TextLines(benchmark::State& state) {
    OpenMode(static_cast<int16_t>(state.range(0)));
    const auto font = static_cast<int16_t>(state.range(1));
    settextstyle(font, 0, 1);
    settextjustify(0, 2);
    const int lineHeight = graphState.fonts[static_cast<size_t>(font)].rows;
    const int width = graphState.fonts[static_cast<size_t>(font)].width;
    const size_t bytes = static_cast<size_t>(kTextLines) * std::strlen(kLine) * width * lineHeight;
    Run(state, bytes, [&] {
        for (int i = 0; i < kTextLines; ++i)
            outtextxy(0, static_cast<int16_t>((i * lineHeight) % (getmaxy() - lineHeight)), kLine);
    });
}

// The results screen's wipe: circles of radius 0 to 19 in black, a thousand a run.
void BM_WipeCircles(benchmark::State& state) {
    OpenMode(1);
    constexpr int kCircles = 1000;
    setcolor(0);
    const int width = getmaxx(), height = getmaxy();
    const size_t bytes = static_cast<size_t>(kCircles) * 20 * 20;
    Run(state, bytes, [&] {
        for (int i = 0; i < kCircles; ++i)
            circle(static_cast<int16_t>(i * 37 % width), static_cast<int16_t>(i * 53 % height),
                   static_cast<int16_t>(i % 20));
    });
}

BENCHMARK(BM_FullScreenBar)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Putpixel)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WipeCircles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLines)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
