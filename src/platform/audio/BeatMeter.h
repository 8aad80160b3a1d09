#pragma once
// Turns the music's output level into the pulse that makes objects throb
// with the beat: a jump in level well above the decaying pulse is a beat,
// which lifts the pulse; between beats the pulse decays.

#include "engine/audio/Voice.h"

namespace platform {

class BeatMeter {
  public:
    // The pulse sits at its floor and no beat is remembered.
    void reset();
    // One reading per frame. Only a stereo reading counts; any other leaves
    // every field as it was. Peaks are divided by the music volume (when
    // above 0) so that a quiet setting pulses like a loud one.
    void update(const engine::PeakReading& reading, float musicVolume);

    float getPulse() const { return pulse_; }
    float getPreviousPulse() const { return previousPulse_; }
    float getLastPeak() const { return lastPeak_; }
    int getFramesSinceBeat() const { return framesSinceBeat_; }

  private:
    float pulse_ = 0;
    float previousPulse_ = 0;
    float lastPeak_ = 0;
    int framesSinceBeat_ = 0;
};

}  // namespace platform
