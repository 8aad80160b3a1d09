/*
 * Makes and measures test sounds: tone() computes interleaved samples, writeSound() stores such
 * samples through libsndfile, and two functions measure the peak or the largest jump in a buffer.
 * A frame holds one sample for each channel, so buffer sizes are frames times channels.
 */
#include "AudioFiles.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace audiotest {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kLeftHz = 441.0, kRightHz = 660.0;
constexpr float kLeftAmp = 0.5f, kRightAmp = 0.25f;

int formatCode(FileFormat format) {
    switch (format) {
        case FileFormat::Wav:
            return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        case FileFormat::Ogg:
            return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        case FileFormat::Mp3:
            return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    }
    return 0;
}

}  // namespace

std::vector<float> tone(int rate, int channels, int64_t frames) {
    std::vector<float> out(static_cast<std::size_t>(frames * channels));
    for (int64_t f = 0; f < frames; ++f) {
        // Time comes from the frame number, not from a running sum, so rounding does not pile up.
        // At 44100 Hz the left tone repeats every 100 frames.
        double t = static_cast<double>(f) / rate;
        out[f * channels] = kLeftAmp * static_cast<float>(std::sin(kTwoPi * kLeftHz * t));
        if (channels > 1)
            out[f * channels + 1] = kRightAmp * static_cast<float>(std::sin(kTwoPi * kRightHz * t));
    }
    return out;
}

bool writeSound(const std::string& path, FileFormat format, int rate, int channels,
                const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = formatCode(format);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    // The division drops samples that do not fill a last whole frame.
    sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
    bool ok = sf_writef_float(file, samples.data(), frames) == frames;
    // Closing comes before the look at ok, so a short write does not leave the file open.
    return sf_close(file) == 0 && ok;
}

float peakOf(const std::vector<float>& samples, int channels, int channel) {
    float peak = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size();
         i += static_cast<std::size_t>(channels)) {
        peak = std::max(peak, std::fabs(samples[i]));
    }
    return peak;
}

float largestStep(const std::vector<float>& stereo, float before) {
    // With before at 0 and left samples 0.5 and 0.4, the result is 0.5.
    float largest = 0;
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        largest = std::max(largest, std::fabs(stereo[i] - before));
        before = stereo[i];
    }
    return largest;
}

}  // namespace audiotest
