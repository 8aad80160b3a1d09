#pragma once
// A handle to one playing sound in the mixer. It is a small value: copy it
// freely. Once the sound ends (and the mixer's `update` has delivered the end
// notice) or is stopped, the handle goes stale and every call on it does
// nothing and reads defaults, as does a default-constructed handle. Main
// thread only.

#include <cstdint>
#include <functional>

#include "engine/audio/Voice.h"
#include "engine/base/Object.h"

namespace engine {

class AudioMixer;

class Channel {
  public:
    Channel() = default;

    // True from `play` until the sound ends or is stopped, paused or not.
    bool isPlaying() const;
    bool isPaused() const;
    void setPaused(bool paused);
    // Silences the channel at once; no end notice follows.
    void stop();

    // Scales the samples; the peak meter reads after it.
    void setVolume(float volume);
    float getVolume() const;
    void setLoop(bool loop);
    bool getLoop() const;

    // Position in the sound in milliseconds, truncated from frames at the
    // mixer rate. Setting a position at or past a known end fails.
    bool setPosition(uint32_t milliseconds);
    uint32_t getPosition() const;
    // The same position in frames at the mixer rate, for sample accuracy.
    bool setPositionFrames(int64_t frame);
    int64_t getPositionFrames() const;

    // The peaks since the last reading; reading starts a new interval.
    PeakReading readPeak();

    // Called from the mixer's `update` on the main thread when the sound has
    // played to its end without looping. Replaces any earlier callback.
    void setEndCallback(std::function<void()> onEnd);

    bool operator==(const Channel& other) const {
        return mixer_.get() == other.mixer_.get() && slot_ == other.slot_ && generation_ == other.generation_;
    }

  private:
    friend class AudioMixer;
    Channel(AudioMixer* mixer, int slot, uint32_t generation);
    AudioMixer* mixer() const;
    // Runs `f` on this channel's voice under the mixer's lock, or gives
    // `fallback` when the handle is stale.
    template <class R, class F>
    R withVoice(R fallback, F f) const;

    Weak<Object> mixer_;
    int slot_ = -1;
    uint32_t generation_ = 0;
};

}  // namespace engine
