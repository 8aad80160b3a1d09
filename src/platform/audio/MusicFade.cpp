#include "platform/audio/MusicFade.h"

#include <algorithm>

namespace platform {

namespace {
constexpr float kFullVolume = 1.0f;
}  // namespace

void MusicFade::start(bool fadeIn, float duration) {
    fadeIn_ = fadeIn;
    duration_ = duration;
    active_ = true;
}

float MusicFade::advance(float volume, float musicVolume, float dt) {
    // A fade of no length arrives at once instead of stepping by an infinite
    // (or, with no time passed, undefined) amount.
    if (!(duration_ > 0)) {
        active_ = false;
        return fadeIn_ ? std::min(musicVolume, kFullVolume) : 0.0f;
    }
    float step = musicVolume * dt / duration_;
    if (fadeIn_) {
        volume = std::min(volume + step, kFullVolume);
        if (volume >= musicVolume) active_ = false;
    } else {
        volume = std::max(volume - step, 0.0f);
        if (volume <= 0) active_ = false;
    }
    return volume;
}

}  // namespace platform
