#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Closer to 1 than this (under a hundredth of a decibel) the gain is 1 again,
// so the mix is back to its own samples rather than approaching them forever.
constexpr float kUnityGap = 1e-3f;

float keepPerFrame(float seconds, int sampleRate) {
    return std::exp(-1.0f / (seconds * static_cast<float>(std::max(sampleRate, 1))));
}

// Above the knee the curve bends towards the ceiling with a slope that starts
// at 1 (no corner) and keeps rising, so louder always stays louder.
float bend(float sample) {
    const float size = std::fabs(sample);
    if (size <= MixLimiter::kKnee) return sample;
    constexpr float kRoom = MixLimiter::kCeiling - MixLimiter::kKnee;
    const float over = (size - MixLimiter::kKnee) / kRoom;
    return std::copysign(MixLimiter::kKnee + kRoom * over / (1.0f + over), sample);
}

}  // namespace

MixLimiter::MixLimiter(int sampleRate)
    : attackKeep_(keepPerFrame(kAttackSeconds, sampleRate)),
      releaseKeep_(keepPerFrame(kReleaseSeconds, sampleRate)) {}

void MixLimiter::process(float* stereo, int frames) {
    for (int f = 0; f < frames; ++f) {
        float& left = stereo[2 * f];
        float& right = stereo[2 * f + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        const float needed = peak > kKnee ? kKnee / peak : 1.0f;
        if (needed < gain_) {
            gain_ = needed + (gain_ - needed) * attackKeep_;
        } else if (gain_ < 1.0f) {
            gain_ = std::min(needed, 1.0f - (1.0f - gain_) * releaseKeep_);
            if (1.0f - gain_ < kUnityGap) gain_ = 1.0f;
        }
        if (gain_ < 1.0f || peak > kKnee) {
            left = bend(left * gain_);
            right = bend(right * gain_);
        }
    }
}

}  // namespace engine
