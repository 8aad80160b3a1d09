#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Sound.h"

namespace engine {

int64_t Voice::length() const {
    return sound->getMode() == SoundMode::InMemory ? sound->frames_ : sound->stream_.length;
}

float Voice::fadeStepFor(int sampleRate, float seconds) {
    return 1.0f / std::max(1.0f, seconds * static_cast<float>(sampleRate));
}

bool Voice::handleEnd() {
    int64_t len = length();
    if (len < 0 || position < len) return true;
    if (loop && len > 0) {
        position = 0;
        return true;
    }
    // A stopped voice that runs out while fading ends silently, as stopped.
    state = state == State::Stopping ? State::Stopped : State::Finished;
    return false;
}

void Voice::mixRun(float* out, const float* src, int64_t frames) {
    float peakL = peak[0], peakR = peak[1];
    const float step = fadingOut() ? -fadeStep : fadeStep;
    for (int64_t f = 0; f < frames; ++f) {
        // At full fade this is the volume itself, so a steady voice mixes its
        // samples exactly as scaled.
        const float gain = volume * fade;
        float l, r;
        if (channels == 1) {
            l = r = src[f] * gain;
        } else {
            l = src[2 * f] * gain;
            r = src[2 * f + 1] * gain;
        }
        out[2 * f] += l;
        out[2 * f + 1] += r;
        peakL = std::max(peakL, std::fabs(l));
        if (channels != 1) peakR = std::max(peakR, std::fabs(r));
        if (fade != (step < 0 ? 0.0f : 1.0f)) fade = std::clamp(fade + step, 0.0f, 1.0f);
    }
    peak[0] = peakL;
    peak[1] = peakR;
}

int64_t Voice::framesToSilence() const {
    return fadesAtAll() ? static_cast<int64_t>(std::ceil(fade / fadeStep)) : 0;
}

void Voice::fadeOutInPlace(float* out, int64_t frames) {
    const int64_t needed = framesToSilence();
    int64_t n = std::min(frames, needed);
    int64_t len = length();
    if (len >= 0) n = std::min(n, len - position);
    if (sound->getMode() == SoundMode::InMemory) {
        if (n > 0) mixRun(out, sound->samples_.data() + position * channels, n);
    } else {
        StreamRing::Span span = sound->stream_.ring.readable();
        n = std::min(n, span.frames);
        if (n > 0) mixRun(out, span.data, n);  // read, not consumed
    }
    // Silent from here, even where the sound ran out before the fade did.
    if (n < needed || !fadesAtAll()) fade = 0.0f;
}

void Voice::mixInto(float* out, int64_t frames) {
    if (state != State::Playing && state != State::Stopping) return;
    if (paused || held) {
        // A pause fades out over the samples that follow without moving on
        // from them, so the position stays where the pause came.
        if (fade > 0.0f) fadeOutInPlace(out, frames);
        return;
    }
    if (!fadesAtAll()) fade = 1.0f;
    int64_t done = 0;
    while (done < frames && handleEnd()) {
        int64_t len = length();
        int64_t n = frames - done;
        if (len >= 0) n = std::min(n, len - position);
        // A stop ends on the frame its fade reaches silence.
        if (state == State::Stopping) n = std::min(n, framesToSilence());
        if (n <= 0) break;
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
    if (state == State::Playing || state == State::Stopping) handleEnd();
    if (state == State::Stopping && fade <= 0.0f) state = State::Stopped;
}
}  // namespace engine
