#pragma once
// One playing sound inside the mixer: the state the device callback reads and
// advances. Every field is touched only while the mixer's lock is held.

#include <cstdint>

namespace engine {

class Sound;

// The peak of each channel over the samples mixed since the last reading,
// taken after the channel's volume. `channels` is the sound's own count (a
// mono sound reads 1); 0 means there is no channel.
struct PeakReading {
    int channels = 0;
    float peak[2] = {0, 0};
};

class Voice {
  public:
    // Stopping: stopped by its channel and fading out, no longer its
    // channel's; Stopped once silent, for the mixer to free without an end notice.
    enum class State : uint8_t { Free, Playing, Finished, Stopping, Stopped };

    // How long a start, stop, pause or resume takes to fade in or out: a few
    // milliseconds, too short to hear as a fade, long enough not to click.
    static constexpr float kFadeSeconds = 0.004f;

    // Adds this voice's next frames into interleaved stereo `out`. A streamed
    // voice that runs out of decoded frames stalls (position kept) rather than
    // skip; one that reaches its end without looping becomes Finished. A
    // paused or stopping voice plays on while it fades out; a held one fades
    // out in place as a paused one does.
    void mixInto(float* out, int64_t frames);
    // The fade's step per frame at the mixer's rate; 1 (no fade) for 0 seconds.
    static float fadeStepFor(int sampleRate, float seconds);
    bool fadesAtAll() const { return fadeStep < 1.0f; }

    // The sound's length as the callback may rely on it; -1 while a stream's
    // end is still unknown.
    int64_t length() const;

    State state = State::Free;
    bool paused = false;
    // The mixer is suspended: silent after its fade, whatever its channel asks.
    bool held = false;
    bool loop = false;
    float volume = 1.0f;
    int channels = 0;
    Sound* sound = nullptr;
    int64_t position = 0;
    float peak[2] = {0, 0};
    // Bumped each time the slot is freed, so that old channel handles go stale.
    uint32_t generation = 0;
    // Start order, for choosing which effect to replace when all are busy.
    uint64_t started = 0;
    // The fade's gain: 0 at a start, rising by fadeStep a frame to 1 while the
    // voice plays unpaused, falling back to 0 once it is paused or stopping.
    float fade = 0.0f;
    float fadeStep = 1.0f;

  private:
    bool fadingOut() const { return paused || held || state == State::Stopping; }
    int64_t framesToSilence() const;
    // The fade of a pause: mixes the next frames fading out, without moving
    // the position or taking them from a stream.
    void fadeOutInPlace(float* out, int64_t frames);
    // Mixes `frames` frames of `src` (this voice's channel layout).
    void mixRun(float* out, const float* src, int64_t frames);
    // At the end of the sound: wraps a looping voice, finishes the others.
    // Returns false once the voice has finished.
    bool handleEnd();
};

}  // namespace engine
