#include "platform/audio/BeatMeter.h"

namespace platform {

namespace {

// The pulse never rests below this floor, so a silent song still scales by it.
constexpr float kPulseFloor = 0.1f;
// A beat needs the level this far above the previous pulse ...
constexpr float kBeatRise = 1.1f;
// ... and close to the last beat's level, or the pulse far below that level.
constexpr float kNearLastPeak = 0.95f;
constexpr float kFarBelowLastPeak = 0.2f;
// A beat lifts the pulse past the level that made it.
constexpr float kBeatLift = 1.1f;
constexpr float kDecay = 0.93f;
// Updates after a beat during which no new beat can start.
constexpr int kBeatHoldFrames = 2;
constexpr int kStereo = 2;

}  // namespace

void BeatMeter::reset() {
    pulse_ = kPulseFloor;
    previousPulse_ = kPulseFloor;
    lastPeak_ = 0;
}

void BeatMeter::update(const engine::PeakReading& reading, float musicVolume) {
    if (reading.channels != kStereo) return;
    float left = reading.peak[0];
    float right = reading.peak[1];
    if (musicVolume > 0) {
        left /= musicVolume;
        right /= musicVolume;
    }
    float level = kPulseFloor + (left + right) / 2;
    bool beat = framesSinceBeat_ > kBeatHoldFrames && level >= kBeatRise * previousPulse_ &&
                (level >= kNearLastPeak * lastPeak_ || previousPulse_ <= kFarBelowLastPeak * lastPeak_);
    if (beat) {
        lastPeak_ = level;
        pulse_ = kBeatLift * level;
        framesSinceBeat_ = 0;
    } else {
        pulse_ = kDecay * previousPulse_;
    }
    if (pulse_ <= kPulseFloor) lastPeak_ = 0;
    previousPulse_ = pulse_;
    ++framesSinceBeat_;
}

}  // namespace platform
