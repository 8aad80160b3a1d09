#pragma once

#include <cstdint>

#include "Oscillator.h"
#include "Score.h"
#include "StereoBuffer.h"

namespace zv::music {

enum class Source { Oscillator, Supersaw, Fm, Pluck, Noise };
enum class FilterType { Low, Band, High };

// The numbers of a melodic instrument, read once from its score parameters.
struct SynthPatch {
    Source source = Source::Oscillator;
    Wave wave = Wave::Saw;
    int voices = 1;
    double detune = 12.0;  // cents between the outermost unison voices
    double width = 0.5;    // stereo spread of the unison voices
    double pulseWidth = 0.5;
    double sub = 0.0;
    double transpose = 0.0;
    double cutoff = 8000.0, resonance = 0.1, filterEnv = 0.0, filterDecay = 0.2, keytrack = 0.5;
    FilterType filter = FilterType::Low;
    double attack = 0.005, decay = 0.3, sustain = 0.7, release = 0.1;
    double volume = 0.5;
    double vibrato = 0.0, vibratoRate = 5.5;
    double glide = 0.0;
    double drive = 0.0;
    double fmRatio = 2.0, fmIndex = 2.0, fmDecay = 0.4;
    double damping = 0.5;

    static SynthPatch from(const Instrument& inst);
};

// Renders one note of a patch into a buffer: unison oscillators (or FM, plucked string, noise),
// a resonant filter with its own envelope, an amplitude envelope, vibrato and glide.
class SynthVoice {
  public:
    static void render(const SynthPatch& patch, double pitch, double fromPitch, double velocity,
                       double seconds, double sampleRate, uint32_t seed, StereoBuffer& out, int64_t at);
};

}  // namespace zv::music
