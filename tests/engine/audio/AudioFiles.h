#pragma once
// Test sounds written at test time: two sine tones (a different one on each
// side of a stereo file), in the formats the mixer reads.

#include <cstdint>
#include <string>
#include <vector>

namespace audiotest {

enum class FileFormat { Wav, Ogg, Mp3 };

// Interleaved samples of the test tone: left 0.5 x sin at 441 Hz, right
// 0.25 x sin at 660 Hz (mono files carry the left one).
std::vector<float> tone(int rate, int channels, int64_t frames);

// Writes the samples; WAV keeps floats exactly. False when the file library
// cannot write the format.
bool writeSound(const std::string& path, FileFormat format, int rate, int channels,
                const std::vector<float>& samples);

// The largest absolute sample of one channel.
float peakOf(const std::vector<float>& samples, int channels, int channel);

// The largest change of interleaved stereo's left side from one frame to the
// next, starting from `before`: how far the mix jumps where it should fade.
float largestStep(const std::vector<float>& stereo, float before);

}  // namespace audiotest
