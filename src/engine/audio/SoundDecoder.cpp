#include "engine/audio/SoundDecoder.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <numeric>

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
// Source frames decoded and dropped before a seek target: a few MP3 frames of
// 1152 and Vorbis blocks of up to 2048, with room to spare; also far more
// than the converter's filter reaches, so it has settled by the target.
constexpr int64_t kSeekPrerollFrames = 8192;
// The converter's quality: its stop band lies over 100 dB down, which is
// already below anything audible, at a fraction of the better ones' cost.
constexpr int kConverterType = SRC_SINC_FASTEST;

// An Ogg page: "OggS", version, flags, granule position (8 bytes, little
// endian) at byte 6, serial, sequence, checksum, then the segment count at
// byte 26 and that many segment lengths.
constexpr std::size_t kOggHeaderBytes = 27;
constexpr std::size_t kOggGranuleAt = 6;
constexpr std::size_t kOggSegmentsAt = 26;
// Two pages at most: the largest page is 27 + 255 + 255 x 255 bytes.
constexpr std::streamoff kOggTailBytes = 2 * (27 + 255 + 255 * 255);

// The first source frame of an Ogg file's last page (the granule position of
// the page before it), or -1 when the tail does not read as two pages.
int64_t oggLastPageStart(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return -1;
    std::streamoff size = in.tellg();
    std::streamoff from = std::max<std::streamoff>(size - kOggTailBytes, 0);
    std::vector<unsigned char> tail(static_cast<std::size_t>(size - from));
    in.seekg(from);
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) return -1;
    auto pageEnd = [&](std::size_t at) -> std::size_t {
        if (at + kOggHeaderBytes > tail.size() || std::memcmp(&tail[at], "OggS", 4) != 0) return 0;
        std::size_t segments = tail[at + kOggSegmentsAt];
        std::size_t end = at + kOggHeaderBytes + segments;
        if (end > tail.size()) return 0;
        for (std::size_t i = 0; i < segments; ++i) end += tail[at + kOggHeaderBytes + i];
        return end;
    };
    // Walk back from the end: the last page ends the file, the one before it
    // ends where the last one begins.
    std::size_t last = tail.size();
    for (std::size_t at = tail.size(); at-- > 0;) {
        if (pageEnd(at) != tail.size()) continue;
        last = at;
        break;
    }
    for (std::size_t at = last; last != tail.size() && at-- > 0;) {
        if (pageEnd(at) != last) continue;
        int64_t granule = 0;
        for (int b = 7; b >= 0; --b)
            granule = (granule << 8) | tail[at + kOggGranuleAt + static_cast<std::size_t>(b)];
        return granule;
    }
    return -1;
}

}  // namespace

SoundDecoder::~SoundDecoder() {
    close();
}

void SoundDecoder::close() {
    if (file_) sf_close(file_);
    file_ = nullptr;
    if (converter_) src_delete(converter_);
    converter_ = nullptr;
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
    path_ = path;
    fileChannels_ = info.channels;
    channels_ = std::min(info.channels, kMaxOutputChannels);
    fileRate_ = info.samplerate;
    mixRate_ = mixRate;
    fileFrames_ = info.frames;
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) oggLastPage_ = oggLastPageStart(path);
    source_.assign(static_cast<std::size_t>(kSourceBlockFrames * channels_), 0.0f);
    raw_.assign(static_cast<std::size_t>(kSourceBlockFrames * fileChannels_), 0.0f);
    if (fileRate_ != mixRate_) {
        int error = 0;
        converter_ = src_new(kConverterType, channels_, &error);
        if (!converter_) {
            close();
            return false;
        }
        skipped_.assign(static_cast<std::size_t>(kSourceBlockFrames * channels_), 0.0f);
    }
    return true;
}

