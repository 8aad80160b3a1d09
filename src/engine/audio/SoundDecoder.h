#pragma once
// Reads a sound file (WAV, Ogg/Vorbis, MP3: whatever the file library knows)
// as float frames at the mixer's rate. Files with more than two channels give
// their first two. A file at the mixer's rate is read as it is. Any other is
// resampled by a band-limited (windowed sinc) converter, so that treble the
// mixer's rate cannot carry is filtered out instead of folding back as tones
// the song never had. Output frame n stands for source time n * fileRate /
// mixRate; the converter keeps its phase across reads, so the result does
// not depend on how the reads are split, and a seek restarts it on a frame
// where the two rates line up, early enough that it lands on the samples a
// straight read gives there. The length is always lengthFor(source frames).

#include <cstdint>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;
typedef struct SRC_STATE_tag SRC_STATE;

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
    bool resampling() const { return converter_ != nullptr; }
    // Makes source frame `last` readable, or notes the end of the file.
    void loadThrough(int64_t last);
    int64_t lengthFor(int64_t sourceFrames) const;
    // Moves source frames from `first` on to the front of source_ and fills
    // the rest of the block from the file; false when the block was full.
    bool refillFrom(int64_t first);
    // The next block for the converter, keeping what it has not taken yet.
    void loadNextBlock();
    int64_t readResampled(float* out, int64_t frames);
    // Source frames between two frames where the rates line up.
    int64_t alignedPeriod() const;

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

    SRC_STATE* converter_ = nullptr;  // null when the file is at the mixer's rate
    int64_t sourceTaken_ = 0;         // frames of source_ the converter has taken
    int64_t skipFrames_ = 0;          // output frames after a seek that precede its target
    std::vector<float> skipped_;      // where they are written and dropped
};

}  // namespace engine
