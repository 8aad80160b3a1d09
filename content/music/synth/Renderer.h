#pragma once

#include "Arranger.h"
#include "StereoBuffer.h"

namespace zv::music {

struct RenderOptions {
    double sampleRate = 44100.0;
    double leadSeconds = 0.0;  // silence before the first downbeat
    double tailSeconds = 3.0;  // room for releases, echoes and the reverb after the last bar
    bool loop = false;         // the result repeats seamlessly; lead and tail are ignored
};

// Plays an arrangement through its instruments: per-instrument echo, side-chain ducking
// from the kick, a shared room, and the master filter sweeps. The result is not yet levelled.
class Renderer {
  public:
    static StereoBuffer render(const Score& score, const Arrangement& arrangement,
                               const RenderOptions& options);
    // Samples of one pass through a loop: a whole number of bars, rounded once.
    static int64_t loopSamples(const Score& score, const Arrangement& arrangement, double sampleRate);
};

}  // namespace zv::music
