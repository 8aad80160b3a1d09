#pragma once
// The engine's audio mixer: sounds opened from files (decoded whole or
// streamed), played on channels, mixed to one float stereo output.
//
//   Ref<AudioMixer> mixer = create<AudioMixer>(AudioMixerConfig{kMixRateLow});
//   Ref<Sound> song = mixer->openSound("song.mp3", SoundMode::Streamed);
//   Channel music = mixer->play(song, {.loop = false, .paused = true});
//   music.setEndCallback([] { ... });
//   music.setPaused(false);
//   ... every frame: mixer->update(dt);
//
// Threads: every call is made on the main thread. The sound card's thread
// runs only `renderFrames`, which mixes PCM that is already decoded; files are
// read and streams decoded in `update` and in the calls that start or move a
// stream. The two meet under one short lock (channel state) and in a lock-free
// ring per stream (the decoded frames).
//
// Output: with a sound card the card pulls frames. Without one (SDL's dummy
// driver, or no device at all) the mixer runs silent: `update(dt)` mixes dt's
// worth of frames into nothing, so songs still advance, positions move and end
// notices fire. Tests choose Manual and pull `renderFrames` themselves.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Channel.h"
#include "engine/audio/MixLimiter.h"
#include "engine/audio/Sound.h"
#include "engine/audio/Voice.h"
#include "engine/base/Object.h"

namespace engine {

// The two rates the game mixes at: the light default and the high-quality one.
inline constexpr int kMixRateLow = 24000;
inline constexpr int kMixRateHigh = 44100;

enum class AudioOutput {
    Device,  // the sound card; falls back to Silent when none opens
    Silent,  // no card: `update(dt)` advances the mix clock
    Manual,  // no card and no clock: the caller pulls `renderFrames`
};

struct AudioMixerConfig {
    int sampleRate = kMixRateLow;
    AudioOutput output = AudioOutput::Device;
    // Decoded frames kept ahead of each stream, in milliseconds of playback:
    // what a main-thread stall may last before a song stutters.
    int streamBufferMs = 2000;
    // Sounds that can play at once; when all are busy, a new sound replaces
    // the oldest one that is not streamed.
    int channels = 32;
    // The fade of every start, stop, pause and resume; 0 cuts at once (for
    // rendering where each sample must be the file's).
    float fadeSeconds = Voice::kFadeSeconds;
};

struct PlayOptions {
    bool loop = false;
    bool paused = false;
    float volume = 1.0f;
};

class AudioMixer : public Object {
  public:
    AudioMixer() = default;
    ~AudioMixer() override;
    bool init(const AudioMixerConfig& config);

    int getSampleRate() const { return rate_; }
    // The output actually in use: Silent when a Device could not open.
    AudioOutput getOutput() const { return output_; }

    // Opens a sound file; null when it is missing or cannot be decoded, which
    // is also noted in MissingResources unless the file is in the player's
    // own (writable) folder.
    Ref<Sound> openSound(const std::string& path, SoundMode mode);
    // An in-memory sound decoded once per path and kept; a failed open is not
    // kept, so the next call tries again.
    Sound* cachedSound(const std::string& path);
    void uncacheSound(const std::string& path);
    void clearSoundCache();

    // Starts a sound on a new channel. A stale handle when the sound is null
    // or every channel is taken by streams. Playing a streamed sound that is
    // already playing stops its old channel and starts it over.
    Channel play(Sound* sound, const PlayOptions& options = {});
    void stopAll();

    // Once a frame on the main thread: advances the silent clock, tops up the
    // streams and delivers end notices. dt is in seconds.
    void update(float dt);

    // Going to the background: fades the output out within a few
    // milliseconds and freezes every position; back, each sound fades in.
    void suspend();
    bool resume();
    bool isSuspended() const { return suspended_; }

    // Mixes the next `frames` frames into interleaved stereo `out`
    // (overwriting it). Called by the sound card, or by the owner in Manual
    // output. Never allocates, reads files or decodes.
    void renderFrames(float* out, int frames);

  private:
    friend class Channel;

    // What the main thread keeps per voice; never touched by the callback.
    struct VoiceOwner {
        Ref<Sound> sound;
        std::function<void()> onEnd;
        bool loop = false;
    };

    static void renderCallback(void* self, float* out, int frames);

    // The voice a handle names, or null once it is stale. Lock held.
    Voice* findVoice(int slot, uint32_t generation);
    int takeSlot();
    void freeVoice(int slot);
    // A channel's stop: the voice fades out, then update() frees it.
    void stopVoice(int slot, uint32_t generation);
    // Moves a stream to `frame` and decodes ahead from there; false (and
    // nothing changed) when the file cannot go there.
    bool restartStream(int slot, int64_t frame);
    void fillStream(int slot);
    void fillStreams();
    void deliverEndNotices();
    void advanceSilentClock(float dt);
    int64_t msToFrames(uint32_t ms) const { return static_cast<int64_t>(ms) * rate_ / 1000; }
    uint32_t framesToMs(int64_t frames) const { return static_cast<uint32_t>(frames * 1000 / rate_); }

    // Channel operations that involve more than one field.
    void setVoiceLoop(int slot, uint32_t generation, bool loop);
    bool setVoicePosition(int slot, uint32_t generation, int64_t frame);
    void setVoiceEndCallback(int slot, uint32_t generation, std::function<void()> onEnd);

    int rate_ = kMixRateLow;
    float fadeStep_ = 1.0f;  // per frame; 1 when the fade is off
    AudioOutput output_ = AudioOutput::Manual;
    int64_t streamFrames_ = 0;
    bool suspended_ = false;
    double clockFrames_ = 0;
    uint64_t startCounter_ = 0;

    std::mutex mutex_;  // guards voices_
    std::vector<Voice> voices_;
    MixLimiter limiter_{kMixRateLow};  // read and advanced by the callback, under the lock
    std::vector<VoiceOwner> owners_;
    std::unordered_map<std::string, Ref<Sound>> cache_;
    std::vector<float> silentScratch_;
    std::vector<float> decodeScratch_;
    AudioDevice device_;
};

}  // namespace engine
