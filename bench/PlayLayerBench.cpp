// The play layer: opening a 30,000-object level, and one frame's own CPU
// time with about 1,000 objects in view, for a 3,000- and a 30,000-object
// level of equal density.

#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "engine/base/Object.h"
#include "gameplay/layer/PlayLayer.h"
#include "platform/codec/Compression.h"
#include "state/levels/ZVGameLevel.h"

namespace {

constexpr int kDecoration = 18;  // a decoration the player passes through

// Decoration stacked 8 high, 8 deep, every 30 units, so a 480-unit view holds
// about 1,000 of them (they never touch the player).
std::string denseLevel(int count) {
    std::string text = "kA2,0;";
    for (int i = 0; i < count; ++i)
        text += fmt::format("1,{},2,{},3,{};", kDecoration, 15 + 30 * (i / 64), 45 + 30 * (i % 64 / 8));
    return text;
}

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

void BM_PlayFrame(benchmark::State& state) {
    engine::Ref<state::ZVGameLevel> level = ownLevel(denseLevel(static_cast<int>(state.range(0))));
    engine::Ref<gameplay::PlayLayer> layer = gameplay::PlayLayer::create(level.get());
    layer->startGame();
    for (int i = 0; i < 30; ++i) layer->update(1.0f / 60);
    for (auto _ : state) {
        layer->update(1.0f / 60);
        if (layer->getResetTriggered() || layer->getPlayer()->motion().position.x > 3000) {
            state.PauseTiming();
            layer->resetLevel();
            state.ResumeTiming();
        }
    }
    state.counters["visible"] = static_cast<double>(layer->visibleObjects().size());
    layer.reset();
    engine::ReleasePool::get().drain();
}
BENCHMARK(BM_PlayFrame)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
