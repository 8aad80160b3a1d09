/*
 * Encodes a stereo float buffer to disk through libsndfile and decodes a file back into one. The
 * ending of the path picks the container and compression on writing, and the samples then go to
 * the encoder as interleaved blocks. Writing reports failure as text, while reading reports it as
 * an empty optional.
 */
#include "AudioFile.h"

#include <sndfile.h>

#include <vector>

namespace zv::music {
namespace {

constexpr double kMp3Compression = 0.35;     // about 190 kbit/s
constexpr double kVorbisCompression = 0.45;  // about 128 kbit/s
// Counted in frames, not floats: one full stereo block holds 131072 values.
constexpr sf_count_t kChunk = 65536;

// The length test comes first because the subtraction would wrap around for a string shorter than
// the tail. Case matters, so "a.MP3" matches nothing.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string AudioFile::write(const std::string& path, const StereoBuffer& b, int sampleRate) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    double compression = 0.0;
    if (endsWith(path, ".mp3")) {
        info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        compression = kMp3Compression;
    } else if (endsWith(path, ".ogg")) {
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        compression = kVorbisCompression;
    } else if (endsWith(path, ".wav")) {
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    } else {
        return "unknown audio format: " + path;
    }
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return "cannot write " + path + ": " + sf_strerror(nullptr);
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
        // Variable rate is what makes the encoder write the header that records its delay and padding.
        int mode = SF_BITRATE_MODE_VARIABLE;
        // The encoder settings have to be in place before the first frame is written.
        sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    }
    // WAV leaves the level at zero and skips this.
    if (compression > 0.0) sf_command(file, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    std::vector<float> interleaved;
    for (size_t start = 0; start < b.size(); start += kChunk) {
        // The last block shrinks to what is left: 100000 frames go out as 65536 and 34464.
        size_t n = std::min<size_t>(kChunk, b.size() - start);
        interleaved.resize(n * 2);
        for (size_t i = 0; i < n; ++i) {
            interleaved[2 * i] = b.left[start + i];
            interleaved[2 * i + 1] = b.right[start + i];
        }
        if (sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(n)) !=
            static_cast<sf_count_t>(n)) {
            // The message is fetched before closing, because the handle is gone afterwards.
            std::string error = sf_strerror(file);
            sf_close(file);
            return "cannot write " + path + ": " + error;
        }
    }
    // Closing flushes what the encoder still holds, so the file is complete only if this succeeds.
    if (sf_close(file) != 0) return "cannot finish " + path;
    return "";
}

std::optional<DecodedAudio> AudioFile::read(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return std::nullopt;
    DecodedAudio out;
    out.sampleRate = info.samplerate;
    out.channels = info.channels;
    std::vector<float> chunk(static_cast<size_t>(kChunk * info.channels));
    sf_count_t got = 0;
    while ((got = sf_readf_float(file, chunk.data(), kChunk)) > 0) {
        for (sf_count_t i = 0; i < got; ++i) {
            float l = chunk[static_cast<size_t>(i * info.channels)];
            // Channels past the second are dropped.
            float r = info.channels > 1 ? chunk[static_cast<size_t>(i * info.channels + 1)] : l;
            out.samples.left.push_back(l);
            out.samples.right.push_back(r);
        }
    }
    sf_close(file);
    return out;
}

}  // namespace zv::music
