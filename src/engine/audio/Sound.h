#pragma once
// A sound opened by the mixer: either decoded whole into memory (effects,
// songs the player keeps in memory) or streamed, decoded a little ahead of
// playback on the main thread. A streamed sound plays on one channel at a
// time; playing it again restarts it. Sounds are immutable once open, which is
// what lets the device callback read them without a lock.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundDecoder.h"
#include "engine/audio/StreamRing.h"
#include "engine/base/Object.h"

namespace engine {

enum class SoundMode { InMemory, Streamed };

class Sound : public Object {
  public:
    const std::string& getPath() const { return path_; }
    SoundMode getMode() const { return mode_; }
    // 1 for a mono file, 2 for stereo (and for files with more channels, of
    // which the first two play).
    int getChannels() const { return channels_; }
    // Frames at the mixer rate: exact in memory; for a stream the file's own
    // statement until its end has been decoded once.
    int64_t getLengthFrames() const;
    // In-memory samples, interleaved; empty for a stream.
    const std::vector<float>& getSamples() const { return samples_; }

  private:
    friend class AudioMixer;
    friend class Voice;

    // The streaming half, shared by the main thread (decoder, ring producer)
    // and the device callback (ring consumer).
    struct Stream {
        SoundDecoder decoder;  // main thread only
        StreamRing ring;
        // Exact length once known, -1 before; written under the mixer's lock.
        int64_t length = -1;
        // The decoder has delivered the last frame and, not looping, stopped.
        bool drained = false;  // main thread only
        int voice = -1;        // the voice playing it, -1 when none
    };

    std::string path_;
    SoundMode mode_ = SoundMode::InMemory;
    int channels_ = 0;
    std::vector<float> samples_;
    int64_t frames_ = 0;
    Stream stream_;
};

}  // namespace engine
