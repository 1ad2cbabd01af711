// Cost of turning one indexed frame into window pixels, against a memset of the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "platform/frame_convert.h"

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds a memset of `bytes` takes, best of several runs.
double MemsetNs(std::vector<uint32_t>& buffer, size_t bytes) {
    double best = 1e30;
    for (int run = 0; run < 20; ++run) {
        const auto start = Clock::now();
        // The fill value changes with each run, and the clobber after it makes the compiler treat
        // the bytes as read, so the memset can't be dropped.
        std::memset(buffer.data(), run & 0xFF, bytes);
        benchmark::ClobberMemory();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        if (ns < best) best = ns;
    }
    return best;
}

// Takes width and height from the benchmark arguments and times the whole loop with its own clock,
// because the ratio to memset needs the mean in nanoseconds.
void BM_ConvertFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::vector<uint8_t> frame(static_cast<size_t>(width) * height);
    // The sum wraps to a byte, so neighbours differ by 7 and the pattern shifts by one more every
    // 640 pixels: index 640 gives 4481, stored as 129.
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 7 + i / 640);
    std::vector<uint32_t> window(frame.size());
    const platform::ShownTable table = platform::BuildShownTable(256);

    const auto start = Clock::now();
    for (auto _ : state) {
        platform::ConvertFrame(frame.data(), width, height, width, table, window.data(), width);
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
    const double convertNs =
        std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
        static_cast<double>(state.iterations());

    const size_t bytes = window.size() * sizeof(uint32_t);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    // This overwrites the converted pixels, so it has to follow the timed loop; the buffer is
    // already in use by then, as it was for the conversion.
    const double memsetNs = MemsetNs(window, bytes);
    state.counters["frame_us"] = convertNs / 1000.0;
    state.counters["memset_us"] = memsetNs / 1000.0;
    state.counters["x_memset"] = convertNs / memsetNs;
}

void BM_MemsetSameBytes(benchmark::State& state) {
    // Four bytes a pixel: 640 x 480 gives 1,228,800 bytes, the same as the converted window.
    const size_t bytes = static_cast<size_t>(state.range(0) * state.range(1)) * sizeof(uint32_t);
    std::vector<uint32_t> window(bytes / sizeof(uint32_t));
    int value = 0;
    for (auto _ : state) {
        std::memset(window.data(), ++value & 0xFF, bytes);
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

}  // namespace

// Both benchmarks take the same sizes, so their rows can be compared directly.
BENCHMARK(BM_ConvertFrame)->Args({640, 480})->Args({1280, 1024})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemsetSameBytes)->Args({640, 480})->Args({1280, 1024})->Unit(benchmark::kMicrosecond);
