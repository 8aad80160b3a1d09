#pragma once

#include <string>
#include <vector>

#include "Arranger.h"

namespace zv::music {

struct BeatMarker {
    double seconds = 0.0;  // song time: seconds after the point where playback starts
    double weight = 0.8;   // 1.00 downbeats and crashes, 0.90 other kicks, 0.80 snares and claps
};

// The pulse data of a song, read off its drums: objects in a level throb on these times.
// Bars without drums pulse on the notes that start on their beats.
class BeatMarkers {
  public:
    static std::vector<BeatMarker> fromArrangement(const Score& score, const Arrangement& arrangement,
                                                   double beatOffset);
    // "time~weight~time~weight...", two decimals each.
    static std::string format(const std::vector<BeatMarker>& markers);
};

}  // namespace zv::music
