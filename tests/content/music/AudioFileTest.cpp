// Written audio reads back sample for sample in time: a song's beats stay on the grid only
// when the decoder is told the encoder's delay and padding.

#include <gtest/gtest.h>

#include <cmath>

#include "AudioFile.h"
#include "support/TempDir.h"

namespace {

using zv::music::AudioFile;
using zv::music::StereoBuffer;

TEST(AudioFile, KeepsLengthAndTimingThroughEachFormat) {
    testsupport::TempDir dir;
    constexpr size_t kFrames = 44100;
    constexpr size_t kClick = 22050;
    StereoBuffer b;
    b.resize(kFrames);
    for (size_t i = kClick; i < kClick + 64; ++i) b.left[i] = 0.8f;
    for (size_t i = 0; i < kFrames; ++i) b.right[i] = 0.3f * std::sin(static_cast<float>(i) * 0.03f);
    for (const char* name : {"t.mp3", "t.ogg", "t.wav"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(AudioFile::write(dir.file(name), b, 44100), "");
        auto read = AudioFile::read(dir.file(name));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->channels, 2);
        EXPECT_EQ(read->sampleRate, 44100);
        EXPECT_EQ(read->samples.size(), kFrames);
        size_t first = 0;
        while (first < read->samples.size() && std::fabs(read->samples.left[first]) < 0.4f) ++first;
        EXPECT_NEAR(static_cast<double>(first), static_cast<double>(kClick), 3.0);
    }
}

TEST(AudioFile, RefusesUnknownFormatsAndMissingFiles) {
    testsupport::TempDir dir;
    StereoBuffer b;
    b.resize(10);
    EXPECT_NE(AudioFile::write(dir.file("t.xyz"), b, 44100), "");
    EXPECT_FALSE(AudioFile::read(dir.file("missing.mp3")));
}

}  // namespace
