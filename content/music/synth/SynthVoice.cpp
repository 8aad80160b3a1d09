/*
 * Renders a single note by adding it to a shared stereo buffer. A patch is first built from an
 * instrument's parameters, with defaults for those left out. The render then sets up its sources
 * and envelope steps, and for each sample runs source, sub oscillator, filter, drive and gain in
 * that order. Pitch and filter cutoff are refreshed once per control block, the amplitude envelope
 * at each sample. No state outlives a call, so notes can be rendered independently and overlap in
 * the buffer.
 */
#include "SynthVoice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "Svf.h"

namespace zv::music {
namespace {

constexpr int kControlBlock = 8;  // samples between filter and pitch updates
constexpr int kMaxUnison = 9;
constexpr double kReleaseDepth = 4.6;  // time constants in a release: about -40 dB

// Converts a note number to a frequency, twelve steps to the octave: 69 gives 440 Hz and 81 gives
// 880 Hz.
double hz(double pitch) {
    return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0);
}

struct WaveName {
    const char* name;
    Source source;
    Wave wave;
};

// The wave column matters only for the two oscillator sources; fm, pluck and noise never read it.
// A name not listed here leaves the patch at its default saw.
constexpr std::array<WaveName, 10> kWaves{{
    {"saw", Source::Oscillator, Wave::Saw},
    {"square", Source::Oscillator, Wave::Square},
    {"pulse", Source::Oscillator, Wave::Pulse},
    {"tri", Source::Oscillator, Wave::Triangle},
    {"sine", Source::Oscillator, Wave::Sine},
    {"organ", Source::Oscillator, Wave::Organ},
    {"supersaw", Source::Supersaw, Wave::Saw},
    {"fm", Source::Fm, Wave::Sine},
    {"pluck", Source::Pluck, Wave::Saw},
    {"noise", Source::Noise, Wave::Saw},
}};

}  // namespace

SynthPatch SynthPatch::from(const Instrument& inst) {
    SynthPatch p;
    std::string wave = inst.text("wave", "saw");
    for (const WaveName& w : kWaves) {
        if (wave == w.name) {
            p.source = w.source;
            p.wave = w.wave;
        }
    }
    // The source must be settled by now, because the defaults for voices, detune and width depend
    // on it.
    bool supersaw = p.source == Source::Supersaw;
    // The upper clamp keeps the count within the fixed arrays in render; the lower one avoids a
    // division by zero voices.
    p.voices = std::clamp(static_cast<int>(inst.number("voices", supersaw ? 7 : 1)), 1, kMaxUnison);
    p.detune = inst.number("detune", supersaw ? 30.0 : 12.0);
    p.width = inst.number("width", supersaw ? 0.8 : 0.5);
    p.pulseWidth = inst.number("pw", 0.5);
    p.sub = inst.number("sub", 0.0);
    p.transpose = inst.number("transpose", 0.0);
    p.cutoff = inst.number("cutoff", 8000.0);
    p.resonance = inst.number("res", 0.1);
    p.filterEnv = inst.number("fenv", 0.0);
    p.filterDecay = inst.number("fdecay", 0.2);
    p.keytrack = inst.number("keytrack", 0.5);
    std::string ftype = inst.text("ftype", "lp");
    p.filter = ftype == "bp" ? FilterType::Band : ftype == "hp" ? FilterType::High : FilterType::Low;
    p.attack = inst.number("a", 0.005);
    p.decay = inst.number("d", 0.3);
    p.sustain = inst.number("s", 0.7);
    p.release = inst.number("r", 0.1);
    p.volume = inst.number("vol", 0.5);
    p.vibrato = inst.number("vib", 0.0);
    p.vibratoRate = inst.number("vibrate", 5.5);
    p.glide = inst.number("glide", 0.0);
    p.drive = inst.number("drive", 0.0);
    p.fmRatio = inst.number("fmratio", 2.0);
    p.fmIndex = inst.number("fmindex", 2.0);
    p.fmDecay = inst.number("fmdecay", 0.4);
    p.damping = inst.number("damp", 0.5);
    return p;
}

