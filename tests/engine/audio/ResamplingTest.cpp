// Songs come at 44.1 kHz and are mixed at 24 kHz, where nothing above 12 kHz
// can be played: such treble must be filtered out, not folded back below
// 12 kHz as a tone the song never had, while what can be played keeps its level.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AudioFiles.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundDecoder.h"
#include "support/TempDir.h"

namespace audiotest {
namespace {

constexpr int kFileRate = 44100;
constexpr float kAmplitude = 0.5f;

// The level of a sine of `hz` in a file at 44.1 kHz once read at the mixer's
// low rate, in decibels of what went in (the first and last tenth left out).
double levelAfterResampling(const testsupport::TempDir& dir, double hz) {
    std::vector<float> samples(kFileRate);
    for (int i = 0; i < kFileRate; ++i)
        samples[i] = kAmplitude * static_cast<float>(std::sin(2 * M_PI * hz * i / kFileRate));
    const std::string path = dir.file("sine" + std::to_string(static_cast<int>(hz)) + ".wav");
    EXPECT_TRUE(writeSound(path, FileFormat::Wav, kFileRate, 1, samples));
    engine::SoundDecoder decoder;
    EXPECT_TRUE(decoder.open(path, engine::kMixRateLow));
    std::vector<float> out(engine::kMixRateLow + 64);
    out.resize(static_cast<std::size_t>(decoder.read(out.data(), static_cast<int64_t>(out.size()))));
    EXPECT_EQ(static_cast<int64_t>(out.size()), engine::kMixRateLow) << "one second either way";
    double sum = 0;
    const std::size_t from = out.size() / 10, to = out.size() - from;
    for (std::size_t i = from; i < to; ++i) sum += double(out[i]) * out[i];
    const double rms = std::sqrt(sum / static_cast<double>(to - from));
    return 20 * std::log10(std::max(rms, 1e-12) / (kAmplitude / std::sqrt(2.0)));
}

TEST(ResamplingTest, TrebleThatCannotBePlayedIsFilteredNotFolded) {
    testsupport::TempDir dir;
    const double folded = levelAfterResampling(dir, 15000);  // would fold to 9 kHz
    const double kept = levelAfterResampling(dir, 1000);
    RecordProperty("folded_15khz_db", std::to_string(folded));
    RecordProperty("kept_1khz_db", std::to_string(kept));
    EXPECT_LT(folded, -60) << "15 kHz folded to 9 kHz at " << folded << " dB";
    EXPECT_NEAR(kept, 0, 0.1) << "1 kHz at " << kept << " dB";
}

}  // namespace
}  // namespace audiotest
