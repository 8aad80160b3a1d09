#include "engine/audio/SoundDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Source frames held at once. Enough for any ratio between a file's rate and
// the mixer's, since one output frame never needs more than two of them plus
// the next frame's start.
constexpr int64_t kSourceBlockFrames = 4096;
constexpr int kMaxOutputChannels = 2;
// A file rate this far above the mixer's would need more than one block per
// output frame; no real file comes close.
constexpr int64_t kMaxRateRatio = 64;

}  // namespace

SoundDecoder::~SoundDecoder() {
    close();
}

void SoundDecoder::close() {
    if (file_) sf_close(file_);
    file_ = nullptr;
    sourceEnded_ = true;
}

bool SoundDecoder::open(const std::string& path, int mixRate) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return false;
    bool usable = info.channels >= 1 && info.frames >= 1 && mixRate >= 1 && info.samplerate >= 1 &&
                  info.samplerate <= kMaxRateRatio * mixRate;
    if (!usable) {
        sf_close(file);
        return false;
    }
    file_ = file;
    fileChannels_ = info.channels;
    channels_ = std::min(info.channels, kMaxOutputChannels);
    fileRate_ = info.samplerate;
    mixRate_ = mixRate;
    fileFrames_ = info.frames;
    source_.assign(static_cast<std::size_t>(kSourceBlockFrames * channels_), 0.0f);
    raw_.assign(static_cast<std::size_t>(kSourceBlockFrames * fileChannels_), 0.0f);
    return true;
}

int64_t SoundDecoder::lengthFor(int64_t sourceFrames) const {
    // Output frame n exists while n * fileRate / mixRate < sourceFrames.
    return (sourceFrames * mixRate_ + fileRate_ - 1) / fileRate_;
}

int64_t SoundDecoder::declaredLength() const {
    return lengthFor(fileFrames_);
}

int64_t SoundDecoder::exactLength() const {
    return sourceTotal_ < 0 ? -1 : lengthFor(sourceTotal_);
}

void SoundDecoder::loadThrough(int64_t last) {
    while (!sourceEnded_ && last >= sourceStart_ + sourceCount_) {
        // Keep the frames from `keep` on (what the current output frame still
        // reads) and fill the rest of the block from the file.
        int64_t keep =
            std::clamp(outIndex_ * fileRate_ / mixRate_, sourceStart_, sourceStart_ + sourceCount_);
        int64_t kept = sourceStart_ + sourceCount_ - keep;
        if (kept > 0 && keep > sourceStart_) {
            std::memmove(source_.data(), source_.data() + (keep - sourceStart_) * channels_,
                         static_cast<std::size_t>(kept * channels_) * sizeof(float));
        }
        sourceStart_ = keep;
        sourceCount_ = kept;
        int64_t want = kSourceBlockFrames - kept;
        if (want <= 0) return;
        sf_count_t got = std::max<sf_count_t>(sf_readf_float(file_, raw_.data(), want), 0);
        float* dst = source_.data() + kept * channels_;
        for (sf_count_t f = 0; f < got; ++f) {
            for (int c = 0; c < channels_; ++c) dst[f * channels_ + c] = raw_[f * fileChannels_ + c];
        }
        sourceCount_ += got;
        if (got < want) {
            sourceEnded_ = true;
            sourceTotal_ = sourceStart_ + sourceCount_;
        }
    }
}

int64_t SoundDecoder::read(float* out, int64_t frames) {
    int64_t written = 0;
    while (written < frames) {
        int64_t q = outIndex_ * fileRate_;
        int64_t base = q / mixRate_;
        int64_t rem = q % mixRate_;
        // Also reach the next output frame's first source frame, so that the
        // end of the file is noticed as soon as the last frame is produced.
        int64_t nextBase = (outIndex_ + 1) * fileRate_ / mixRate_;
        loadThrough(std::max(base + 1, nextBase));
        int64_t end = sourceStart_ + sourceCount_;
        if (base >= end) break;
        const float* a = source_.data() + (base - sourceStart_) * channels_;
        const float* b = base + 1 < end ? a + channels_ : a;
        float frac = static_cast<float>(rem) / static_cast<float>(mixRate_);
        for (int c = 0; c < channels_; ++c) {
            out[written * channels_ + c] = rem == 0 ? a[c] : a[c] + (b[c] - a[c]) * frac;
        }
        ++outIndex_;
        ++written;
    }
    return written;
}

bool SoundDecoder::seek(int64_t frame) {
    if (!file_ || frame < 0) return false;
    int64_t length = exactLength();
    if (length >= 0 && frame > length) return false;
    int64_t base = frame * fileRate_ / mixRate_;
    if (sf_seek(file_, base, SEEK_SET) < 0) return false;
    outIndex_ = frame;
    sourceStart_ = base;
    sourceCount_ = 0;
    sourceEnded_ = false;
    return true;
}

}  // namespace engine
