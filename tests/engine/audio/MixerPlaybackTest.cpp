// Playing in-memory sounds: samples, volume, meter, pause, seek, loop, end
// notice, effects mixing and the effect cache.

#include <cmath>
#include <filesystem>
#include <fstream>

#include "MixerFixture.h"
#include "engine/base/FileUtils.h"

namespace audiotest {
namespace {

using engine::kMixRateLow;
using engine::MissingResource;
using engine::MissingResources;
using engine::PlayOptions;
using engine::ResourceKind;

constexpr int kRate = kMixRateLow;

class Playback : public MixerFixture {
  protected:
    // Cut at once, so that every mixed sample is the file's own; the fade has a test of its own.
    void SetUp() override { mixer_ = makeMixer({.sampleRate = kRate, .fadeSeconds = 0}); }
    // A float WAV at the mixer rate, so the mixer's samples are the file's.
    Sound* wav(int channels, int64_t frames) {
        std::string name = "tone" + std::to_string(channels) + "_" + std::to_string(frames) + ".wav";
        return mixer_->cachedSound(writeTone(name, FileFormat::Wav, kRate, channels, frames));
    }
    Ref<AudioMixer> mixer_;
};

TEST_F(Playback, MixesFileSamplesScaledByVolumeAndMetersThePeakAfterIt) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        Sound* sound = wav(channels, 4000);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->getChannels(), channels);
        EXPECT_EQ(sound->getLengthFrames(), 4000);
        std::vector<float> file = tone(kRate, channels, 4000);

        Channel channel = mixer_->play(sound, {.volume = 0.5f});
        std::vector<float> out = render(*mixer_, 1000);
        for (int f = 0; f < 1000; ++f) {
            float left = file[f * channels] * 0.5f;
            float right = file[f * channels + channels - 1] * 0.5f;
            ASSERT_EQ(out[2 * f], left) << f;
            ASSERT_EQ(out[2 * f + 1], right) << f;  // mono plays on both sides
        }
        EXPECT_EQ(channel.getPositionFrames(), 1000);
        EXPECT_EQ(channel.getPosition(), 1000u * 1000 / kRate);

        engine::PeakReading peak = channel.readPeak();
        EXPECT_EQ(peak.channels, channels);
        EXPECT_EQ(peak.peak[0], peakOf(out, 2, 0));
        EXPECT_EQ(peak.peak[1], channels == 2 ? peakOf(out, 2, 1) : 0.0f);
        EXPECT_NEAR(peak.peak[0], 0.25f, 0.001f);
        // A reading starts a new interval: nothing mixed since, nothing read.
        EXPECT_EQ(channel.readPeak().peak[0], 0.0f);
        channel.setVolume(0.0f);
        render(*mixer_, 100);
        EXPECT_EQ(channel.readPeak().peak[0], 0.0f);
        channel.stop();
    }
}

TEST_F(Playback, PauseHoldsPositionAndResumeContinuesWithTheNextSample) {
    Sound* sound = wav(2, 4000);
    std::vector<float> file = tone(kRate, 2, 4000);
    Channel channel = mixer_->play(sound, {.paused = true});
    EXPECT_TRUE(channel.isPlaying());
    EXPECT_TRUE(channel.isPaused());
    std::vector<float> silent = render(*mixer_, 200);
    EXPECT_EQ(peakOf(silent, 2, 0), 0.0f);
    EXPECT_EQ(channel.getPositionFrames(), 0);

    channel.setPaused(false);
    std::vector<float> first = render(*mixer_, 100);
    EXPECT_EQ(first[0], file[0]);
    channel.setPaused(true);
    EXPECT_EQ(peakOf(render(*mixer_, 50), 2, 0), 0.0f);
    EXPECT_EQ(channel.readPeak().peak[0], peakOf(first, 2, 0));  // paused frames add nothing
    channel.setPaused(false);
    std::vector<float> next = render(*mixer_, 1);
    EXPECT_EQ(next[0], file[200]);
    EXPECT_EQ(next[1], file[201]);
    EXPECT_EQ(channel.getPositionFrames(), 101);
}

