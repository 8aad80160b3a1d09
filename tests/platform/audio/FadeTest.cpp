// Music fades, read off the mixed samples of a half-scale square wave (whose
// peak is half the channel's volume, below where the mix's limiter begins).

#include <gtest/gtest.h>

#include "AudioEngineFixture.h"

namespace audiotest {
namespace {

class FadeTest : public AudioEngineFixture {
  protected:
    void SetUp() override {
        AudioEngineFixture::SetUp();
        // Ten seconds in a single block, so the level is the same wherever in the song a reading
        // falls.
        writeBlocks("loud.wav", {kLevel}, 10 * kRate);
        audio_ = makeEngine();
    }
    // The volume heard over the next 10 ms.
    float heard() { return renderPeak(10 * kFramesPerMs) / kLevel; }
    static constexpr float kLevel = 0.5f;
};

// Each update moves the volume by musicVolume x dt / duration, so the first case steps by 0.5 x
// 0.5 / 2 = 0.125. The last step is not clamped: in the second case six steps of 0.075 reach 0.45,
// short of 0.5, and the seventh ends the fade at 0.525.
TEST_F(FadeTest, FadesStepByAShareOfTheMusicVolumeUntilTheyArrive) {
    struct Case {
        const char* name;
        bool fadeIn;
        float musicVolume, duration, dt;
        std::vector<float> volumes;  // after each update; the fade ends with the last
    };
    const Case cases[] = {
        {"in to half volume over 2 s", true, 0.5f, 2, 0.5f, {0.125f, 0.25f, 0.375f, 0.5f}},
        {"in, overshooting by part of a step",
         true,
         0.5f,
         2,
         0.3f,
         {0.075f, 0.15f, 0.225f, 0.3f, 0.375f, 0.45f, 0.525f}},
        {"out from full volume", false, 1.0f, 2, 0.5f, {0.75f, 0.5f, 0.25f, 0.0f}},
        {"in with no length arrives at once", true, 0.8f, 0, 0, {0.8f}},
        {"out with no length falls silent at once", false, 0.8f, 0, 0.1f, {0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio_->setBackgroundMusicVolume(c.musicVolume);
        audio_->playBackgroundMusic("loud.wav", true, false);
        EXPECT_FLOAT_EQ(heard(), c.musicVolume);
        audio_->fadeBackgroundMusic(c.fadeIn, c.duration);
        // A fade in drops to silence at once, before any update; a fade out starts from the volume
        // heard just above.
        if (c.fadeIn) {
            EXPECT_EQ(heard(), 0);
        }
        for (std::size_t i = 0; i < c.volumes.size(); ++i) {
            // Checked before each update, so that together with the check after the loop it pins
            // the end of the fade to the last listed update.
            EXPECT_TRUE(audio_->isFading());
            audio_->update(c.dt);
            EXPECT_NEAR(heard(), c.volumes[i], 1e-6) << "update " << i;
        }
        EXPECT_FALSE(audio_->isFading());
        audio_->update(c.dt);
        EXPECT_NEAR(heard(), c.volumes.back(), 1e-6) << "after the end";
        // The cases share one engine; stopping makes the next one start its song afresh, at its
        // own music volume.
        audio_->stopBackgroundMusic();
    }
}

// The fade out takes 2 s from full volume, so an update of 0.5 s is worth 0.25. The update made
// during the pause must not count: 0.75 before it, 0.75 after it, and 0.5 only after resuming.
TEST_F(FadeTest, APausedSongHoldsItsFadeAndPlayingOrRewindingCancelsIt) {
    audio_->playBackgroundMusic("loud.wav", true, false);
    audio_->fadeBackgroundMusic(false, 2);
    audio_->update(0.5f);
    audio_->pauseBackgroundMusic();
    audio_->update(0.5f);
    // Read from the channel, since a paused song mixes to silence and heard() would give 0.
    EXPECT_FLOAT_EQ(audio_->getMusicChannel().getVolume(), 0.75f);
    audio_->resumeBackgroundMusic();
    audio_->update(0.5f);
    EXPECT_FLOAT_EQ(heard(), 0.5f);

    // Rewinding drops the rest of the fade but does not restore the volume, which stays at 0.5.
    audio_->rewindBackgroundMusic();
    audio_->update(0.5f);
    EXPECT_FLOAT_EQ(heard(), 0.5f);

    audio_->fadeBackgroundMusic(false, 2);
    audio_->playBackgroundMusic("loud.wav", true, false);
    EXPECT_FALSE(audio_->isFading());
}

}  // namespace
}  // namespace audiotest