int64_t SoundDecoder::alignedPeriod() const {
    return fileRate_ / std::gcd(fileRate_, mixRate_);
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

bool SoundDecoder::refillFrom(int64_t first) {
    int64_t kept = sourceStart_ + sourceCount_ - first;
    if (kept > 0 && first > sourceStart_) {
        std::memmove(source_.data(), source_.data() + (first - sourceStart_) * channels_,
                     static_cast<std::size_t>(kept * channels_) * sizeof(float));
    }
    sourceStart_ = first;
    sourceCount_ = kept;
    int64_t want = kSourceBlockFrames - kept;
    if (want <= 0) return false;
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
    return true;
}

void SoundDecoder::loadThrough(int64_t last) {
    while (!sourceEnded_ && last >= sourceStart_ + sourceCount_) {
        // Keep the frames from `keep` on (what the current output frame still
        // reads) and fill the rest of the block from the file.
        int64_t keep =
            std::clamp(outIndex_ * fileRate_ / mixRate_, sourceStart_, sourceStart_ + sourceCount_);
        if (!refillFrom(keep)) return;
    }
}

void SoundDecoder::loadNextBlock() {
    refillFrom(sourceStart_ + sourceTaken_);
    sourceTaken_ = 0;
}

int64_t SoundDecoder::readResampled(float* out, int64_t frames) {
    int64_t written = 0;
    while (written < frames) {
        const int64_t length = exactLength();
        if (length >= 0 && outIndex_ >= length) break;
        if (sourceTaken_ == sourceCount_ && !sourceEnded_) loadNextBlock();
        // Frames before a seek's target are made (the converter needs them
        // to settle) and dropped.
        const bool skipping = skipFrames_ > 0;
        float* dst = skipping ? skipped_.data() : out + written * channels_;
        int64_t room = skipping ? std::min<int64_t>(skipFrames_, kSourceBlockFrames) : frames - written;
        if (!skipping && length >= 0) room = std::min(room, length - outIndex_);
        SRC_DATA data{};
        data.data_in = source_.data() + sourceTaken_ * channels_;
        data.input_frames = static_cast<long>(sourceCount_ - sourceTaken_);
        data.data_out = dst;
        data.output_frames = static_cast<long>(room);
        data.end_of_input = sourceEnded_ ? 1 : 0;
        data.src_ratio = static_cast<double>(mixRate_) / fileRate_;
        const bool failed = src_process(converter_, &data) != 0;
        sourceTaken_ += data.input_frames_used;
        const int64_t made = data.output_frames_gen;
        if (skipping) {
            skipFrames_ -= made;
        } else {
            written += made;
            outIndex_ += made;
        }
        if (failed || (made == 0 && data.input_frames_used == 0 && sourceEnded_)) {
            // The converter has given all it holds; the last few frames of
            // the stated length (or a failed one's rest) are silence.
            if (length < 0) break;
            skipFrames_ = 0;
            int64_t pad = std::min(frames - written, length - outIndex_);
            std::fill(out + written * channels_, out + (written + pad) * channels_, 0.0f);
            written += pad;
            outIndex_ += pad;
            break;
        }
    }
    return written;
}

int64_t SoundDecoder::read(float* out, int64_t frames) {
    if (resampling()) return readResampled(out, frames);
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
    int64_t length = exactLength() >= 0 ? exactLength() : declaredLength();
    if (frame >= length) return false;
    // Compressed formats do not land exactly: the first frames after a jump
    // lack the decoder history they depend on, and a jump made from deep in
    // the file (or a rewind of an MP3) can land off its mark. So the file is
    // opened afresh, entered a little before the target, and decoded the
    // rest of the way; loadThrough drops the frames before the target.
    int64_t base = frame * fileRate_ / mixRate_;
    int64_t start = std::max<int64_t>(base - kSeekPrerollFrames, 0);
    // The file library misplaces jumps into an Ogg file's last page; enter
    // before it and decode through.
    if (oggLastPage_ >= 0 && start >= oggLastPage_)
        start = std::max<int64_t>(oggLastPage_ - kSeekPrerollFrames, 0);
    // The converter restarts on a source frame that is also an output frame.
    if (resampling()) start = start / alignedPeriod() * alignedPeriod();
    SF_INFO info{};
    SNDFILE* fresh = sf_open(path_.c_str(), SFM_READ, &info);
    if (!fresh || info.channels != fileChannels_ || info.samplerate != fileRate_ ||
        (start > 0 && sf_seek(fresh, start, SEEK_SET) != start)) {
        if (fresh) sf_close(fresh);
        return false;  // the open file is untouched
    }
    sf_close(file_);
    file_ = fresh;
    outIndex_ = frame;
    sourceStart_ = start;
    sourceCount_ = 0;
    sourceEnded_ = false;
    if (resampling()) {
        src_reset(converter_);
        sourceTaken_ = 0;
        skipFrames_ = frame - start * mixRate_ / fileRate_;
    }
    return true;
}

}  // namespace engine
