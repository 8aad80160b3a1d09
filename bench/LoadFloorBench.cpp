// Floors of loading: what opening a 30,000-object level costs at the least,
// whatever the game does with it: inflating its compressed text with bare
// zlib, and reading every number in it with std::from_chars. Each floor runs
// on the same text as the figure it stands beside.

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <string_view>

#include "BenchLevels.h"
#include "platform/codec/Compression.h"

namespace {

// Every key and value of the objects' texts, as numbers.
double parseNumbers(std::string_view text) {
    double sum = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        double value = 0;
        auto [next, error] = std::from_chars(p, end, value);
        if (error == std::errc()) sum += value;
        p = next == p ? p + 1 : next + (next < end ? 1 : 0);
    }
    return sum;
}

void inflateAndParse(benchmark::State& state, const std::string& text) {
    const std::string deflated = *platform::deflateGzip(text);
    for (auto _ : state) {
        std::optional<std::string> inflated = platform::inflateStream(deflated);
        benchmark::DoNotOptimize(parseNumbers(*inflated));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

// Beside BM_OpenLevel/30000.
void BM_FloorOpenLevel(benchmark::State& state) {
    inflateAndParse(state, bench::denseLevel(bench::kLargeLevel));
}
BENCHMARK(BM_FloorOpenLevel)->Unit(benchmark::kMillisecond);

// Beside BM_EditorOpen.
void BM_FloorEditorOpen(benchmark::State& state) {
    inflateAndParse(state, bench::blockLevel(bench::kLargeLevel));
}
BENCHMARK(BM_FloorEditorOpen)->Unit(benchmark::kMillisecond);

// Beside BM_CreateLevelObjects: its text is plain, so only the numbers.
void BM_FloorCreateLevelObjects(benchmark::State& state) {
    const std::string text = bench::mixedObjects(bench::kLargeLevel);
    for (auto _ : state) benchmark::DoNotOptimize(parseNumbers(text));
}
BENCHMARK(BM_FloorCreateLevelObjects)->Unit(benchmark::kMillisecond);

}  // namespace
