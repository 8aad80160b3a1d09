/*
 * Synthesises drum hits sample by sample and adds them to a stereo buffer. A patch starts from the
 * defaults of its kind and is then overridden by the instrument's own settings. Rendering works
 * out how long the hit sounds, tunes the filters its kind needs and runs one loop whose switch
 * builds the left and right sample. Oscillators, filters and noise live only for one call, so hits
 * share nothing but the output buffer, and a given seed repeats the same noise.
 */
#include "DrumVoice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Oscillator.h"
#include "Svf.h"

namespace zv::music {
namespace {

constexpr double kSilence = 9.2;  // time constants until -80 dB
constexpr double kMaxHit = 4.0;   // seconds
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Inharmonic square partials give hats and cymbals their metallic ring.
constexpr std::array<double, 6> kMetal{205.3, 304.4, 369.6, 522.7, 540.0, 800.0};

struct Defaults {
    InstrumentKind kind;
    double tune, decay, color, volume;
};

// A kind without a row, such as Synth, keeps the initial values of DrumPatch.
constexpr std::array<Defaults, 8> kDefaults{{
    {InstrumentKind::Kick, 50.0, 0.42, 0.0, 0.9},
    {InstrumentKind::Snare, 190.0, 0.18, 3500.0, 0.55},
    {InstrumentKind::Clap, 0.0, 0.16, 1200.0, 0.5},
    {InstrumentKind::Hat, 1.0, 0.045, 9000.0, 0.25},
    {InstrumentKind::Tom, 110.0, 0.3, 0.0, 0.5},
    {InstrumentKind::Crash, 1.0, 1.6, 8000.0, 0.3},
    {InstrumentKind::Shaker, 0.0, 0.06, 7000.0, 0.2},
    {InstrumentKind::Riser, 0.0, 0.0, 0.0, 0.25},
}};

}  // namespace

DrumPatch DrumPatch::from(const Instrument& inst) {
    DrumPatch p;
    p.kind = inst.kind;
    for (const Defaults& d : kDefaults) {
        if (d.kind != inst.kind) continue;
        p.tune = d.tune;
        p.decay = d.decay;
        p.color = d.color;
        p.volume = d.volume;
    }
    // Each lookup passes the current value along as its second argument, so the table has to be
    // applied before these lines.
    p.tune = inst.number("tune", p.tune);
    p.decay = inst.number("decay", p.decay);
    p.color = inst.number("color", p.color);
    p.volume = inst.number("vol", p.volume);
    p.punch = inst.number("punch", p.punch);
    p.pitchDecay = inst.number("pdecay", p.pitchDecay);
    p.click = inst.number("click", p.click);
    p.noise = inst.number("noise", p.noise);
    p.drive = inst.number("drive", p.drive);
    p.sweepFrom = inst.number("from", p.sweepFrom);
    p.sweepTo = inst.number("to", p.sweepTo);
    return p;
}

void DrumVoice::render(const DrumPatch& p, double velocity, double seconds, double sr, uint32_t seed,
                       StereoBuffer& out, int64_t at) {
    // Separate seeds give the two sides unrelated noise, which makes clap, hat, crash, shaker and
    // riser wide. Kick and snare draw on the left generator alone and stay mono.
    Noise noiseL(seed * 747796405u + 1u), noiseR(seed * 2891336453u + 7u);
    // Envelopes fall by e every decay / 3 seconds.
    double length =
        p.kind == InstrumentKind::Riser ? seconds : std::min(p.decay / 3.0 * kSilence + 0.01, kMaxHit);
    // The hit is cut at the end of the buffer, so the writes below never run past it; `at` must
    // not be negative. A snare with decay 0.18 lasts 0.18 / 3 * 9.2 + 0.01 = 0.562 seconds, while
    // a crash with decay 1.6 would last 4.9 and is capped at 4. Risers are not capped.
    const int64_t limit =
        std::min<int64_t>(static_cast<int64_t>(length * sr), static_cast<int64_t>(out.size()) - at);
    if (limit <= 0) return;

    Svf bandL, bandR, high, highR;
    std::array<Oscillator, kMetal.size()> metal;
    double phase = 0.0;
    // Exponential envelopes advance by one multiplication per sample.
    const double mainStep = std::exp(-1.0 / (std::max(p.decay, 1e-3) / 3.0 * sr));
    // Unlike the main envelope, this one falls by e in the full pitchDecay, not in a third of it.
    const double pitchStep = std::exp(-1.0 / (p.pitchDecay * sr));
    double mainEnv = 1.0, pitchEnv = 1.0;
    // Undoes the decay of the main envelope over the first 22 ms, so that the tail begins at its
    // full level. With decay 0.16 the factor is exp(0.4125), about 1.51.
    const double clapTail =
        std::exp(0.022 / (std::max(p.decay, 1e-3) / 3.0));  // the tail starts after the bursts
    const double gain = velocity * p.volume;
    const double driveGain = 1.0 + p.drive * 4.0;

    // These filters keep one tuning for the whole hit, so they are set once here; the riser
    // retunes its own inside the loop.
    switch (p.kind) {
        case InstrumentKind::Snare:
            bandL.set(p.color, 0.3, sr);
            high.set(1200.0, 0.0, sr);
            break;
        case InstrumentKind::Clap:
            bandL.set(p.color, 0.55, sr);
            bandR.set(p.color * 1.08, 0.55, sr);
            break;
        case InstrumentKind::Hat:
        case InstrumentKind::Crash:
            bandL.set(p.color, 0.35, sr);
            bandR.set(p.color * 1.05, 0.35, sr);
            high.set(p.color * 0.7, 0.1, sr);
            highR.set(p.color * 0.72, 0.1, sr);
            break;
        case InstrumentKind::Shaker:
            bandL.set(p.color, 0.45, sr);
            bandR.set(p.color * 1.1, 0.45, sr);
            break;
        default:
            break;
    }

    for (int64_t i = 0; i < limit; ++i) {
        const double t = static_cast<double>(i) / sr;
        double l = 0.0, r = 0.0;
        switch (p.kind) {
            case InstrumentKind::Kick: {
                // With tune 50 and punch 4 the pitch falls from 200 Hz to 50 Hz.
                double f = p.tune * (1.0 + (p.punch - 1.0) * pitchEnv);
                // The phase is summed step by step because the frequency changes; computing it as
                // f * t would bend the pitch wrongly.
                phase += f / sr;
                // The last factor is a fade-in of half a millisecond that softens the onset.
                double body = std::sin(kTwoPi * phase) * mainEnv * std::min(1.0, t * 2000.0);
                double click = t < 0.012 ? p.click * noiseL.next() * std::exp(-t / 0.0015) : 0.0;
                // Dividing by tanh(driveGain) maps an input of 1 back to 1, so more drive thickens
                // the sound and lifts its quiet parts without raising that peak.
                l = r = std::tanh((body + click) * driveGain) / std::tanh(driveGain);
                break;
            }
            case InstrumentKind::Snare: {
                double f = p.tune * (1.0 + 0.5 * std::exp(-t / 0.012));
                phase += f / sr;
                // The body dies with a fixed 35 ms constant; the decay setting shapes only the
                // rattle.
                double body = (std::sin(kTwoPi * phase) + 0.5 * std::sin(kTwoPi * phase * 1.74)) *
                              std::exp(-t / 0.035) * (1.0 - p.noise);
                // The highpass keeps the rattle out of the range of the body.
                double rattle = high.process(bandL.process(noiseL.next()).band + 0.4 * noiseL.next()).high;
                rattle *= p.noise * 1.8 * mainEnv;
                l = r = std::tanh((body + rattle) * driveGain) / std::tanh(driveGain);
                break;
            }
            case InstrumentKind::Clap: {
                // Three quick bursts, then the tail: hands that do not quite meet.
                double env = 0.0;
                for (double start : {0.0, 0.011, 0.022})
                    if (t >= start) env = std::max(env, std::exp(-(t - start) / 0.0028));
                // Taking the larger of burst and tail, not their sum, avoids a bump where they
                // overlap at 22 ms.
                env = std::max(env * 0.9, t >= 0.022 ? 0.55 * mainEnv * clapTail : 0.0);
                l = bandL.process(noiseL.next()).band * env * 3.0;
                r = bandR.process(noiseR.next()).band * env * 3.0;
                break;
            }
            case InstrumentKind::Hat:
            case InstrumentKind::Crash: {
                double m = 0.0;
                for (size_t k = 0; k < kMetal.size(); ++k)
                    m += metal[k].next(Wave::Square, kMetal[k] * p.tune * 1.7 / sr);
                m /= static_cast<double>(kMetal.size());
                double env = mainEnv * std::min(1.0, t * 4000.0);
                double metalShare = p.kind == InstrumentKind::Hat ? 0.6 : 0.35;
                // Both sides share the metal tone and differ in noise and filter tuning, so the
                // ring stays centred while the hiss spreads.
                double nl = noiseL.next(), nr = noiseR.next();
                l = high.process(bandL.process(m * metalShare + nl * (1.0 - metalShare)).band).high * env *
                    2.2;
                r = highR.process(bandR.process(m * metalShare + nr * (1.0 - metalShare)).band).high * env *
                    2.2;
                break;
            }
            case InstrumentKind::Tom: {
                double f = p.tune * (1.0 + 0.6 * std::exp(-t / 0.05));
                phase += f / sr;
                l = r = std::sin(kTwoPi * phase) * mainEnv * std::min(1.0, t * 2000.0);
                break;
            }
            case InstrumentKind::Shaker: {
                double env = std::min(1.0, t / 0.008) * mainEnv;
                l = bandL.process(noiseL.next()).band * env * 2.0;
                r = bandR.process(noiseR.next()).band * env * 2.0;
                break;
            }
            case InstrumentKind::Riser: {
                // Noise whose band climbs and swells over the riser's length, cut at the downbeat.
                double x = t / seconds;
                // Retuning every 16 samples saves work, and sample 0 is included, so the filters
                // are set before their first use. Squaring x holds the climb back: from 300 to
                // 7000 Hz, the halfway point is only at about 659 Hz.
                if (i % 16 == 0) {
                    double f = p.sweepFrom * std::pow(p.sweepTo / p.sweepFrom, x * x);
                    bandL.set(f, 0.5, sr);
                    bandR.set(f * 1.03, 0.5, sr);
                }
                // The last factor closes the sound over the final 5 ms, which avoids a click at
                // the cut.
                double env = x * x * std::min(1.0, (seconds - t) * 200.0);
                l = bandL.process(noiseL.next()).band * env * 2.0;
                r = bandR.process(noiseR.next()).band * env * 2.0;
                break;
            }
            case InstrumentKind::Synth:
                break;
        }
        mainEnv *= mainStep;
        pitchEnv *= pitchStep;
        // Adding instead of assigning lets overlapping hits mix.
        out.left[static_cast<size_t>(at + i)] += static_cast<float>(l * gain);
        out.right[static_cast<size_t>(at + i)] += static_cast<float>(r * gain);
    }
}

}  // namespace zv::music
