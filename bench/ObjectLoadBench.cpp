// Creating a level's objects from its string: 30,000 mixed objects (blocks,
// spikes, slopes, decoration, portals, rings and triggers with groups,
// colours and rotations), the time per level and the heap per object.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Object.h"
#include "objects/catalogue/ObjectSheets.h"
#include "objects/core/GameObject.h"
#include "support/OffscreenGL.h"

namespace {

constexpr int kObjectCount = 30000;

std::string mixedLevel() {
    const char* kinds[] = {
        "1,1,2,{},3,{}",
        "1,8,2,{},3,{},57,3.4",
        "1,289,2,{},3,{},6,90",
        "1,207,2,{},3,{},21,5,22,6",
        "1,18,2,{},3,{},6,45",
        "1,36,2,{},3,{}",
        "1,10,2,{},3,{}",
        "1,901,2,{},3,{},51,3,28,30,29,0,10,1",
        "1,899,2,{},3,{},36,1,7,255,8,0,9,0,23,4",
        "1,515,2,{},3,{}",
        "1,88,2,{},3,{}",
        "1,1006,2,{},3,{},51,2,45,0.1",
    };
    std::string level;
    for (int i = 0; i < kObjectCount; ++i) {
        level += fmt::format(fmt::runtime(kinds[i % std::size(kinds)]), 15 + 30 * (i / 8), 15 + 30 * (i % 8));
        level += ';';
    }
    return level;
}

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
    const std::string level = mixedLevel();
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