// A negative fromPitch means there is no note to glide from. Only the buffer's end is checked
// here, so the start sample must not be negative.
void SynthVoice::render(const SynthPatch& p, double pitch, double fromPitch, double velocity, double seconds,
                        double sr, uint32_t seed, StereoBuffer& out, int64_t at) {
    Noise noise(seed * 2654435761u + 12345u);
    const int64_t held = static_cast<int64_t>(seconds * sr);
    // The tail runs for 1.5 releases, or 6.9 time constants, so the note is about 60 dB down when
    // it is cut.
    const int64_t total = held + static_cast<int64_t>(p.release * 1.5 * sr) + 1;
    const int64_t limit = std::min<int64_t>(total, static_cast<int64_t>(out.size()) - at);
    if (limit <= 0) return;

    pitch += p.transpose;
    if (fromPitch >= 0.0) fromPitch += p.transpose;

    int voices = p.source == Source::Oscillator || p.source == Source::Supersaw ? p.voices : 1;
    std::array<Oscillator, kMaxUnison> osc;
    std::array<double, kMaxUnison> ratio{}, gainL{}, gainR{};
    for (int v = 0; v < voices; ++v) {
        // Spreads the voices evenly from -1 to 1. Three voices with a detune of 12 cents sit at
        // -6, 0 and 6 cents; a lone voice stays centred and avoids dividing by zero.
        double spread = voices == 1 ? 0.0 : static_cast<double>(v) / (voices - 1) * 2.0 - 1.0;
        ratio[v] = std::pow(2.0, spread * p.detune * 0.5 / 1200.0);
        double pan = spread * p.width;
        // Equal-power panning: the squares of the two gains add up to 1 at any position.
        gainL[v] = std::sqrt(0.5 * (1.0 - pan));
        gainR[v] = std::sqrt(0.5 * (1.0 + pan));
        osc[v].start(voices == 1 ? 0.0 : 0.5 * (noise.next() + 1.0));
    }
    double unisonNorm = 1.0 / std::sqrt(static_cast<double>(voices));
    Oscillator sub, mod;
    Svf filterL, filterR;

    // A plucked string: a noise burst circulating in a damped delay line one period long.
    std::vector<double> string;
    size_t stringPos = 0;
    if (p.source == Source::Pluck) {
        // At 440 Hz and 44100 samples per second the string has 100 cells. The length is fixed for
        // the note, so glide and vibrato do not bend a plucked string.
        string.resize(std::max<size_t>(2, static_cast<size_t>(sr / hz(pitch))));
        double prev = 0.0;
        for (double& s : string) {
            prev = 0.5 * prev + 0.5 * noise.next();
            s = prev;
        }
    }

    double increment = 0.0, envCutoff = p.cutoff, carrier = 0.0;
    // Cutoff follows the note relative to middle C. A keytrack of 0 ignores pitch, 1 follows it
    // fully, and 0.5 raises the cutoff by about 1.41 per octave.
    const double keyFactor = std::pow(hz(pitch) / 261.63, p.keytrack);
    const double driveGain = 1.0 + p.drive * 4.0;
    // Scales the tanh curve so that an input of 1 still comes out as 1, however strong the drive.
    const double driveNorm = p.drive > 0.0 ? 1.0 / std::tanh(driveGain) : 1.0;
    // The envelope's exponential segments advance by one multiplication per sample.
    const int64_t attackEnd = static_cast<int64_t>(p.attack * sr);
    // The time constant is a third of the decay time, so about 5% of the fall to sustain is left
    // once that time has passed.
    const double decayStep = std::exp(-1.0 / (std::max(p.decay / 3.0, 1e-4) * sr));
    const double releaseStep = std::exp(-1.0 / (std::max(p.release, 0.002) / kReleaseDepth * sr));
    double level = 0.0, decaying = 1.0 - p.sustain;
    const double fmStep = std::exp(-1.0 / (std::max(p.fmDecay, 1e-3) * sr));
    double fmEnv = 1.0;

    for (int64_t i = 0; i < limit; ++i) {
        const double t = static_cast<double>(i) / sr;
        if (i % kControlBlock == 0) {
            double now = pitch;
            // The glide runs in note steps, not in Hz, and has covered about 95% of the distance
            // after the glide time.
            if (fromPitch >= 0.0 && p.glide > 0.0)
                now = pitch + (fromPitch - pitch) * std::exp(-t / (p.glide / 3.0));
            if (p.vibrato > 0.0) {
                // Vibrato is absent for the first 0.18 s and reaches full depth at 0.48 s, so
                // short notes stay steady.
                double fadeIn = std::clamp((t - 0.18) / 0.3, 0.0, 1.0);
                now += p.vibrato * fadeIn * std::sin(2.0 * std::numbers::pi * p.vibratoRate * t);
            }
            increment = hz(now) / sr;
            // The envelope adds Hz on top of the tracked cutoff and may overshoot either way;
            // Svf::set clamps the result to a usable range.
            envCutoff =
                p.cutoff * keyFactor + p.filterEnv * velocity * std::exp(-t / std::max(p.filterDecay, 0.001));
            filterL.set(envCutoff, p.resonance, sr);
            filterR.set(envCutoff, p.resonance, sr);
        }
        // Amplitude: linear attack, exponential decay to the sustain level, exponential release.
        if (i < held) {
            // With an attack shorter than one sample attackEnd is 0, so this branch is skipped and
            // nothing divides by zero.
            if (i < attackEnd) {
                level = static_cast<double>(i) / static_cast<double>(attackEnd);
            } else {
                level = p.sustain + decaying;
                decaying *= decayStep;
            }
        } else {
            // Release scales the level last reached, so a note that ends during its attack fades
            // from there without a jump.
            level *= releaseStep;
        }

        double l = 0.0, r = 0.0;
        switch (p.source) {
            case Source::Oscillator:
            case Source::Supersaw:
                for (int v = 0; v < voices; ++v) {
                    double s = osc[v].next(p.wave, increment * ratio[v], p.pulseWidth);
                    l += s * gainL[v];
                    r += s * gainR[v];
                }
                // The square root of two undoes the centre pan gain of about 0.707, so a single
                // voice comes out at its original level.
                l *= unisonNorm * std::numbers::sqrt2;
                r *= unisonNorm * std::numbers::sqrt2;
                break;
            case Source::Fm: {
                // Velocity scales the modulation as well as the final gain, so harder notes are
                // brighter, and the tone mellows as fmEnv decays.
                double index = p.fmIndex * fmEnv * velocity;
                fmEnv *= fmStep;
                double m = mod.next(Wave::Sine, increment * p.fmRatio);
                carrier += increment;
                carrier -= std::floor(carrier);
                l = r = std::sin(2.0 * std::numbers::pi * carrier + index * m);
                break;
            }
            case Source::Pluck: {
                size_t next = (stringPos + 1) % string.size();
                double s = string[stringPos];
                // Each pass blends a cell with its neighbour, which wears away high frequencies
                // first. Damping 1 is an even average; at 0 only the slight loss below remains.
                string[stringPos] = (1.0 - p.damping * 0.5) * s + p.damping * 0.5 * string[next];
                string[stringPos] *= 0.9995;
                stringPos = next;
                l = r = s * 1.6;
                break;
            }
            case Source::Noise:
                // Separate draws for the two sides make the noise wide instead of centred.
                l = noise.next();
                r = noise.next();
                break;
        }
        if (p.sub > 0.0) {
            double s = p.sub * sub.next(Wave::Sine, increment * 0.5);
            l += s;
            r += s;
        }
        Svf::Out fl = filterL.process(l), fr = filterR.process(r);
        switch (p.filter) {
            case FilterType::Low:
                l = fl.low;
                r = fr.low;
                break;
            case FilterType::Band:
                l = fl.band;
                r = fr.band;
                break;
            case FilterType::High:
                l = fl.high;
                r = fr.high;
                break;
        }
        if (p.drive > 0.0) {
            l = std::tanh(l * driveGain) * driveNorm;
            r = std::tanh(r * driveGain) * driveNorm;
        }
        // Gain comes after the drive, so the envelope and velocity change loudness without
        // changing the amount of distortion.
        double g = level * velocity * p.volume;
        out.left[static_cast<size_t>(at + i)] += static_cast<float>(l * g);
        out.right[static_cast<size_t>(at + i)] += static_cast<float>(r * g);
    }
}

}  // namespace zv::music