// Every start, pause, resume and stop fades over a few milliseconds instead
// of jumping; a pause still holds the exact position it came at.
TEST_F(Playback, StartsPausesResumesAndStopsFadeInsteadOfJumping) {
    Ref<AudioMixer> mixer = makeMixer({.sampleRate = kRate});
    const float fadeStep = engine::Voice::fadeStepFor(kRate, engine::Voice::kFadeSeconds);
    const int fadeFrames = static_cast<int>(std::ceil(1.0f / fadeStep));
    ASSERT_GT(fadeFrames, 48) << "a few milliseconds";
    constexpr float kLevel = 0.5f;
    ASSERT_TRUE(
        writeSound(dir_.file("level.wav"), FileFormat::Wav, kRate, 1, std::vector<float>(kRate, kLevel)));
    Sound* sound = mixer->cachedSound(dir_.file("level.wav"));
    const float smooth = kLevel * fadeStep * 1.01f;

    Channel channel = mixer->play(sound);
    int ends = 0;
    channel.setEndCallback([&] { ++ends; });
    std::vector<float> out = render(*mixer, 400);
    EXPECT_LE(largestStep(out, 0), smooth) << "start";
    EXPECT_EQ(out[2 * fadeFrames + 2], kLevel) << "at full level once faded in";
    EXPECT_EQ(channel.getPositionFrames(), 400);

    channel.setPaused(true);
    EXPECT_TRUE(channel.isPaused());
    out = render(*mixer, 400);
    EXPECT_LE(largestStep(out, kLevel), smooth) << "pause";
    EXPECT_EQ(out[2 * fadeFrames + 2], 0.0f) << "silent once faded out";
    EXPECT_EQ(channel.getPositionFrames(), 400) << "the pause holds where it came";

    channel.setPaused(false);
    out = render(*mixer, 400);
    EXPECT_LE(largestStep(out, 0), smooth) << "resume";
    EXPECT_EQ(out.back(), kLevel);
    EXPECT_EQ(channel.getPositionFrames(), 800);

    channel.stop();
    EXPECT_FALSE(channel.isPlaying()) << "stopped at once for the caller";
    out = render(*mixer, 400);
    EXPECT_LE(largestStep(out, kLevel), smooth) << "stop";
    EXPECT_EQ(out.back(), 0.0f);
    mixer->update(0);
    EXPECT_EQ(ends, 0) << "a stop sends no end notice";
    // The faded voice is freed: every slot can play again.
    for (int i = 0; i < AudioMixerConfig{}.channels; ++i) EXPECT_TRUE(mixer->play(sound).isPlaying()) << i;
}

TEST_F(Playback, SeekLandsOnTheExactFrame) {
    Sound* sound = wav(2, 48000);
    std::vector<float> file = tone(kRate, 2, 48000);
    Channel channel = mixer_->play(sound);
    render(*mixer_, 10);
    // Milliseconds convert at the mixer rate: 1250 ms is frame 30000.
    ASSERT_TRUE(channel.setPosition(1250));
    EXPECT_EQ(channel.getPositionFrames(), 30000);
    EXPECT_EQ(channel.getPosition(), 1250u);
    // At or past the end: refused, position kept.
    EXPECT_FALSE(channel.setPositionFrames(48000));
    EXPECT_FALSE(channel.setPosition(2000));
    EXPECT_EQ(channel.getPositionFrames(), 30000);
    // The last case plays the last frame, which ends the sound.
    for (int64_t frame : {int64_t{0}, int64_t{1}, int64_t{12345}, int64_t{47999}}) {
        ASSERT_TRUE(channel.setPositionFrames(frame));
        EXPECT_EQ(channel.getPositionFrames(), frame);
        std::vector<float> out = render(*mixer_, 1);
        EXPECT_EQ(out[0], file[frame * 2]) << frame;
        EXPECT_EQ(out[1], file[frame * 2 + 1]) << frame;
    }
}

