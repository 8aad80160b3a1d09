#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

// About 20 ms at either mixer rate: short enough for effects to feel
// immediate, long enough not to underrun on a busy machine.
constexpr int kDeviceBufferFrames = 512;
constexpr int kOutputChannels = 2;

}  // namespace

bool AudioDevice::open(int sampleRate, RenderFn render, void* context) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemUp_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0) {
        close();
        return false;
    }
    render_ = render;
    context_ = context;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kOutputChannels;
    want.samples = kDeviceBufferFrames;
    want.callback = &AudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the card takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        close();
        return false;
    }
    return true;
}

void AudioDevice::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }
}

void AudioDevice::setPaused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    int frames = bytes / static_cast<int>(kOutputChannels * sizeof(float));
    device->render_(device->context_, reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
