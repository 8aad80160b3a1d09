/*
 * Passes float frames from a decoding thread to a mixing one through two growing counters, whose
 * remainder by the capacity is the slot in the buffer. Outside `reset`, each side stores only its
 * own counter, with release and after it is done with the samples, so the other side's acquire
 * load finds them finished. `allocate` must come first, since the remainder needs a nonzero
 * capacity.
 */
#include "engine/audio/StreamRing.h"

#include <algorithm>
#include <cstring>

namespace engine {

void StreamRing::allocate(int64_t frames, int channels) {
    capacity_ = std::max<int64_t>(frames, 1);
    channels_ = channels;
    data_.assign(static_cast<std::size_t>(capacity_ * channels_), 0.0f);
    reset();
}

int64_t StreamRing::freeFrames() const {
    return capacity_ - (written_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire));
}

int64_t StreamRing::push(const float* frames, int64_t count) {
    int64_t w = written_.load(std::memory_order_relaxed);
    int64_t n = std::min(count, freeFrames());
    // With capacity 8, 6 frames written and 5 to copy, 2 go to slots 6 and 7 and the other 3 to
    // the front.
    int64_t at = w % capacity_;
    int64_t first = std::min(n, capacity_ - at);
    std::memcpy(data_.data() + at * channels_, frames,
                static_cast<std::size_t>(first * channels_) * sizeof(float));
    std::memcpy(data_.data(), frames + first * channels_,
                static_cast<std::size_t>((n - first) * channels_) * sizeof(float));
    written_.store(w + n, std::memory_order_release);
    return n;
}

int64_t StreamRing::readyFrames() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_relaxed);
}

StreamRing::Span StreamRing::readable() const {
    int64_t r = read_.load(std::memory_order_relaxed);
    int64_t at = r % capacity_;
    int64_t n = std::min(readyFrames(), capacity_ - at);
    return {data_.data() + at * channels_, n};
}

// More than `readyFrames` would make the fill negative.
void StreamRing::consume(int64_t frames) {
    read_.store(read_.load(std::memory_order_relaxed) + frames, std::memory_order_release);
}

void StreamRing::reset() {
    written_.store(0, std::memory_order_relaxed);
    read_.store(0, std::memory_order_relaxed);
}

}  // namespace engine
