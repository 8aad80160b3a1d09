// The sound manager over the shared audio engine.

#include <gtest/gtest.h>

#include "AudioEngineFixture.h"
#include "platform/audio/GameSoundManager.h"

namespace audiotest {
namespace {

using platform::FMODAudioEngine;
using platform::GameSoundManager;

// Leaves audio_ null: the manager works on the shared engine, so tests reach it through audio()
// and cannot use render(), renderPeak() or nextRampFrame().
class GameSoundManagerTest : public AudioEngineFixture {
  protected:
    void SetUp() override {
        AudioEngineFixture::SetUp();
        // The files must exist before a test first asks for the shared manager, because that call
        // already loads the menu music and effects.
        writeBlocks(FMODAudioEngine::kMenuMusic, {0.5f}, kRate, 2, FileKind::Mp3);
        for (const char* effect : {"achievement_01.ogg", "playSound_01.ogg", "quitSound_01.ogg",
                                   "explode_11.ogg", "endStart_02.ogg", "highscoreGet02.ogg"})
            writeBlocks(effect, {0.25f}, kRate / 10, 2, FileKind::Ogg);
        writeBlocks("level.wav", {0.5f}, kRate);
    }
    // The manager uses the shared engine, so it is purged before the base class purges that
    // engine.
    void TearDown() override {
        GameSoundManager::purgeSharedManager();
        AudioEngineFixture::TearDown();
    }
    FMODAudioEngine* audio() { return FMODAudioEngine::sharedEngine(); }
};

// Asking for the manager is enough to prepare the engine, while its own state is still 0. The menu
// song is loaded as a stream but not started.
TEST_F(GameSoundManagerTest, FirstUseSetsTheEngineUpAndPreloadsTheMenuMusicAndEffects) {
    GameSoundManager* sounds = GameSoundManager::sharedManager();
    EXPECT_EQ(sounds->getState(), 0);
    ASSERT_NE(audio()->getMixer(), nullptr);
    EXPECT_EQ(audio()->getLoadedMusicFile(), FMODAudioEngine::kMenuMusic);
    EXPECT_EQ(audio()->getMusicSound()->getMode(), engine::SoundMode::Streamed);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isEffectCached("explode_11.ogg"));
    EXPECT_TRUE(audio()->isEffectCached("highscoreGet02.ogg"));
}

// The first explicit setup() moves the state to ready and puts the music volume back from 0.3 to
// 1.0. Once ready, a further setup() leaves the volumes alone, so 0.3 and 0.2 survive.
TEST_F(GameSoundManagerTest, ASecondSetupKeepsTheVolumesTheGameApplied) {
    GameSoundManager* sounds = GameSoundManager::sharedManager();
    audio()->setBackgroundMusicVolume(0.3f);
    sounds->setup();
    EXPECT_EQ(sounds->getState(), GameSoundManager::kStateReady);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    audio()->setBackgroundMusicVolume(0.3f);
    audio()->setEffectsVolume(0.2f);
    sounds->setup();
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.2f);
}

// The manager's record and the engine's playback are separate: at volume 0 the engine starts
// nothing, yet the name is kept. Stopping clears the name as well as the sound.
TEST_F(GameSoundManagerTest, TheActiveMusicIsRecordedEvenWhenNothingPlays) {
    GameSoundManager* sounds = GameSoundManager::sharedManager();
    audio()->setBackgroundMusicVolume(0);
    sounds->playBackgroundMusic("level.wav", false, false);
    EXPECT_EQ(sounds->getActiveBGMusic(), "level.wav");
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    audio()->setBackgroundMusicVolume(1);
    sounds->playBackgroundMusic("level.wav", false, false);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying("level.wav"));
    sounds->stopBackgroundMusic();
    EXPECT_EQ(sounds->getActiveBGMusic(), "");
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(GameSoundManagerTest, MeteringStartsAtTheFloorAndEffectsPlay) {
    GameSoundManager* sounds = GameSoundManager::sharedManager();
    sounds->enableMetering();
    EXPECT_FLOAT_EQ(sounds->getMeteringValue(), 0.1f);
    EXPECT_TRUE(audio()->isMetering());
    sounds->disableMetering();
    EXPECT_FALSE(audio()->isMetering());

    sounds->playEffect("playSound_01.ogg", 2.0f, 1.0f, 0.1f);
    // 200 floats hold 100 stereo frames. The shared engine's mixer is pulled directly, as render()
    // would go through the null audio_.
    std::vector<float> out(200);
    audio()->getMixer()->renderFrames(out.data(), 100);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    // Vorbis is lossy and does not keep the written level of 0.25 exactly, so the check is a lower
    // bound that only tells sound from silence.
    EXPECT_GT(peak, 0.1f);
}

}  // namespace
}  // namespace audiotest
