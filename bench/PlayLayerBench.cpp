// The play layer: opening a 30,000-object level, one frame's own CPU time
// with about 1,000 objects in view, for a 3,000- and a 30,000-object level
// of equal density, and the draw calls of a drawn play frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "BenchLevels.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Object.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/layer/PlayLayer.h"
#include "platform/codec/Compression.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "support/OffscreenGL.h"

namespace {

constexpr int kDecoration = 18;  // a decoration the player passes through

using bench::denseLevel;

state::ZVGameLevel* ownLevel(const std::string& text) {
    state::ZVGameLevel* level = state::ZVGameLevel::create();
    level->setLevelType(state::ZVLevelType::Own);
    level->setLevelString(platform::compressString(text, false, 0));
    return level;
}

void BM_OpenLevel(benchmark::State& state) {
    engine::Ref<state::ZVGameLevel> level = ownLevel(denseLevel(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        engine::Ref<gameplay::PlayLayer> layer = gameplay::PlayLayer::create(level.get());
        benchmark::DoNotOptimize(layer.get());
        layer.reset();
        engine::ReleasePool::get().drain();
    }
}
BENCHMARK(BM_OpenLevel)->Arg(30000)->Unit(benchmark::kMillisecond);

// The game's sheets, so that objects have their real sizes in view.
void loadGameSheets() {
    const char* env = std::getenv("ZV_RESOURCES");
    engine::FileUtils::get()->setSearchPaths(
        {env && *env ? std::string(env) + "/" : std::string("resources/")});
    for (const char* sheet :
         {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheet03.plist", "ZV_GameSheetGlow.plist"})
        engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
}

// Both levels are played in the same 480 x 320 view, whatever an earlier
// benchmark left the director at, so each frame has about 1,000 objects in
// view (the "visible" counter is their mean over the timed frames).
void BM_PlayFrame(benchmark::State& state) {
    loadGameSheets();
    engine::Director* director = engine::Director::get();
    director->reset();
    director->setFrameSize({480, 320});
    director->setDesignResolution({480, 320}, engine::ResolutionPolicy::FixedHeight);
    engine::Ref<state::ZVGameLevel> level = ownLevel(denseLevel(static_cast<int>(state.range(0))));
    engine::Ref<gameplay::PlayLayer> layer = gameplay::PlayLayer::create(level.get());
    layer->startGame();
    for (int i = 0; i < 30; ++i) layer->update(1.0f / 60);
    const float runEnd = std::min(3000.0f, layer->getLevelLength() - 900);
    double visible = 0;
    for (auto _ : state) {
        layer->update(1.0f / 60);
        visible += static_cast<double>(layer->visibleObjects().size());
        // Back to the start before the view reaches the end, so both levels keep a full view.
        if (layer->getResetTriggered() || layer->getPlayer()->motion().position.x > runEnd) {
            state.PauseTiming();
            layer->resetLevel();
            state.ResumeTiming();
        }
    }
    state.counters["visible"] = benchmark::Counter(visible, benchmark::Counter::kAvgIterations);
    layer.reset();
    engine::ReleasePool::get().drain();
}
// Five repetitions, of which the report takes the median: the two sizes are
// compared against each other, and one sample swings with the machine's load.
BENCHMARK(BM_PlayFrame)
    ->Arg(3000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A level as a player meets it: blocks with glow, spikes, decoration, portals,
// pads and rings in a repeating 600-unit stretch.
std::string mixedLevel(int stretches) {
    std::string text = "kA2,0;";
    for (int i = 0; i < stretches; ++i) {
        const int x = 300 + 600 * i;
        for (int k = 0; k < 6; ++k) text += fmt::format("1,1,2,{},3,{};", x + 30 * k, 15 + 30 * (k % 3));
        for (int k = 0; k < 4; ++k) text += fmt::format("1,8,2,{},3,15;", x + 240 + 30 * k);
        for (int k = 0; k < 12; ++k)
            text += fmt::format("1,{},2,{},3,{};", kDecoration, x + 30 * k, 150 + 30 * (k % 4));
        text += fmt::format("1,36,2,{},3,75;1,35,2,{},3,2;1,10,2,{},3,45;", x + 420, x + 480, x + 540);
    }
    return text;
}

void BM_PlayFrameDrawCalls(benchmark::State& state) {
    constexpr int kWidth = 1280, kHeight = 720;
    testsupport::OffscreenGL gl(kWidth, kHeight);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    loadGameSheets();
    engine::Director* director = engine::Director::get();
    director->reset();
    director->setFixedDeltaTime(1.0f / 60);
    director->setFrameSize({kWidth, kHeight});
    director->setDesignResolution({480, 320}, engine::ResolutionPolicy::FixedHeight);
    auto renderer = std::make_unique<engine::GLRenderer>();
    engine::Ref<state::ZVGameLevel> level = ownLevel(mixedLevel(20));
    director->runWithScene(gameplay::PlayLayer::scene(level.get()));
    for (int i = 0; i < 90; ++i) director->mainLoop();  // past the start delay, the run under way
    for (auto _ : state) {
        director->mainLoop();
        renderer->renderScene(director->getRunningScene());
        gl.finish();
    }
    state.counters["draw_calls"] = renderer->lastFrameStats().drawCalls;
    state.counters["quads"] = renderer->lastFrameStats().quads;
    renderer.reset();
    director->reset();
    director->setFixedDeltaTime(0);
    engine::ReleasePool::get().drain();
}
BENCHMARK(BM_PlayFrameDrawCalls)->Unit(benchmark::kMicrosecond)->Iterations(60);

}  // namespace
