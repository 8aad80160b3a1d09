#pragma once

#include <vector>

#include "Score.h"

namespace zv::music {

// One sounding event, timed in beats from the first downbeat.
struct NoteEvent {
    int instrument = 0;   // index into Score::instruments
    double start = 0.0;   // beats
    double length = 0.0;  // beats; drums use it only for risers
    double pitch = 0.0;   // MIDI note number
    double velocity = 1.0;
    double fromPitch = -1.0;  // glide start for legato notes, -1 when none
    int bar = 0;              // bar of the song the event starts in
    double beatInBar = 0.0;
};

struct SweepSpan {
    double start = 0.0;  // beats
    double end = 0.0;
    Sweep hz;
};

struct Arrangement {
    std::vector<NoteEvent> events;  // sorted by start
    std::vector<SweepSpan> lowpass;
    std::vector<SweepSpan> highpass;
    double beats = 0.0;  // length of the arrangement
};

// Turns sections, progressions and patterns into timed events: chord symbols become voiced,
// voice-led chords, bass symbols become notes above the chord root, scale degrees become notes.
class Arranger {
  public:
    static Arrangement arrange(const Score& score);
};

}  // namespace zv::music
