// The window's present: a whole frame scaled into a window twice its size, a frame in which
// only twinkling stars changed, and a frame in which nothing did.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "platform/changed_rects.h"
#include "platform/frame_convert.h"
#include "platform/picture_scaler.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kModeW = 640, kModeH = 480, kOutW = 1280, kOutH = 960;

// Nanoseconds a memcpy of `bytes` takes, best of several runs.
double MemcpyNs(size_t bytes) {
    std::vector<uint8_t> from(bytes, 1), to(bytes, 2);
    double best = 1e30;
    for (int run = 0; run < 20; ++run) {
        from[run] = static_cast<uint8_t>(run);
        const auto start = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
        best =
            std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    return best;
}

struct Window {
    std::vector<uint8_t> frame = std::vector<uint8_t>(static_cast<size_t>(kModeW) * kModeH);
    std::vector<uint32_t> out = std::vector<uint32_t>(static_cast<size_t>(kOutW) * kOutH);
    platform::ShownTable table = platform::BuildShownTable(256);
    platform::PictureScaler scaler;
    platform::ChangedRects changes;
    Window() {
        scaler.Configure(kModeW, kModeH, kOutW, kOutH);
        changes.Reset(kModeW, kModeH);
        // A screen-like frame: a background with a field of cells in the middle.
        for (int y = 0; y < kModeH; ++y)
            for (int x = 0; x < kModeW; ++x)
                frame[y * kModeW + x] = (x > 200 && x < 440 && y > 120 && y < 360)
                                            ? static_cast<uint8_t>(((x / 18) + (y / 18)) % 2 + 7)
                                            : 1;
    }
    void Present() {
        for (const platform::ChangedRect& r : changes.Take(frame.data(), kModeW))
            scaler.Convert(frame.data(), kModeW, r, table, out.data(), kOutW);
    }
};

void BM_WholeFrameTo1280x960(benchmark::State& state) {
    Window w;
    const platform::ChangedRect all{0, 0, kModeW, kModeH};
    const auto start = Clock::now();
    for (auto _ : state) {
        w.scaler.Convert(w.frame.data(), kModeW, all, w.table, w.out.data(), kOutW);
        benchmark::DoNotOptimize(w.out.data());
        benchmark::ClobberMemory();
    }
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
    const double memcpyNs = MemcpyNs(w.out.size() * sizeof(uint32_t));
    state.counters["frame_us"] = ns / 1000.0;
    state.counters["memcpy_us"] = memcpyNs / 1000.0;
    state.counters["x_memcpy"] = ns / memcpyNs;
}

// One pass of the twinkling background: of 50 points tried about one lights up, the rest are
// wiped back to the background (most of them already are).
void BM_StarsOnlyFrame(benchmark::State& state) {
    Window w;
    w.Present();
    std::mt19937 random(3);
    std::vector<int> lit;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            const int x = static_cast<int>(random() % kModeW), y = static_cast<int>(random() % 120);
            w.frame[y * kModeW + x] = (random() % 100 == 0) ? 15 : 1;
        }
        w.Present();
        benchmark::DoNotOptimize(w.out.data());
        benchmark::ClobberMemory();
    }
}

void BM_StillFrame(benchmark::State& state) {
    Window w;
    w.Present();
    for (auto _ : state) {
        w.Present();
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_WholeFrameTo1280x960)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StarsOnlyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);
