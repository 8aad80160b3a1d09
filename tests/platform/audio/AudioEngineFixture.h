#pragma once
// An audio engine over a hand-pulled mixer, with sound files written into a
// temporary resource folder: ramps whose samples tell their own position,
// and blocks of known peak level.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/audio/GameVariables.h"
#include "support/TempDir.h"

namespace audiotest {

// The mixer rate the tests use; files are written at it so no resampling blurs a sample.
inline constexpr int kRate = engine::kMixRateLow;
inline constexpr int kFramesPerMs = kRate / 1000;

enum class FileKind { Wav, Ogg, Mp3 };

class FakeGameVariables : public platform::GameVariables {
  public:
    bool getGameVariable(const char* key) const override { return on.count(key) != 0; }
    std::set<std::string> on;
};

class AudioEngineFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A set-up engine of its own (not the shared one).
    engine::Ref<platform::FMODAudioEngine> makeEngine();

    // Stereo samples; both sides of frame f hold f / frames.
    void writeRamp(const std::string& name, int64_t frames);
    // A square wave of amplitude amps[i] through block i, on both sides (or
    // the left only, for a mono file).
    void writeBlocks(const std::string& name, const std::vector<float>& amps, int64_t framesPerBlock,
                     int channels = 2, FileKind kind = FileKind::Wav);
    void writeSamples(const std::string& name, const std::vector<float>& samples, int channels,
                      FileKind kind = FileKind::Wav);

    std::vector<float> render(int64_t frames);
    // The largest absolute sample of what the next `frames` frames mix to.
    float renderPeak(int64_t frames);
    // The value of the next frame of a ramp, turned back into its frame number.
    int64_t nextRampFrame(int64_t rampFrames);

    testsupport::TempDir dir_;
    FakeGameVariables variables_;
    engine::Ref<platform::FMODAudioEngine> audio_;
    bool expectMissing_ = false;
};

}  // namespace audiotest
