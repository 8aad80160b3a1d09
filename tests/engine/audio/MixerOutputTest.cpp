// Where the mix goes: the silent clock that stands in for a sound card, the
// fallback to it, and suspending for the background.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "MixerFixture.h"

namespace audiotest {
namespace {

using engine::kMixRateHigh;
using engine::kMixRateLow;

constexpr float kFrameTime = 1.0f / 60;

class SilentOutput : public MixerFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SilentOutput, FrameTimeAdvancesSongsAndEndsThemFromUpdate) {
    const int rate = GetParam();
    const int64_t perFrame = rate / 60;  // 400 or 735: whole frames at either rate
    Ref<AudioMixer> mixer =
        makeMixer({.sampleRate = rate, .output = AudioOutput::Silent, .streamBufferMs = 100});
    ASSERT_EQ(mixer->getOutput(), AudioOutput::Silent);
    // Half a second, longer than the stream's ring, so it must refill as it goes.
    const int64_t length = perFrame * 30;
    for (SoundMode mode : {SoundMode::InMemory, SoundMode::Streamed}) {
        Ref<Sound> song = mixer->openSound(writeTone("song.wav", FileFormat::Wav, rate, 2, length), mode);
        ASSERT_TRUE(song);
        int ends = 0;
        Channel channel = mixer->play(song);
        channel.setEndCallback([&] { ++ends; });
        for (int i = 0; i < 10; ++i) mixer->update(kFrameTime);
        EXPECT_EQ(channel.getPositionFrames(), perFrame * 10);
        EXPECT_EQ(channel.getPosition(), 166u);
        EXPECT_GT(channel.readPeak().peak[0], 0.4f);  // the mix ran, into nothing
        channel.setPaused(true);
        mixer->update(kFrameTime);
        EXPECT_EQ(channel.getPositionFrames(), perFrame * 10);
        channel.setPaused(false);
        for (int i = 0; i < 19; ++i) mixer->update(kFrameTime);
        EXPECT_EQ(ends, 0);
        mixer->update(kFrameTime);  // the frame that mixes the last sample
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(channel.isPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, SilentOutput, ::testing::Values(kMixRateLow, kMixRateHigh));

// Going to the background fades what plays out in place over the mixer's few
// milliseconds, instead of stopping it mid-wave, and coming back fades it in
// from the same position.
TEST_F(MixerFixture, SuspendFreezesPositionsAndResumeCarriesOn) {
    constexpr float kLevel = 0.5f;
    ASSERT_TRUE(writeSound(dir_.file("level.wav"), FileFormat::Wav, kMixRateLow, 1,
                           std::vector<float>(kMixRateLow, kLevel)));
    const float fadeStep = engine::Voice::fadeStepFor(kMixRateLow, engine::Voice::kFadeSeconds);
    const int fadeFrames = static_cast<int>(std::ceil(1.0f / fadeStep));
    const float smooth = kLevel * fadeStep * 1.01f;

    Ref<AudioMixer> pulled = makeMixer();
    Channel a = pulled->play(pulled->cachedSound(dir_.file("level.wav")));
    ASSERT_EQ(render(*pulled, 200).back(), kLevel);
    pulled->suspend();
    EXPECT_TRUE(pulled->isSuspended());
    a.setPaused(false);  // what a channel asks does not sound while suspended
    std::vector<float> out = render(*pulled, 500);
    EXPECT_LE(largestStep(out, kLevel), smooth) << "faded out";
    EXPECT_EQ(out[2 * fadeFrames + 2], 0.0f);
    EXPECT_EQ(peakOf(std::vector<float>(out.begin() + 2 * fadeFrames + 2, out.end()), 2, 0), 0.0f);
    EXPECT_EQ(a.getPositionFrames(), 200);
    EXPECT_TRUE(pulled->resume());
    out = render(*pulled, 200);
    EXPECT_LE(largestStep(out, 0), smooth) << "faded in";
    EXPECT_EQ(out.back(), kLevel);
    EXPECT_EQ(a.getPositionFrames(), 400);

    Ref<AudioMixer> silent = makeMixer({.output = AudioOutput::Silent});
    Channel b = silent->play(silent->cachedSound(dir_.file("level.wav")));
    silent->suspend();
    for (int i = 0; i < 5; ++i) silent->update(kFrameTime);
    EXPECT_EQ(b.getPositionFrames(), 0);
    silent->resume();
    silent->update(kFrameTime);
    EXPECT_EQ(b.getPositionFrames(), kMixRateLow / 60);
}

// Going to the background suspends the mixer and then pauses the music: back
// in front, the paused song stays silent instead of sounding the fade of a
// pause that nobody heard, and fades in from there once resumed.
TEST_F(MixerFixture, AChannelPausedWhileSuspendedComesBackSilent) {
    std::string path = writeTone("t.wav", FileFormat::Wav, kMixRateLow, 2, 5000);
    Ref<AudioMixer> mixer = makeMixer();
    Channel song = mixer->play(mixer->cachedSound(path));
    render(*mixer, 500);
    mixer->suspend();
    song.setPaused(true);
    ASSERT_TRUE(mixer->resume());
    EXPECT_EQ(peakOf(render(*mixer, 500), 2, 0), 0.0f);
    EXPECT_EQ(song.getPositionFrames(), 500);
    song.setPaused(false);
    std::vector<float> out = render(*mixer, 500);
    EXPECT_EQ(out[0], 0.0f) << "fades in";
    EXPECT_GT(peakOf(out, 2, 0), 0.4f);
}

TEST_F(MixerFixture, WithoutASoundCardTheDeviceOutputRunsSilent) {
    // SDL's dummy driver has no card behind it; it must not pace the mix.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    Ref<AudioMixer> mixer = engine::create<AudioMixer>(AudioMixerConfig{.output = AudioOutput::Device});
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->getOutput(), AudioOutput::Silent);
    Channel channel =
        mixer->play(mixer->cachedSound(writeTone("t.wav", FileFormat::Wav, kMixRateLow, 1, 5000)));
    mixer->update(kFrameTime);
    EXPECT_EQ(channel.getPositionFrames(), kMixRateLow / 60);
}

}  // namespace
}  // namespace audiotest
