// The music channel through the real mixer: where songs start and seek to
// under the player's time offset, when playing starts, rewinds or does
// nothing, how songs are opened, and the end notice.

#include <gtest/gtest.h>

#include "AudioEngineFixture.h"
#include "engine/base/MissingResources.h"

namespace audiotest {
namespace {

using engine::SoundMode;
using platform::FMODAudioEngine;

// At 24000 Hz this is 96000 frames, few enough that a float sample still identifies its frame once
// rounded.
constexpr int64_t kRampFrames = 4 * kRate;  // a four-second song

class MusicTest : public AudioEngineFixture {
  protected:
    void SetUp() override {
        AudioEngineFixture::SetUp();
        writeRamp("song.wav", kRampFrames);
        audio_ = makeEngine();
    }
};

// The lead is 120 ms plus the offset, but at least 0, and the resulting position is also at least
// 0. Offset 250 at 0.25 s gives 250 + 370 = 620 ms; offset -200 gives no lead, so 2 s stays 2000
// ms; offset 0 at -0.1 s gives -100 + 120 = 20 ms.
TEST_F(MusicTest, SongTimeAddsTheLeadOfTheTimeOffset) {
    struct Case {
        int offset;
        float seconds;
        int64_t positionMs;
    };
    const Case cases[] = {
        {0, 0, 120},        {-100, 0, 20},   {-119, 0, 1},      {-120, 0, 0},
        {-200, 0, 0},       {0, 1.5f, 1620}, {250, 0.25f, 620}, {-200, 2.0f, 2000},
        {-150, 1.0f, 1000}, {0, -0.1f, 20},  {-200, -1.0f, 0},  // before the start is the start
    };
    audio_->playBackgroundMusic("song.wav", false, false);
    ASSERT_TRUE(audio_->isBackgroundMusicPlaying("song.wav"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", " << c.seconds << " s");
        audio_->setTimeOffset(c.offset);
        audio_->setBackgroundMusicTime(c.seconds);
        EXPECT_EQ(audio_->getMusicChannel().getPosition(), c.positionMs);
        // Confirms that the mixed sound really moved, not just the reported position: 1620 ms must
        // read as ramp frame 38880.
        EXPECT_EQ(nextRampFrame(kRampFrames), c.positionMs * kFramesPerMs);
    }
}

TEST_F(MusicTest, SongTimeIsThePositionLessTheLead) {
    audio_->playBackgroundMusic("song.wav", false, false);
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicTime(), 0);
    // The song started at its lead of 120 ms, so this brings it to 620 ms, which is 0.5 s of song
    // time.
    render(500 * kFramesPerMs);
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicTime(), 0.5f);
    // A larger offset puts the same position back inside the lead.
    audio_->setTimeOffset(1000);
    // The lead is now 1120 ms while the position is still 620 ms, hence -0.5 s. Changing the
    // offset does not seek; the rewind below does, to the new lead.
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicTime(), -0.5f);
    audio_->rewindBackgroundMusic();
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicTime(), 0);
    EXPECT_EQ(nextRampFrame(kRampFrames), 1120 * kFramesPerMs);
}

TEST_F(MusicTest, PlayingTheSameSongAgainNeitherRewindsNorRestarts) {
    audio_->playBackgroundMusic("song.wav", true, false);
    render(kRate);
    audio_->playBackgroundMusic("song.wav", true, false);
    // Frame 2880 for the lead plus the 24000 rendered. This reading uses up one frame, which is
    // why the last check of the test expects one more.
    EXPECT_EQ(nextRampFrame(kRampFrames), 120 * kFramesPerMs + kRate);

    // A paused song resumes where it was, unless the call asks for it paused.
    audio_->pauseBackgroundMusic();
    // The last argument asks for the song paused, so it stays silent here, and the 100 silent
    // frames do not move it on.
    audio_->playBackgroundMusic("song.wav", true, true);
    EXPECT_EQ(renderPeak(100), 0);
    audio_->playBackgroundMusic("song.wav", true, false);
    EXPECT_EQ(nextRampFrame(kRampFrames), 120 * kFramesPerMs + kRate + 1);
}

// The song stays loaded, and the same call made again at an audible volume starts it from its
// usual lead.
TEST_F(MusicTest, AtVolumeZeroASongLoadsButDoesNotStart) {
    audio_->setBackgroundMusicVolume(0);
    audio_->playBackgroundMusic("song.wav", false, false);
    EXPECT_EQ(audio_->getLoadedMusicFile(), "song.wav");
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(renderPeak(1000), 0);

    audio_->setBackgroundMusicVolume(0.5f);
    audio_->playBackgroundMusic("song.wav", false, false);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying("song.wav"));
    std::vector<float> out = render(1);
    // Frame 2880 of 96000 holds 0.03, halved by the music volume to 0.015.
    EXPECT_FLOAT_EQ(out[0], 0.5f * static_cast<float>(120 * kFramesPerMs) / kRampFrames);
}