TEST_F(Playback, LoopWrapsToTheFirstFrameWithoutAnEndNotice) {
    Sound* sound = wav(2, 500);
    std::vector<float> file = tone(kRate, 2, 500);
    int ends = 0;
    Channel channel = mixer_->play(sound, {.loop = true});
    channel.setEndCallback([&] { ++ends; });
    std::vector<float> out = render(*mixer_, 1250);
    for (int f = 0; f < 1250; ++f) ASSERT_EQ(out[2 * f], file[(f % 500) * 2]) << f;
    mixer_->update(0);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(channel.getPositionFrames(), 250);
    // Wrapping exactly at the end reads as the start, not as the length.
    render(*mixer_, 250);
    EXPECT_EQ(channel.getPositionFrames(), 0);

    // Loop off: this pass is the last one.
    channel.setLoop(false);
    render(*mixer_, 600);
    mixer_->update(0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(channel.isPlaying());
}

TEST_F(Playback, EndNoticeComesFromUpdateOnceTheLastFrameIsMixed) {
    Sound* sound = wav(1, 300);
    int ends = 0;
    Channel channel = mixer_->play(sound);
    channel.setEndCallback([&] { ++ends; });
    render(*mixer_, 299);
    mixer_->update(0);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(channel.isPlaying());
    render(*mixer_, 1);
    EXPECT_EQ(ends, 0);  // never from the mix itself
    mixer_->update(0);
    EXPECT_EQ(ends, 1);
    mixer_->update(0);
    EXPECT_EQ(ends, 1);

    // The handle is stale now: it reads defaults and changes nothing.
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_EQ(channel.getPositionFrames(), 0);
    EXPECT_EQ(channel.readPeak().channels, 0);
    EXPECT_FALSE(channel.setPositionFrames(0));
    channel.setPaused(false);
    EXPECT_EQ(peakOf(render(*mixer_, 100), 2, 0), 0.0f);
    // A stopped channel sends no notice.
    Channel again = mixer_->play(sound);
    again.setEndCallback([&] { ++ends; });
    again.stop();
    render(*mixer_, 400);
    mixer_->update(0);
    EXPECT_EQ(ends, 1);
}

TEST_F(Playback, EffectsMixTogetherAndPauseSeparately) {
    Sound* mono = wav(1, 2000);
    Sound* stereo = wav(2, 2000);
    ASSERT_EQ(mixer_->cachedSound(mono->getPath()), mono);  // decoded once, kept by path
    std::vector<float> m = tone(kRate, 1, 2000);
    std::vector<float> s = tone(kRate, 2, 2000);

    Channel first = mixer_->play(mono, {.volume = 0.5f});
    render(*mixer_, 100);
    Channel second = mixer_->play(mono);  // the same sound again, on a new channel
    Channel third = mixer_->play(stereo, {.volume = 0.25f});
    EXPECT_FALSE(first == second);
    std::vector<float> out = render(*mixer_, 200);
    for (int f = 0; f < 200; ++f) {
        ASSERT_FLOAT_EQ(out[2 * f], m[f + 100] * 0.5f + m[f] + s[2 * f] * 0.25f) << f;
        ASSERT_FLOAT_EQ(out[2 * f + 1], m[f + 100] * 0.5f + m[f] + s[2 * f + 1] * 0.25f) << f;
    }
    first.setPaused(true);
    third.stop();
    out = render(*mixer_, 100);
    for (int f = 0; f < 100; ++f) ASSERT_EQ(out[2 * f], m[f + 200]) << f;
}

// Sounds that stack above full scale are turned down together, not cut flat
// at the top, and the mix comes back to its own level once they have passed.
TEST_F(Playback, StackedSoundsAreLimitedNotClipped) {
    constexpr int kLoud = kRate / 10;
    std::vector<float> loud(kLoud);
    for (int f = 0; f < kLoud; ++f) loud[f] = 0.9f * std::sin(2 * 3.14159265f * 441 * f / kRate);
    ASSERT_TRUE(writeSound(dir_.file("loud.wav"), FileFormat::Wav, kRate, 1, loud));
    Sound* hit = mixer_->cachedSound(dir_.file("loud.wav"));
    Sound* song = wav(2, kRate);
    mixer_->play(song, {.volume = 0.5f});
    for (int i = 0; i < 3; ++i) mixer_->play(hit);  // three hits on the song: 2.95 at the top
    std::vector<float> out = render(*mixer_, kRate);

    int atTheTop = 0, flat = 0;
    float loudest = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        loudest = std::max(loudest, std::fabs(out[i]));
        if (std::fabs(out[i]) >= 1.0f) ++atTheTop;
        if (i >= 2 && std::fabs(out[i]) > 0.9f && out[i] == out[i - 2]) ++flat;  // same side, next frame
    }
    EXPECT_EQ(atTheTop, 0);
    EXPECT_EQ(flat, 0) << "samples cut flat";
    EXPECT_LT(loudest, engine::MixLimiter::kCeiling);
    EXPECT_GT(loudest, 0.9f) << "turned down no more than needed";

    // Well after the hits, the song plays at its own level again, sample for sample.
    std::vector<float> file = tone(kRate, 2, kRate);
    for (int f = kRate * 3 / 4; f < kRate; ++f) ASSERT_EQ(out[2 * f], file[2 * f] * 0.5f) << f;
}

