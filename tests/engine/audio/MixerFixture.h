#pragma once
// A mixer pulled by hand (no card, no clock) over test files in a temporary
// folder, and the routines the mixer tests share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFiles.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/MissingResources.h"
#include "support/TempDir.h"

namespace audiotest {

using engine::AudioMixer;
using engine::AudioMixerConfig;
using engine::AudioOutput;
using engine::Channel;
using engine::Ref;
using engine::Sound;
using engine::SoundMode;

class MixerFixture : public ::testing::Test {
  protected:
    void TearDown() override;

    Ref<AudioMixer> makeMixer(AudioMixerConfig config = {});
    // Writes the test tone and returns the file's path.
    std::string writeTone(const std::string& name, FileFormat format, int rate, int channels, int64_t frames);
    // Pulls `frames` stereo frames from the mixer.
    static std::vector<float> render(AudioMixer& mixer, int64_t frames);
    // Renders the whole of a sound played alone, topping streams up with
    // `update` every `chunk` frames, until its channel ends.
    static std::vector<float> renderToEnd(AudioMixer& mixer, Sound* sound, int64_t chunk);
    // The left or right side of interleaved stereo.
    static std::vector<float> side(const std::vector<float>& stereo, int which);

    testsupport::TempDir dir_;
    // Set by a test that opens missing files on purpose.
    bool expectMissing_ = false;
};

}  // namespace audiotest
