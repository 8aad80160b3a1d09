// The beat meter, driven by songs of known peak level: each update reads
// the peak of the 10 ms mixed since the one before.

#include <gtest/gtest.h>

#include "AudioEngineFixture.h"

namespace audiotest {
namespace {

constexpr int64_t kBlockFrames = 10 * kFramesPerMs;

class BeatMeterTest : public AudioEngineFixture {
  protected:
    void SetUp() override {
        AudioEngineFixture::SetUp();
        audio_ = makeEngine();
        audio_->setTimeOffset(-200);  // no lead: block 0 plays first
    }
    // Plays a song of the given block levels with the meter on and updates
    // once after each block. A silent block at the end keeps the song playing
    // through the last reading.
    void playSong(std::vector<float> amps, int channels = 2) {
        amps.push_back(0);
        writeBlocks("beat.wav", amps, kBlockFrames, channels);
        audio_->playBackgroundMusic("beat.wav", false, false);
        audio_->enableMetering();
    }
    void step() {
        render(kBlockFrames);
        audio_->update(0);
    }
    // A beat restarts the count of updates since the last one.
    bool stepBeats() {
        int before = meter().getFramesSinceBeat();
        step();
        return meter().getFramesSinceBeat() != before + 1;
    }
    const platform::BeatMeter& meter() { return audio_->getMeter(); }
};

TEST_F(BeatMeterTest, ABeatHoldsOffTheNextTwoUpdatesAtAnyMusicVolume) {
    // Levels after the 0.1 floor: 0.1 three times, 0.6, then 1.0 from there on.
    const std::vector<float> amps = {0, 0, 0, 0.5f, 0.9f, 0.9f, 0.9f};
    const bool beats[] = {false, false, false, true, false, false, true};
    const float pulses[] = {0.093f, 0.08649f, 0.0804357f, 0.66f, 0.6138f, 0.570834f, 1.1f};
    for (float volume : {1.0f, 0.5f}) {
        SCOPED_TRACE(testing::Message() << "music volume " << volume);
        audio_ = makeEngine();
        audio_->setTimeOffset(-200);
        audio_->setBackgroundMusicVolume(volume);
        playSong(amps);
        for (std::size_t i = 0; i < amps.size(); ++i) {
            EXPECT_EQ(stepBeats(), beats[i]) << "update " << i;
            EXPECT_NEAR(audio_->getPulse(), pulses[i], 1e-5) << "update " << i;
        }
        EXPECT_FLOAT_EQ(meter().getLastPeak(), 1.0f);
    }
}

TEST_F(BeatMeterTest, APulseDecaysBy093UntilTheFloorForgetsTheLastPeak) {
    std::vector<float> amps = {0, 0, 0, 0.5f};
    amps.resize(40, 0.0f);
    playSong(amps);
    for (int i = 0; i < 4; ++i) step();
    float expected = 0.66f;
    ASSERT_FLOAT_EQ(audio_->getPulse(), expected);
    while (expected > 0.1f) {
        step();
        expected *= 0.93f;
        EXPECT_FLOAT_EQ(audio_->getPulse(), expected);
        EXPECT_FLOAT_EQ(meter().getLastPeak(), expected > 0.1f ? 0.6f : 0.0f);
    }
    EXPECT_NEAR(expected, 0.1f, 0.007f);
}

TEST_F(BeatMeterTest, ARiseBelowTheLastPeakBeatsOnlyOnceThePulseHasFallenFarBelowIt) {
    // One beat at level 1.0, then silence; a rise to 0.9 (under 0.95 of the
    // last peak) does not beat while the pulse is above 0.2 of it: neither at
    // 1.1 x 0.93^6 nor at 1.1 x 0.93^23 (just over 0.2), but at 1.1 x 0.93^24.
    std::vector<float> amps = {0, 0, 0, 0.9f, 0, 0, 0, 0, 0, 0, 0.8f};
    amps.resize(amps.size() + 16, 0.0f);
    amps.push_back(0.8f);
    amps.push_back(0.8f);
    playSong(amps);
    for (int i = 0; i < 4; ++i) step();
    ASSERT_FLOAT_EQ(meter().getLastPeak(), 1.0f);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(stepBeats());
    EXPECT_FALSE(stepBeats()) << "0.9 after the pulse fell to " << meter().getPreviousPulse();
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(stepBeats());
    EXPECT_GT(meter().getPreviousPulse(), 0.2f);
    EXPECT_FALSE(stepBeats());
    EXPECT_LT(meter().getPreviousPulse(), 0.2f);
    EXPECT_TRUE(stepBeats());
    EXPECT_FLOAT_EQ(meter().getLastPeak(), 0.9f);
}

TEST_F(BeatMeterTest, AMonoSongLeavesTheMeterAsItWas) {
    playSong({0, 0, 0, 0.5f, 0.9f});
    for (int i = 0; i < 4; ++i) step();
    const platform::BeatMeter before = meter();

    audio_->stopBackgroundMusic();
    writeBlocks("mono.wav", {0.9f, 0.9f, 0.9f}, kBlockFrames, 1);
    audio_->playBackgroundMusic("mono.wav", false, false);
    for (int i = 0; i < 3; ++i) {
        step();
        EXPECT_EQ(meter().getPulse(), before.getPulse());
        EXPECT_EQ(meter().getPreviousPulse(), before.getPreviousPulse());
        EXPECT_EQ(meter().getLastPeak(), before.getLastPeak());
        EXPECT_EQ(meter().getFramesSinceBeat(), before.getFramesSinceBeat());
    }
}

TEST_F(BeatMeterTest, EnablingResetsThePulseAndDisablingFreezesIt) {
    playSong({0, 0, 0, 0.5f, 0.9f});
    for (int i = 0; i < 4; ++i) step();
    audio_->disableMetering();
    step();
    EXPECT_FLOAT_EQ(audio_->getPulse(), 0.66f);
    audio_->enableMetering();
    EXPECT_FLOAT_EQ(audio_->getPulse(), 0.1f);
    EXPECT_FLOAT_EQ(meter().getLastPeak(), 0.0f);
}

}  // namespace
}  // namespace audiotest
