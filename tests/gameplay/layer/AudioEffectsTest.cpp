// The official songs' music level from their beat markers.

#include <gtest/gtest.h>

#include "engine/base/Object.h"
#include "engine/core/Director.h"
#include "gameplay/layer/music/AudioEffectsLayer.h"

namespace {

using gameplay::AudioEffectsLayer;

class AudioEffectsTest : public ::testing::Test {
  protected:
    AudioEffectsLayer* make(const char* markers) {
        layer_ = AudioEffectsLayer::create(markers);
        return layer_.get();
    }
    // One frame: the beat data, then the running tweens.
    void frame(float dt = 1.0f / 60) {
        layer_->audioStep(dt);
        engine::Director::get()->getActionManager().update(dt);
    }
    engine::Ref<AudioEffectsLayer> layer_;
};

TEST_F(AudioEffectsTest, AStrongBeatRisesToNinetyInAFrameOrThreeThenFallsBackToRest) {
    AudioEffectsLayer* a = make("0.5~1.0");
    EXPECT_FLOAT_EQ(a->getAudioScale(), 0.1f);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(a->getAudioScale(), 0.1f) << "nothing before the marker's time has passed";
    for (int i = 0; i < 4; ++i) frame();  // past 0.5 s, then the 0.05 s rise
    EXPECT_NEAR(a->getAudioScale(), 0.9f, 0.14f);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_FLOAT_EQ(a->getAudioScale(), 0.1f);
    EXPECT_EQ(a->pendingCount(), 0u);
}

TEST_F(AudioEffectsTest, BeatsByWeightOnePerStepAndNoneInPractice) {
    // Two markers due in the same frame fire on two frames; the weights lift
    // by 4, 3, 2.5 steps of 0.2 or by the weight itself, at most to 1.1.
    struct Case {
        float weight, from, to;
    } cases[] = {
        {1.0f, 0.1f, 0.9f}, {0.9f, 0.1f, 0.7f}, {0.8f, 0.1f, 0.6f}, {0.5f, 0.1f, 0.2f}, {1.0f, 0.8f, 1.1f}};
    for (const Case& c : cases) {
        AudioEffectsLayer* a = make("");
        a->updateTweenAction(c.from, "audioScale");
        a->goingDown();
        a->triggerEffect(c.weight);
        engine::Director::get()->getActionManager().update(0);  // starts the rise
        engine::Director::get()->getActionManager().update(AudioEffectsLayer::kRiseSeconds);
        EXPECT_NEAR(a->getAudioScale(), c.to, 1e-5f) << c.weight;
    }

    AudioEffectsLayer* a = make("0.01~1.0~0.02~0.8~0.03");
    frame(0.1f);
    EXPECT_EQ(a->pendingCount(), 3u) << "one pair per step";
    frame(0.001f);
    EXPECT_EQ(a->pendingCount(), 1u);
    frame(0.001f);
    EXPECT_EQ(a->pendingCount(), 1u) << "a time without its weight is never read";

    a = make("0.01~1.0");
    a->setPracticeMode(true);
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(a->pendingCount(), 0u);
    EXPECT_FLOAT_EQ(a->getAudioScale(), 0.1f) << "practice consumes the markers without beats";
    a->resetAudioVars();
    EXPECT_EQ(a->pendingCount(), 2u);
}

TEST_F(AudioEffectsTest, AWeakerBeatDuringAStrongerRiseIsDropped) {
    AudioEffectsLayer* a = make("");
    a->triggerEffect(1.0f);
    engine::Director::get()->getActionManager().update(0);
    engine::Director::get()->getActionManager().update(0.01f);
    a->triggerEffect(0.5f);  // target below the running peak
    for (int i = 0; i < 3; ++i) engine::Director::get()->getActionManager().update(1.0f / 60);
    EXPECT_GT(a->getAudioScale(), 0.5f) << "the strong beat's rise continued";
}

}  // namespace
