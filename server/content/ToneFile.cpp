/*
 * Computes a faded mono sine wave in memory and has libsndfile encode it as an MP3 file.
 */
#include "content/ToneFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zvserver {

namespace {
constexpr int kSampleRate = 44100;
constexpr double kSeconds = 2.0;
constexpr double kLevel = 0.3;
constexpr double kFadeSeconds = 0.05;
}  // namespace

bool writeToneFile(const std::string& path, double frequency) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    const auto frames = static_cast<std::size_t>(kSampleRate * kSeconds);
    const auto fade = static_cast<std::size_t>(kSampleRate * kFadeSeconds);
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Rises from 0 to 1 over the first 2205 samples and falls back at the end, so the tone
        // starts and stops without a click. Sample 441 gets 441 / 2205 = 0.2.
        const double edge =
            static_cast<double>(std::min({i, frames - 1 - i, fade})) / static_cast<double>(fade);
        samples[i] = static_cast<float>(
            kLevel * edge *
            std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / kSampleRate));
    }
    const bool ok = sf_writef_float(file, samples.data(), static_cast<sf_count_t>(frames)) ==
                    static_cast<sf_count_t>(frames);
    // Closing comes first in the test so that the file is closed even after a short write.
    return sf_close(file) == 0 && ok;
}

}  // namespace zvserver
