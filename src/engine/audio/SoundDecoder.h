#pragma once
// Reads a sound file (WAV, Ogg/Vorbis, MP3: whatever the file library knows)
// as float frames at the mixer's rate. Files with more than two channels give
// their first two. Resampling is linear interpolation on exact integer
// positions: output frame n reads source position n * fileRate / mixRate, so
// the result does not depend on how the reads are split, and a seek lands on
// the same samples a straight read would give.

#include <cstdint>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace engine {

class SoundDecoder {
  public:
    SoundDecoder() = default;
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;
    ~SoundDecoder();

    // False when the file is missing, undecodable or holds no frames.
    bool open(const std::string& path, int mixRate);
    // Lets go of the file; the decoder reads nothing more.
    void close();

    // Channels of the output frames: 1 for a mono file, 2 otherwise.
    int channels() const { return channels_; }
    int fileRate() const { return fileRate_; }
    // The length at the mixer rate as the file's header states it; some
    // formats only estimate it, so `exactLength` is the one to trust.
    int64_t declaredLength() const;
    // The exact length at the mixer rate, known once the end of the file has
    // been read; -1 before that.
    int64_t exactLength() const;
    // The output frame the next `read` produces.
    int64_t position() const { return outIndex_; }

    // Writes up to `frames` interleaved frames; fewer only at the end of the
    // file. Once it returns, `exactLength` is known if the last frame went out.
    int64_t read(float* out, int64_t frames);
    // Moves to an output frame before the end (the exact one when known,
    // else the declared one); false, with nothing changed, otherwise.
    bool seek(int64_t frame);

  private:
    // Makes source frame `last` readable, or notes the end of the file.
    void loadThrough(int64_t last);
    int64_t lengthFor(int64_t sourceFrames) const;

    SNDFILE* file_ = nullptr;
    std::string path_;
    int fileChannels_ = 0;
    int channels_ = 0;
    int fileRate_ = 0;
    int mixRate_ = 0;
    int64_t fileFrames_ = 0;
    int64_t oggLastPage_ = -1;  // first frame of an Ogg file's last page

    int64_t outIndex_ = 0;
    // Decoded source frames [sourceStart_, sourceStart_ + sourceCount_).
    std::vector<float> source_;
    std::vector<float> raw_;  // one read with every channel of the file
    int64_t sourceStart_ = 0;
    int64_t sourceCount_ = 0;
    bool sourceEnded_ = false;  // this pass through the file reached its end
    int64_t sourceTotal_ = -1;  // frames in the file, once its end was read
};

}  // namespace engine
