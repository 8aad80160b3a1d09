#pragma once
// Play layer tests: small level strings played frame by frame at 1/60 s
// through the layer's own input calls, with the song replaced by a recorder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FixtureLevels.h"
#include "engine/base/MissingResources.h"
#include "engine/base/Object.h"
#include "engine/core/Director.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/layer/PlaySeams.h"
#include "platform/codec/Compression.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace playtest {

inline constexpr float kFrame = 1.0f / 60;

// Writes down what the play layer told the song.
struct MusicLog {
    std::vector<float> times;
    int plays = 0, resumes = 0, stops = 0, pauses = 0;
    bool playing = false;
};

class RecordingMusic : public gameplay::MusicControl {
  public:
    explicit RecordingMusic(MusicLog& log) : log_(log) {}
    bool isPlaying() const override { return log_.playing; }
    void play(const std::string&, bool, bool paused) override {
        ++log_.plays;
        log_.playing = true;
    }
    void setTime(float s) override { log_.times.push_back(s); }
    float getTime() const override { return log_.times.empty() ? 0 : log_.times.back(); }
    void pause() override { ++log_.pauses; }
    void resume() override { ++log_.resumes; }
    void stop() override {
        ++log_.stops;
        log_.playing = false;
    }
    void rewind() override {}
    void fadeIn(float) override {}

  private:
    MusicLog& log_;
};

class PlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::MissingResources::clear();
        gameplay::MusicControl::install(std::make_unique<RecordingMusic>(music));
        gameplay::PlayOverlays::install(nullptr);
        gm()->setGameVariable(state::GameVariable::AutoRetry, true);
    }
    void TearDown() override {
        // As a replaced scene does, the layer's running moves stop with it.
        if (layer) layer->cleanup();
        layer.reset();
        gm()->setPlayLayer(nullptr);
        gameplay::MusicControl::install(nullptr);
        engine::ReleasePool::get().drain();
    }
    static state::GameManager* gm() { return state::GameManager::sharedState(); }

    // A level of the player's own from a plain level string (header first).
    static state::ZVGameLevel* ownLevel(const std::string& text) {
        state::ZVGameLevel* level = state::ZVGameLevel::create();
        level->setLevelType(state::ZVLevelType::Own);
        level->setLevelString(platform::compressString(text, false, 0));
        return level;
    }

    gameplay::PlayLayer* load(const std::string& text) {
        if (layer) layer->cleanup();
        levelRecord = ownLevel(text);
        layer = gameplay::PlayLayer::create(levelRecord.get());
        return layer.get();
    }
    gameplay::PlayLayer* play(const std::string& text) {
        load(text)->startGame();
        return layer.get();
    }
    // One frame as the director runs it: the actions (the camera's and the
    // strips' moves among them), then the layer.
    void frame() {
        engine::Director::get()->getActionManager().update(kFrame);
        layer->update(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    float x() const { return layer->getPlayer()->motion().position.x; }
    float y() const { return layer->getPlayer()->motion().position.y; }
    // Runs until player 1 reaches x (or the frame limit); false when it never did.
    bool runTo(float target, int limit = 2000) {
        for (int i = 0; i < limit && x() < target; ++i) frame();
        return x() >= target;
    }
    // Frames until a pending restart has happened.
    void untilRestarted() {
        for (int i = 0; i < 200 && layer->getResetTriggered(); ++i) frame();
        ASSERT_FALSE(layer->getResetTriggered());
    }
    void tap() {
        layer->pushButton(1, true);
        frame();
        layer->releaseButton(1, true);
    }

    MusicLog music;
    engine::Ref<state::ZVGameLevel> levelRecord;
    engine::Ref<gameplay::PlayLayer> layer;
};

}  // namespace playtest