// The first song opens and plays, so the test also shows that a failed switch drops the old song
// instead of letting it go on.
TEST_F(MusicTest, ASongThatCannotOpenLeavesNoMusic) {
    expectMissing_ = true;
    audio_->playBackgroundMusic("song.wav", false, false);
    audio_->playBackgroundMusic("missing.mp3", false, false);
    EXPECT_EQ(audio_->getLoadedMusicFile(), "");
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(renderPeak(1000), 0);
    ASSERT_EQ(engine::MissingResources::list().size(), 1u);
    EXPECT_EQ(engine::MissingResources::list()[0].name, "missing.mp3");
}

// The game variable "0019" moves ordinary songs into memory; the menu and practice tracks stream
// with it on or off.
TEST_F(MusicTest, SongsStreamUnlessKeptInMemoryAndMenuTracksAlwaysStream) {
    writeBlocks(FMODAudioEngine::kMenuMusic, {0.5f}, 2000, 2, FileKind::Mp3);
    writeBlocks(FMODAudioEngine::kPracticeMusic, {0.5f}, 2000, 2, FileKind::Mp3);
    struct Case {
        bool keepInMemory;
        const char* file;
        SoundMode mode;
    };
    const Case cases[] = {
        {false, "song.wav", SoundMode::Streamed},
        {true, "song.wav", SoundMode::InMemory},
        {false, FMODAudioEngine::kMenuMusic, SoundMode::Streamed},
        {true, FMODAudioEngine::kMenuMusic, SoundMode::Streamed},
        {true, FMODAudioEngine::kPracticeMusic, SoundMode::Streamed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        variables_.on.clear();
        if (c.keepInMemory) variables_.on.insert("0019");
        // Consecutive cases play the same file, and playing a song that is already loaded leaves
        // it as it is. A new engine makes each case open its file again, with the variable already
        // set.
        audio_ = makeEngine();
        audio_->playBackgroundMusic(c.file, false, false);
        ASSERT_NE(audio_->getMusicSound(), nullptr);
        EXPECT_EQ(audio_->getMusicSound()->getMode(), c.mode);
        EXPECT_GT(renderPeak(100), 0);
    }
}

TEST_F(MusicTest, TheHighQualitySettingMixesAt44100) {
    EXPECT_EQ(audio_->getMixer()->getSampleRate(), 24000);
    // Must be set before the engine is made. The engine from SetUp was set up without it and mixes
    // at 24000.
    variables_.on.insert("0022");
    EXPECT_EQ(makeEngine()->getMixer()->getSampleRate(), 44100);
}

TEST_F(MusicTest, TheEndOfASongReachesTheSongCallbackOnce) {
    int ends = 0;
    audio_->setSongStateCallback([&] { ++ends; });
    // Removes the lead, so the song plays from frame 0. With the default 120 ms it would start at
    // frame 2880, past the end of this 1000-frame file.
    audio_->setTimeOffset(-200);
    writeBlocks("short.wav", {0.5f}, 1000);
    audio_->playBackgroundMusic("short.wav", false, false);
    render(2000);
    // The second update shows that the notice is not repeated for the same ending.
    audio_->update(0);
    audio_->update(0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());

    // A looping song never ends, and a stopped one sends no notice.
    audio_->playBackgroundMusic("short.wav", true, false);
    // Two and a half times the length of the song, so it has looped twice before the update looks
    // for an end.
    render(2500);
    audio_->update(0);
    audio_->stopBackgroundMusic();
    audio_->update(0);
    EXPECT_EQ(ends, 1);
}

TEST_F(MusicTest, StopSuspendsTheMixerAndStartResumesIt) {
    audio_->playBackgroundMusic("song.wav", false, false);
    audio_->stop();
    EXPECT_TRUE(audio_->getMixer()->isSuspended());
    // Pulling frames from a suspended mixer yields silence and leaves the song where it is: after
    // start() the next frame is still 2880, the first one.
    EXPECT_EQ(renderPeak(1000), 0);
    EXPECT_TRUE(audio_->start());
    EXPECT_EQ(nextRampFrame(kRampFrames), 120 * kFramesPerMs);
}

}  // namespace
}  // namespace audiotest
