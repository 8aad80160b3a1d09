#pragma once

#include "StereoBuffer.h"

namespace zv::music {

struct MasterSettings {
    double loudDb = -11.5;  // RMS of the loud passages (the 90th percentile of 400 ms windows)
    double ceiling = 0.8;   // peak limit, below full scale so that the encoder's overshoot does not clip
    double topCut =
        15500.0;            // Hz: the encoder drops what is above, and the ringing of that cut adds to peaks
    double release = 0.08;  // seconds the limiter takes to let go
};

// Levels a mix so that every song is about as loud, then limits its peaks with look-ahead:
// the gain starts falling before a peak arrives, so no sample passes the ceiling.
class Master {
  public:
    static void finish(StereoBuffer& buffer, double sampleRate, const MasterSettings& settings = {});
    static double loudPassagesDb(const StereoBuffer& buffer, double sampleRate);
};

}  // namespace zv::music
