// The editor layer on a 30,000-object level: opening it, saving it, one
// scrolling frame's visibility pass, and moving or undoing a move of 5,000
// selected objects.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchLevels.h"
#include "editor/layer/LevelEditorLayer.h"
#include "engine/base/Object.h"
#include "platform/codec/Compression.h"
#include "state/levels/ZVGameLevel.h"

namespace {

// Four timed runs work on one text of plain blocks, which ownLevel() compresses into a new level
// for each run. The open benchmark creates and drops a layer in every pass; the other three open
// one layer before the timed loop and keep working on it. In all of them the layer is let go
// before the release pool is drained, while the level is still held.
constexpr int kObjects = bench::kLargeLevel;
constexpr int kSelected = 5000;

state::ZVGameLevel* ownLevel() {
    // The text is built on the first call and kept; only the level object and its compressed
    // string are made anew.
    static const std::string text = bench::blockLevel(kObjects);
    state::ZVGameLevel* level = state::ZVGameLevel::create();
    level->setLevelType(state::ZVLevelType::Own);
    level->setLevelString(platform::compressString(text, false, 0));
    return level;
}

void BM_EditorOpen(benchmark::State& state) {
    engine::Ref<state::ZVGameLevel> level = ownLevel();
    for (auto _ : state) {
        engine::Ref<editor::LevelEditorLayer> layer = editor::LevelEditorLayer::create(level.get());
        benchmark::DoNotOptimize(layer.get());
        // Dropping the layer and draining the pool are inside the timed loop, so the figure covers
        // teardown as well as opening.
        layer.reset();
        engine::ReleasePool::get().drain();
    }
}
BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMillisecond);

void BM_EditorSave(benchmark::State& state) {
    engine::Ref<state::ZVGameLevel> level = ownLevel();
    engine::Ref<editor::LevelEditorLayer> layer = editor::LevelEditorLayer::create(level.get());
    for (auto _ : state) benchmark::DoNotOptimize(layer->getLevelString());
    layer.reset();
    engine::ReleasePool::get().drain();
}
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond);

void BM_EditorScrollFrame(benchmark::State& state) {
    engine::Ref<state::ZVGameLevel> level = ownLevel();
    engine::Ref<editor::LevelEditorLayer> layer = editor::LevelEditorLayer::create(level.get());
    float x = 0;
    for (auto _ : state) {
        x += 8;
        // blockLevel() puts block i at x = 15 + 30 * (i / 8), so the last of 30,000 is at 112,485;
        // starting over past 100,000 stays short of that.
        if (x > 100000) x = 0;
        layer->getGameLayer()->setPosition({-x, 0});
        layer->updateVisibility(0.05f);
    }
    // Read once after the loop, so this is the count of the last frame, not a mean.
    state.counters["visible"] = static_cast<double>(layer->visibility().visibleCount());
    layer.reset();
    engine::ReleasePool::get().drain();
}
BENCHMARK(BM_EditorScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_EditorMoveAndUndo5000(benchmark::State& state) {
    engine::Ref<state::ZVGameLevel> level = ownLevel();
    engine::Ref<editor::LevelEditorLayer> layer = editor::LevelEditorLayer::create(level.get());
    editor::ObjectList selection(layer->getAllObjects().begin(), layer->getAllObjects().begin() + kSelected);
    for (auto _ : state) {
        // The undo entry is made before anything moves, since it has to know the old places.
        layer->addToUndoList(
            editor::UndoObject::createWithTransformObjects(selection, editor::UndoCommand::Transform), false);
        for (const auto& o : selection) {
            o->setPosition(o->getPosition() + engine::Vec2{120, 0});
            o->updateStartValues();
            layer->reorderObjectSection(o.get());
            layer->objectMoved(o.get());
        }
        layer->undoLastAction();
        engine::ReleasePool::get().drain();
    }
    layer.reset();
    engine::ReleasePool::get().drain();
}
BENCHMARK(BM_EditorMoveAndUndo5000)->Unit(benchmark::kMillisecond);

}  // namespace
