// Creating a level's objects from its string: 30,000 mixed objects (blocks,
// spikes, slopes, decoration, portals, rings and triggers with groups,
// colours and rotations), the time per level and the heap per object.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchLevels.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Object.h"
#include "objects/catalogue/ObjectSheets.h"
#include "objects/core/GameObject.h"
#include "support/OffscreenGL.h"

namespace {

constexpr int kObjectCount = bench::kLargeLevel;

std::vector<engine::Ref<objects::GameObject>> loadLevel(std::string_view level) {
    std::vector<engine::Ref<objects::GameObject>> out;
    out.reserve(kObjectCount);
    std::size_t pos = 0;
    while (pos < level.size()) {
        std::size_t end = level.find(';', pos);
        if (end == std::string_view::npos) end = level.size();
        if (auto* o = objects::GameObject::objectFromString(level.substr(pos, end - pos)))
            out.emplace_back(o);
        pos = end + 1;
    }
    return out;
}

// The objects are built from the real sheets, as in play: the resources
// folder named by ZV_RESOURCES, else the build's beside the program.
bool loadArt() {
    static testsupport::OffscreenGL gl(64, 64);
    if (!gl.ok()) return false;
    const char* env = std::getenv("ZV_RESOURCES");
    std::string folder =
        env && *env ? env
                    : (std::filesystem::canonical("/proc/self/exe").parent_path() / "resources").string();
    engine::FileUtils::get()->setSearchPaths({folder});
    return objects::loadObjectSheets();
}

void BM_CreateLevelObjects(benchmark::State& state) {
    if (!loadArt()) {
        state.SkipWithError("the object sheets did not load");
        return;
    }
    const std::string level = bench::mixedObjects(kObjectCount);
    double bytesPerObject = 0;
    for (auto _ : state) {
        std::size_t before = mallinfo2().uordblks;
        auto objects = loadLevel(level);
        engine::ReleasePool::get().drain();
        bytesPerObject = double(mallinfo2().uordblks - before) / double(objects.size());
        benchmark::DoNotOptimize(objects.data());
        state.PauseTiming();
        objects.clear();
        state.ResumeTiming();
    }
    state.counters["objects"] = kObjectCount;
    state.counters["bytes_per_object"] = bytesPerObject;
}
BENCHMARK(BM_CreateLevelObjects)->Unit(benchmark::kMillisecond);

}  // namespace