TEST_F(Playback, FullMixerReplacesTheOldestEffectButNeverAStream) {
    Ref<AudioMixer> mixer = makeMixer({.sampleRate = kRate, .channels = 2});
    Sound* effect = mixer->cachedSound(writeTone("e.wav", FileFormat::Wav, kRate, 1, 2000));
    Channel a = mixer->play(effect);
    Channel b = mixer->play(effect);
    Channel c = mixer->play(effect);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    EXPECT_TRUE(c.isPlaying());

    Ref<Sound> song =
        mixer->openSound(writeTone("s.wav", FileFormat::Wav, kRate, 2, 2000), SoundMode::Streamed);
    Channel music = mixer->play(song);
    Channel other = mixer->play(effect);
    EXPECT_TRUE(music.isPlaying());
    Ref<Sound> song2 = mixer->openSound(dir_.file("s.wav"), SoundMode::Streamed);
    EXPECT_TRUE(mixer->play(song2).isPlaying());
    // Both channels now hold streams: nothing is left to replace.
    EXPECT_FALSE(mixer->play(effect).isPlaying());
    EXPECT_FALSE(other.isPlaying());
}

TEST_F(Playback, UnreadableFilesFailSoftlyAndAreRecordedAsMissing) {
    expectMissing_ = true;
    std::string garbage = dir_.file("garbage.ogg");
    std::ofstream(garbage) << "not a sound at all";
    std::string missing = dir_.file("missing.mp3");
    for (SoundMode mode : {SoundMode::InMemory, SoundMode::Streamed}) {
        EXPECT_FALSE(mixer_->openSound(missing, mode));
        EXPECT_FALSE(mixer_->openSound(garbage, mode));
    }
    EXPECT_FALSE(mixer_->cachedSound(missing));
    EXPECT_FALSE(mixer_->play(nullptr).isPlaying());
    std::vector<MissingResource> expected = {{ResourceKind::Sound, missing}, {ResourceKind::Sound, garbage}};
    EXPECT_EQ(MissingResources::list(), expected);

    // A failed effect is not kept: once the file exists it loads.
    writeSound(missing, FileFormat::Wav, kRate, 1, tone(kRate, 1, 100));
    EXPECT_TRUE(mixer_->cachedSound(missing));
}

TEST_F(Playback, APlayersOwnFileThatIsMissingIsNotAMissingResource) {
    // A level's song not downloaded yet lives in the player's folder: it
    // plays nothing, and the game's resources are all still there.
    engine::FileUtils* files = engine::FileUtils::get();
    const std::string kept = files->getWritablePath();
    files->setWritablePath(dir_.file("player"));
    std::string song = dir_.file("player/501.mp3");
    std::string shipped = dir_.file("sfx/missing.ogg");
    EXPECT_FALSE(mixer_->openSound(song, SoundMode::Streamed));
    EXPECT_TRUE(MissingResources::list().empty());
    expectMissing_ = true;
    EXPECT_FALSE(mixer_->openSound(shipped, SoundMode::Streamed));
    files->setWritablePath(kept);
    std::vector<MissingResource> expected = {{ResourceKind::Sound, shipped}};
    EXPECT_EQ(MissingResources::list(), expected);
}

}  // namespace
}  // namespace audiotest
