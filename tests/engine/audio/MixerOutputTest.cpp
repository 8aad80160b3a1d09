// Where the mix goes: the silent clock that stands in for a sound card, the
// fallback to it, and suspending for the background.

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

TEST_F(MixerFixture, SuspendFreezesPositionsAndResumeCarriesOn) {
    std::vector<float> file = tone(kMixRateLow, 2, 5000);
    std::string path = writeTone("t.wav", FileFormat::Wav, kMixRateLow, 2, 5000);

    Ref<AudioMixer> pulled = makeMixer();
    Channel a = pulled->play(pulled->cachedSound(path));
    render(*pulled, 100);
    pulled->suspend();
    EXPECT_TRUE(pulled->isSuspended());
    EXPECT_EQ(peakOf(render(*pulled, 500), 2, 0), 0.0f);
    EXPECT_EQ(a.getPositionFrames(), 100);
    EXPECT_TRUE(pulled->resume());
    std::vector<float> out = render(*pulled, 1);
    EXPECT_EQ(out[0], file[200]);

    Ref<AudioMixer> silent = makeMixer({.output = AudioOutput::Silent});
    Channel b = silent->play(silent->cachedSound(path));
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
