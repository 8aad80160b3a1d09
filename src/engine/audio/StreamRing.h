#pragma once
// A single-producer, single-consumer ring of interleaved float frames: the
// main thread decodes into it, the device callback mixes out of it, with no
// lock between them. `reset` is the one call that touches both ends; the mixer
// makes it only while it holds its lock, so no mix runs at the same time.

#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

class StreamRing {
  public:
    void allocate(int64_t frames, int channels);
    int64_t capacity() const { return capacity_; }
    int channels() const { return channels_; }

    // Producer side.
    int64_t freeFrames() const;
    // Copies in up to `frames` frames; returns how many fitted.
    int64_t push(const float* frames, int64_t count);

    // Consumer side.
    int64_t readyFrames() const;
    // The oldest ready frames that lie in one contiguous run; after
    // `consume` the next call gives the rest.
    struct Span {
        const float* data;
        int64_t frames;
    };
    Span readable() const;
    void consume(int64_t frames);

    void reset();

  private:
    std::vector<float> data_;
    int64_t capacity_ = 0;
    int channels_ = 0;
    // Both count frames ever pushed or consumed; their difference is the fill.
    std::atomic<int64_t> written_{0};
    std::atomic<int64_t> read_{0};
};

}  // namespace engine
