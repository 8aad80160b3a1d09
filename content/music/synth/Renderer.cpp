/*
 * Mixes an arrangement into one stereo buffer. Each instrument is rendered alone into a scratch
 * buffer, goes through its own delay, ducking and panning, and is added to the master and, scaled,
 * to a reverb send. The reverb, the filter sweeps and the rumble cut follow on the whole mix. One
 * timeline turns beats into samples for notes, ducking and sweeps alike, which keeps them aligned.
 * For a loop the returned buffer holds all the passes, and loopSamples gives the length of one.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "DrumVoice.h"
#include "Reverb.h"
#include "StereoDelay.h"
#include "Svf.h"
#include "SynthVoice.h"

namespace zv::music {
namespace {

constexpr int kLoopPasses = 3;         // a loop is rendered three times and the middle pass kept
constexpr double kDuckAttack = 0.003;  // seconds the duck takes to close before a kick
constexpr double kDuckRecover = 0.45;  // beats to open again
constexpr double kSweepFade = 0.015;   // seconds to fade a master filter in or out
constexpr double kRumbleCut = 28.0;    // Hz
constexpr int kSweepBlock = 16;

// Maps beats to sample positions, with the lead in seconds. At 0.5 seconds per beat, 48000 Hz and
// a lead of 0.1, beat 4 lands on sample 100800. Each position is rounded on its own, so errors do
// not add up along the song.
struct Timeline {
    double secondsPerBeat;
    double sampleRate;
    double lead;
    int64_t sample(double beats) const { return std::llround((lead + beats * secondsPerBeat) * sampleRate); }
};

// Lays the events out once per pass: with 16 beats, an event at beat 3 also appears at 19 and 35.
// Bar and beatInBar keep their values from the first pass.
std::vector<NoteEvent> repeated(const std::vector<NoteEvent>& events, double beats, int passes) {
    std::vector<NoteEvent> out;
    for (int p = 0; p < passes; ++p) {
        for (NoteEvent e : events) {
            e.start += p * beats;
            out.push_back(e);
        }
    }
    return out;
}

std::vector<SweepSpan> repeated(const std::vector<SweepSpan>& spans, double beats, int passes) {
    std::vector<SweepSpan> out;
    for (int p = 0; p < passes; ++p) {
        for (SweepSpan s : spans) {
            s.start += p * beats;
            s.end += p * beats;
            out.push_back(s);
        }
    }
    return out;
}

// How far each sample is ducked (0 open, 1 closed) after the kicks.
std::vector<float> duckCurve(const Score& score, const std::vector<NoteEvent>& events, const Timeline& tl,
                             size_t size) {
    std::vector<float> dip(size, 0.0f);
    const int64_t attack = static_cast<int64_t>(kDuckAttack * tl.sampleRate);
    const int64_t recover = static_cast<int64_t>(kDuckRecover * tl.secondsPerBeat * tl.sampleRate);
    for (const NoteEvent& e : events) {
        if (score.instruments[static_cast<size_t>(e.instrument)].kind != InstrumentKind::Kick) continue;
        int64_t at = tl.sample(e.start);
        // The dip starts before the kick, so the other sounds are already out of the way when it
        // hits.
        for (int64_t i = -attack; i < recover; ++i) {
            int64_t n = at + i;
            if (n < 0 || n >= static_cast<int64_t>(size)) continue;
            double d =
                i < 0 ? static_cast<double>(i + attack) / attack : 1.0 - static_cast<double>(i) / recover;
            // Squaring makes the recovery fast at first and gentle at the end: halfway through,
            // the dip is down to 0.25.
            if (i >= 0) d *= d;
            float v = static_cast<float>(d * e.velocity);
            // Overlapping dips take the deeper one; adding them could push the curve past 1.
            dip[static_cast<size_t>(n)] = std::max(dip[static_cast<size_t>(n)], v);
        }
    }
    return dip;
}

// Sweeps a master filter across the marked spans and leaves the rest untouched.
void sweep(StereoBuffer& b, const std::vector<SweepSpan>& spans, const Timeline& tl, bool lowpass) {
    if (spans.empty()) return;
    // Both curves are filled for all spans before any filtering, so overlaps are settled first and
    // the audio is filtered once.
    std::vector<float> wet(b.size(), 0.0f), cutoff(b.size(), 0.0f);
    const int64_t fade = static_cast<int64_t>(kSweepFade * tl.sampleRate);
    for (const SweepSpan& s : spans) {
        int64_t a = tl.sample(s.start), z = tl.sample(s.end);
        for (int64_t n = std::max<int64_t>(0, a - fade); n < std::min<int64_t>(z + fade, b.size()); ++n) {
            // The clamp holds the cutoff at its start or end value during the fades outside the
            // span.
            double x = std::clamp(static_cast<double>(n - a) / static_cast<double>(z - a), 0.0, 1.0);
            double w = n < a    ? static_cast<double>(n - (a - fade)) / fade
                       : n >= z ? 1.0 - static_cast<double>(n - z) / fade
                                : 1.0;
            size_t i = static_cast<size_t>(n);
            // Where spans overlap the stronger one sets the cutoff, and on a tie the later one in
            // the list.
            if (w >= wet[i]) {
                wet[i] = static_cast<float>(w);
                // The sweep is even in pitch, not in Hz: halfway from 200 to 20000 Hz it is at
                // 2000 Hz.
                cutoff[i] = static_cast<float>(s.hz.from * std::pow(s.hz.to / s.hz.from, x));
            }
        }
    }
    Svf fl, fr;
    for (size_t i = 0; i < b.size(); ++i) {
        // Clearing the filters between spans keeps old state from sounding at the next one.
        if (wet[i] <= 0.0f) {
            fl.reset();
            fr.reset();
            continue;
        }
        // The cutoff is refreshed once per block and also on entering a span, which may happen in
        // the middle of a block. At sample 0 the first test already holds, so wet[i - 1] is not
        // read there.
        if (i % kSweepBlock == 0 || wet[i - 1] <= 0.0f) {
            fl.set(cutoff[i], 0.25, tl.sampleRate);
            fr.set(cutoff[i], 0.25, tl.sampleRate);
        }
        Svf::Out l = fl.process(b.left[i]), r = fr.process(b.right[i]);
        float yl = static_cast<float>(lowpass ? l.low : l.high),
              yr = static_cast<float>(lowpass ? r.low : r.high);
        // Crossfades from the dry to the filtered sample, so a sweep enters and leaves without a
        // click.
        b.left[i] += (yl - b.left[i]) * wet[i];
        b.right[i] += (yr - b.right[i]) * wet[i];
    }
}

void removeRumble(StereoBuffer& b, double sr) {
    Svf l, r;
    l.set(kRumbleCut, 0.0, sr);
    r.set(kRumbleCut, 0.0, sr);
    for (size_t i = 0; i < b.size(); ++i) {
        b.left[i] = static_cast<float>(l.process(b.left[i]).high);
        b.right[i] = static_cast<float>(r.process(b.right[i]).high);
    }
}

}  // namespace

int64_t Renderer::loopSamples(const Score& score, const Arrangement& arrangement, double sampleRate) {
    return std::llround(arrangement.beats * score.secondsPerBeat() * sampleRate);
}

StereoBuffer Renderer::render(const Score& score, const Arrangement& arrangement,
                              const RenderOptions& options) {
    const double sr = options.sampleRate;
    const int passes = options.loop ? kLoopPasses : 1;
    // A loop takes no lead, so its second pass starts exactly at sample `pass`.
    Timeline tl{score.secondsPerBeat(), sr, options.loop ? 0.0 : options.leadSeconds};
    const std::vector<NoteEvent> events = repeated(arrangement.events, arrangement.beats, passes);
    const int64_t pass = loopSamples(score, arrangement, sr);
    // A loop needs no tail either: what rings past the end of one pass sounds in the next.
    const size_t size = options.loop
                            ? static_cast<size_t>(pass * passes)
                            : static_cast<size_t>(tl.sample(arrangement.beats) + options.tailSeconds * sr);

    StereoBuffer master, send, scratch;
    master.resize(size);
    send.resize(size);
    scratch.resize(size);
    const std::vector<float> dip = duckCurve(score, events, tl, size);

    for (size_t idx = 0; idx < score.instruments.size(); ++idx) {
        const Instrument& inst = score.instruments[idx];
        scratch.clear();
        bool any = false;
        SynthPatch synth = SynthPatch::from(inst);
        DrumPatch drum = DrumPatch::from(inst);
        // Each instrument has its own starting seed and each note the next number, so repeated
        // hits differ while a new render of the same score gets the same seeds.
        uint32_t seed = static_cast<uint32_t>(idx * 7919 + 1);
        for (const NoteEvent& e : events) {
            if (e.instrument != static_cast<int>(idx)) continue;
            any = true;
            int64_t at = tl.sample(e.start);
            double seconds = e.length * tl.secondsPerBeat;
            if (inst.isDrum())
                DrumVoice::render(drum, e.velocity, seconds, sr, ++seed, scratch, at);
            else
                SynthVoice::render(synth, e.pitch, e.fromPitch, e.velocity, seconds, sr, ++seed, scratch, at);
        }
        if (!any) continue;
        double delayMix = inst.number("delay", 0.0);
        if (delayMix > 0.0) {
            // The delay time is given in beats: 0.75 at 0.5 seconds per beat is 0.375 seconds.
            StereoDelay delay(inst.number("dtime", 0.75) * tl.secondsPerBeat, inst.number("dfb", 0.35),
                              delayMix, sr);
            delay.process(scratch);
        }
        const float duck = static_cast<float>(inst.number("duck", 0.0));
        const double pan = std::clamp(inst.number("pan", 0.0), -1.0, 1.0);
        // Panning only turns down the far side: 0.5 gives left 0.5 and right 1, and the centre
        // leaves both at 1.
        const float gl = static_cast<float>(std::min(1.0, 1.0 - pan)),
                    gr = static_cast<float>(std::min(1.0, 1.0 + pan));
        const float reverb = static_cast<float>(inst.number("reverb", 0.0));
        for (size_t i = 0; i < size; ++i) {
            // Ducking comes after the delay, so echoes dip too. The send is taken after it as
            // well, so the reverb is fed less during a kick.
            float g = 1.0f - duck * dip[i];
            float l = scratch.left[i] * g * gl, r = scratch.right[i] * g * gr;
            master.left[i] += l;
            master.right[i] += r;
            send.left[i] += l * reverb;
            send.right[i] += r * reverb;
        }
    }
    Reverb room(score.roomSize, score.roomDamp, sr);
    room.process(send, master);
    // The sweeps run after the reverb so that they filter the room sound along with the notes.
    sweep(master, repeated(arrangement.lowpass, arrangement.beats, passes), tl, true);
    sweep(master, repeated(arrangement.highpass, arrangement.beats, passes), tl, false);
    removeRumble(master, sr);
    return master;
}

}  // namespace zv::music
