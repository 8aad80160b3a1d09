/*
 * Points the process-wide audio settings at a temporary folder and a mixer that moves only when a
 * test pulls frames, then restores them after each test. Tests write sound files whose samples are
 * known in advance, play them through an engine, and read the mix back as floats. Every frame
 * pulled advances whatever is playing, so the order and size of the reads are part of each test.
 * The read helpers go through audio_, which a derived fixture must fill first.
 */
#include "AudioEngineFixture.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/base/MissingResources.h"
#include "platform/files/FileOperation.h"

namespace audiotest {

namespace {

// The square wave's half period: a 1 kHz tone, which lossy formats keep.
constexpr int64_t kHalfPeriodFrames = kFramesPerMs / 2;

int formatCode(FileKind kind) {
    switch (kind) {
        case FileKind::Wav:
            return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        case FileKind::Ogg:
            return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        case FileKind::Mp3:
            return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    }
    // Reached only for a value outside the enum; libsndfile refuses a format of 0, so writeSamples
    // then fails its assertion on the open.
    return 0;
}

}  // namespace

// Derived fixtures call this before makeEngine, so that an engine finds the manual output, the
// zero fade and the game variables already in place.
void AudioEngineFixture::SetUp() {
    platform::FileOperation::setResourcePath(dir_.path().string());
    platform::FMODAudioEngine::setMixerOutput(engine::AudioOutput::Manual);
    // The ramps tell their position by their samples, which a fade would scale.
    platform::FMODAudioEngine::setMixerFade(0);
    platform::installGameVariables(&variables_);
    engine::MissingResources::clear();
}

// Engines go first, the one in audio_ and then the shared one, and the release pool is drained
// after them. The variables are uninstalled here because variables_ dies with the fixture, and the
// static settings would otherwise carry over into the next test.
void AudioEngineFixture::TearDown() {
    audio_ = nullptr;
    platform::FMODAudioEngine::purgeSharedEngine();
    engine::ReleasePool::get().drain();
    platform::installGameVariables(nullptr);
    platform::FMODAudioEngine::setMixerOutput(engine::AudioOutput::Device);
    platform::FMODAudioEngine::setMixerFade(engine::Voice::kFadeSeconds);
    platform::FileOperation::setResourcePath("");
    // A test that opens a missing file on purpose sets expectMissing_; in other tests a missing
    // file is a failure. The list is cleared either way, so the next test starts empty.
    if (!expectMissing_) {
        EXPECT_TRUE(engine::MissingResources::list().empty());
    }
    engine::MissingResources::clear();
}

engine::Ref<platform::FMODAudioEngine> AudioEngineFixture::makeEngine() {
    engine::Ref<platform::FMODAudioEngine> audio = engine::create<platform::FMODAudioEngine>();
    audio->setupAudioEngine();
    return audio;
}

// Samples are interleaved, so 48000 floats in two channels make 24000 frames, and a trailing
// partial frame is dropped by the division. A failed open returns from this function only; the
// calling test runs on without its file.
void AudioEngineFixture::writeSamples(const std::string& name, const std::vector<float>& samples,
                                      int channels, FileKind kind) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = channels;
    info.format = formatCode(kind);
    SNDFILE* file = sf_open(dir_.file(name).c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
    EXPECT_EQ(sf_writef_float(file, samples.data(), frames), frames);
    EXPECT_EQ(sf_close(file), 0);
}

void AudioEngineFixture::writeRamp(const std::string& name, int64_t frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames * 2));
    for (int64_t f = 0; f < frames; ++f) {
        float value = static_cast<float>(f) / static_cast<float>(frames);
        samples[2 * f] = samples[2 * f + 1] = value;
    }
    writeSamples(name, samples, 2);
}

void AudioEngineFixture::writeBlocks(const std::string& name, const std::vector<float>& amps,
                                     int64_t framesPerBlock, int channels, FileKind kind) {
    std::vector<float> samples;
    for (float amp : amps) {
        for (int64_t f = 0; f < framesPerBlock; ++f) {
            // With 24 frames per ms the half period is 12: frames 0 to 11 hold amp, 12 to 23 hold
            // -amp. f restarts with each block, so each block opens on its positive half.
            float value = ((f / kHalfPeriodFrames) % 2 == 0) ? amp : -amp;
            for (int c = 0; c < channels; ++c) samples.push_back(value);
        }
    }
    writeSamples(name, samples, channels, kind);
}

std::vector<float> AudioEngineFixture::render(int64_t frames) {
    std::vector<float> out(static_cast<std::size_t>(frames * 2));
    audio_->getMixer()->renderFrames(out.data(), static_cast<int>(frames));
    return out;
}

float AudioEngineFixture::renderPeak(int64_t frames) {
    float peak = 0;
    for (float s : render(frames)) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Uses up the frame it reads, so a second call gives the next number. It works only while the ramp
// plays alone at full volume: frame 2880 of 96000 reads as 0.03, and 0.03 x 96000 rounds back to
// 2880. The rounding absorbs the float error of the division.
int64_t AudioEngineFixture::nextRampFrame(int64_t rampFrames) {
    std::vector<float> out = render(1);
    EXPECT_EQ(out[0], out[1]);
    return std::llround(static_cast<double>(out[0]) * static_cast<double>(rampFrames));
}

}  // namespace audiotest
