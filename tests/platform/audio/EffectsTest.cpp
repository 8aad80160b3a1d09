// Sound effects: decoded once and kept by name, played at the effects
// volume, and paused through the one channel that is tracked.

#include <gtest/gtest.h>

#include "AudioEngineFixture.h"
#include "engine/base/MissingResources.h"

namespace audiotest {
namespace {

class EffectsTest : public AudioEngineFixture {
  protected:
    void SetUp() override {
        AudioEngineFixture::SetUp();
        writeBlocks("quiet.wav", {0.25f}, kRate);
        writeBlocks("loud.wav", {0.5f}, kRate);
        audio_ = makeEngine();
    }
};

TEST_F(EffectsTest, PausingEffectsPausesOnlyTheNewest) {
    audio_->playEffect("quiet.wav");
    audio_->playEffect("loud.wav");
    EXPECT_FLOAT_EQ(renderPeak(100), 0.75f);
    audio_->pauseAllEffects();
    EXPECT_FLOAT_EQ(renderPeak(100), 0.25f);
    audio_->resumeAllEffects();
    EXPECT_FLOAT_EQ(renderPeak(100), 0.75f);
}

TEST_F(EffectsTest, EffectsPlayAtTheEffectsVolumeAndNotAtAllAtZero) {
    audio_->setEffectsVolume(0.5f);
    audio_->playEffect("loud.wav");
    EXPECT_FLOAT_EQ(renderPeak(100), 0.25f);
    audio_->setEffectsVolume(1.0f);  // reaches the newest effect too
    EXPECT_FLOAT_EQ(renderPeak(100), 0.5f);

    audio_->getMixer()->stopAll();
    audio_->setEffectsVolume(0);
    audio_->playEffect("quiet.wav");
    EXPECT_EQ(renderPeak(100), 0);
    EXPECT_FALSE(audio_->isEffectCached("quiet.wav"));
}

TEST_F(EffectsTest, AnEffectIsDecodedOnceAndAFailedOneIsTriedAgain) {
    audio_->preloadEffect("loud.wav");
    std::remove(dir_.file("loud.wav").c_str());
    audio_->playEffect("loud.wav");  // from the cache: the file is gone
    EXPECT_FLOAT_EQ(renderPeak(100), 0.5f);

    expectMissing_ = true;
    audio_->playEffect("late.wav");
    EXPECT_FALSE(audio_->isEffectCached("late.wav"));
    EXPECT_EQ(engine::MissingResources::list().size(), 1u);
    writeBlocks("late.wav", {0.125f}, kRate);
    audio_->playEffect("late.wav");
    EXPECT_TRUE(audio_->isEffectCached("late.wav"));
    EXPECT_FLOAT_EQ(renderPeak(100), 0.625f);
}

}  // namespace
}  // namespace audiotest
