#pragma once
// The sound card, through SDL: one float stereo output that pulls its frames
// from a render function on SDL's audio thread. Opening fails softly; SDL's
// dummy driver counts as no device, since it would only burn a thread.

#include <cstdint>

namespace engine {

class AudioDevice {
  public:
    // Called on the audio thread to fill `frames` interleaved stereo frames.
    using RenderFn = void (*)(void* context, float* out, int frames);

    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice() { close(); }

    // Opens the default output at `sampleRate`, paused; false when there is
    // no usable device.
    bool open(int sampleRate, RenderFn render, void* context);
    void close();
    bool isOpen() const { return device_ != 0; }
    // Pausing waits for a running callback to return.
    void setPaused(bool paused);

  private:
    static void callback(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    bool subsystemUp_ = false;
    RenderFn render_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
