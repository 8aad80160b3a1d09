#pragma once

#include <cstdint>

#include "Score.h"
#include "StereoBuffer.h"

namespace zv::music {

// The numbers of a drum instrument; which of them matter depends on the kind.
struct DrumPatch {
    InstrumentKind kind = InstrumentKind::Kick;
    double tune = 0.0;   // Hz for kick, snare body and tom; a factor for metal (hat, crash)
    double decay = 0.2;  // seconds of the main envelope
    double punch = 4.0;  // kick: start pitch as a multiple of the tune
    double pitchDecay = 0.035;
    double click = 0.3;
    double noise = 0.7;  // snare: share of the rattle against the body
    double color = 0.0;  // Hz: the band the noise of snare, clap, hat or shaker is centred on
    double drive = 0.3;
    double sweepFrom = 300.0, sweepTo = 7000.0;  // riser band, Hz
    double volume = 0.8;

    static DrumPatch from(const Instrument& inst);
};

// Synthesises one drum hit (or a riser of the given length) into a buffer.
class DrumVoice {
  public:
    static void render(const DrumPatch& patch, double velocity, double seconds, double sampleRate,
                       uint32_t seed, StereoBuffer& out, int64_t at);
};

}  // namespace zv::music
