#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <string>

#include "engine/base/GameLog.h"

namespace engine {

namespace {

// About 20 ms at either mixer rate: short enough for effects to feel
// immediate, long enough not to underrun on a busy machine.
constexpr int kDeviceBufferFrames = 512;
constexpr int kOutputChannels = 2;

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

extern "C" void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library prints each step of a failed open to standard error, eight
// lines on a machine without a card. SDL loads it at run time, so the same
// loaded copy is silenced here before SDL opens it; the one line that matters
// is ours. Nothing happens where the library is not installed.
void quietAlsa() {
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        auto setHandler = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (setHandler) setHandler(&quietAlsaError);
        // Kept loaded for the process: the handler lives in that copy.
        return true;
    }();
    (void)done;
}

void sayNoDevice() {
    GameLog::write("sound", std::string("no sound device (") + SDL_GetError() + "); playing without sound");
}

}  // namespace

bool AudioDevice::open(int sampleRate, RenderFn render, void* context) {
    close();
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sayNoDevice();
        return false;
    }
    subsystemUp_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    // The dummy driver is asked for (the driver program, tests): silence by choice.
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
        sayNoDevice();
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
