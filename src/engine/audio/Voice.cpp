#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Sound.h"

namespace engine {

int64_t Voice::length() const {
    return sound->getMode() == SoundMode::InMemory ? sound->frames_ : sound->stream_.length;
}

bool Voice::handleEnd() {
    int64_t len = length();
    if (len < 0 || position < len) return true;
    if (loop && len > 0) {
        position = 0;
        return true;
    }
    state = State::Finished;
    return false;
}

void Voice::mixRun(float* out, const float* src, int64_t frames) {
    float peakL = peak[0], peakR = peak[1];
    if (channels == 1) {
        for (int64_t f = 0; f < frames; ++f) {
            float s = src[f] * volume;
            out[2 * f] += s;
            out[2 * f + 1] += s;
            peakL = std::max(peakL, std::fabs(s));
        }
    } else {
        for (int64_t f = 0; f < frames; ++f) {
            float l = src[2 * f] * volume;
            float r = src[2 * f + 1] * volume;
            out[2 * f] += l;
            out[2 * f + 1] += r;
            peakL = std::max(peakL, std::fabs(l));
            peakR = std::max(peakR, std::fabs(r));
        }
    }
    peak[0] = peakL;
    peak[1] = peakR;
}

void Voice::mixInto(float* out, int64_t frames) {
    if (state != State::Playing || paused) return;
    int64_t done = 0;
    while (done < frames && handleEnd()) {
        int64_t len = length();
        int64_t n = frames - done;
        if (len >= 0) n = std::min(n, len - position);
        if (sound->getMode() == SoundMode::InMemory) {
            mixRun(out + 2 * done, sound->samples_.data() + position * channels, n);
        } else {
            StreamRing& ring = sound->stream_.ring;
            StreamRing::Span span = ring.readable();
            n = std::min(n, span.frames);
            if (n == 0) return;  // underrun: wait for the main thread to decode more
            mixRun(out + 2 * done, span.data, n);
            ring.consume(n);
        }
        position += n;
        done += n;
    }
    // Settle the end now, so that the notice is due as soon as the last frame
    // has been mixed and a looping position never reads as the length.
    if (state == State::Playing) handleEnd();
}

}  // namespace engine
