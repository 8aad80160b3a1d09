/*
 * Turns a score into one time-ordered list of note events, with times in beats from the start of
 * the song. Sections are laid end to end; each adds its drum bars, then the repeats of its melodic
 * patterns, then crash, riser and filter sweeps. Leads take their pitch from the scale, the other
 * melodic parts from the chord at the note's start. A voicing depends on the instrument's previous
 * one, so the order of building affects the notes. Glides are linked last, after sorting.
 */
#include "Arranger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

namespace zv::music {
namespace {

constexpr double kBeatsPerBar = 4.0;
constexpr int kMaxVoices = 4;
constexpr int kDefaultBassLow = 28;      // E1: bass roots sit in the octave above
constexpr int kDefaultChordCenter = 62;  // D4: voiced chords gather around it
constexpr int kDefaultLeadOctave = 5;

// The remainder in C++ takes the sign of the dividend, so -1 would stay -1; here it becomes 11.
int mod12(int v) {
    return ((v % 12) + 12) % 12;
}

int intervalLike(const Chord& c, std::initializer_list<int> choices, int fallback) {
    for (int want : choices)
        for (int i : c.intervals)
            if (i == want) return i;
    return fallback;
}

// Chord tones as pitch classes, at most four: the fifth goes first when there are more.
std::vector<int> chordTones(const Chord& c, int shift) {
    std::vector<int> intervals = c.intervals;
    // A chord {0, 4, 7, 10, 14} becomes {0, 4, 10, 14}; anything still over four is cut from the
    // end.
    auto fifth = std::find(intervals.begin(), intervals.end(), 7);
    if (intervals.size() > kMaxVoices && fifth != intervals.end()) intervals.erase(fifth);
    if (intervals.size() > kMaxVoices) intervals.resize(kMaxVoices);
    std::vector<int> pcs;
    for (int i : intervals) pcs.push_back(mod12(c.root + i + shift));
    return pcs;
}

// Picks the inversion and octave closest to the previous voicing, so that voices move by steps.
std::vector<int> voiceLead(const std::vector<int>& pcs, const std::vector<int>& previous, int center) {
    std::vector<int> best;
    double bestCost = std::numeric_limits<double>::max();
    for (size_t rot = 0; rot < pcs.size(); ++rot) {
        // The 17 semitones searched hold every pitch class at least once, so each inversion gets a
        // candidate. For C major around 62 with nothing before it, 60 64 67 costs 0.6 * 1.67 = 1.0
        // and beats 55 60 64 at 1.4.
        for (int base = center - 14; base <= center + 2; ++base) {
            if (mod12(base) != pcs[rot]) continue;
            std::vector<int> v{base};
            for (size_t k = 1; k < pcs.size(); ++k) {
                int pc = pcs[(rot + k) % pcs.size()];
                int n = v.back() + 1;
                while (mod12(n) != pc) ++n;
                v.push_back(n);
            }
            double mean = 0.0;
            for (int n : v) mean += n;
            mean /= static_cast<double>(v.size());
            double cost = 0.6 * std::abs(mean - center);
            for (int n : v) {
                int nearest = 99;
                for (int p : previous) nearest = std::min(nearest, std::abs(n - p));
                // Without a previous voicing only the distance from the centre counts, and the 99
                // never enters the cost.
                if (!previous.empty()) cost += nearest;
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = v;
            }
        }
    }
    return best;
}

// Serves one build, which moves the result out. It refers to the score and uses chord addresses as
// cache keys, so the score must stay alive and unchanged meanwhile.
class Builder {
  public:
    explicit Builder(const Score& score) : score_(score) {}

    Arrangement build() {
        double sectionStart = 0.0;
        int bar = 0;
        for (const std::string& name : score_.arrangement) {
            const Section& s = score_.sections.at(name);
            section(s, sectionStart, bar);
            sectionStart += s.bars * kBeatsPerBar;
            bar += s.bars;
        }
        out_.beats = sectionStart;
        // The stable sort keeps notes that start together in the order they were added. linkGlides
        // needs time order and holds pointers into the list, so no event may be added or moved
        // while it runs.
        std::stable_sort(out_.events.begin(), out_.events.end(),
                         [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
        linkGlides();
        return std::move(out_);
    }

  private:
    void section(const Section& s, double start, int firstBar) {
        const Progression* prog = s.progression.empty() ? nullptr : &score_.progressions.at(s.progression);
        double end = start + s.bars * kBeatsPerBar;
        for (int b = 0; b < s.bars; ++b) {
            // The fill takes the last bar ahead of the turn, which takes every fourth. In an 8-bar
            // section with both, bar 4 is the turn and bar 8 the fill.
            std::string drums = partOf(s, "drums");
            if (b == s.bars - 1 && !s.fill.empty())
                drums = s.fill;
            else if (!s.turn.empty() && (b + 1) % 4 == 0)
                drums = s.turn;
            if (!drums.empty()) drumBar(score_.patterns.at(drums), b, start + b * kBeatsPerBar, firstBar + b);
        }
        for (const auto& [part, patternName] : s.parts) {
            if (part == "drums") continue;
            int inst = indexOf(part);
            const Pattern& p = score_.patterns.at(patternName);
            double patternBeats = p.bars * kBeatsPerBar;
            // The small margin stops rounding from starting one more repeat at the very end. A
            // repeat may overrun the section and is cut in melodic: a 3-bar pattern in 4 bars
            // plays only one bar of its second pass.
            for (double rep = start; rep < end - 1e-9; rep += patternBeats)
                melodic(p, inst, s, prog, start, rep, end);
        }
        if (s.crash)
            add(NoteEvent{kindIndex(InstrumentKind::Crash), start, 0.0, 0.0, 1.0, -1.0, firstBar, 0.0});
        if (s.riserBars > 0) {
            // The riser ends with the section and is never longer than it: 2 bars in an 8-bar
            // section start 24 beats in.
            int bars = std::min(s.riserBars, s.bars);
            double at = end - bars * kBeatsPerBar;
            add(NoteEvent{kindIndex(InstrumentKind::Riser), at, bars * kBeatsPerBar, 0.0, 1.0, -1.0,
                          firstBar + s.bars - bars, 0.0});
        }
        if (s.lowpass) out_.lowpass.push_back(SweepSpan{start, end, *s.lowpass});
        if (s.highpass) out_.highpass.push_back(SweepSpan{start, end, *s.highpass});
    }

    double stepTime(size_t index, size_t stepsPerBar) const {
        double stepBeats = kBeatsPerBar / static_cast<double>(stepsPerBar);
        double t = static_cast<double>(index) * stepBeats;
        // Swing delays the odd sixteenths only. With swing 0.2, step 1 falls at 0.25 + 0.2 * 0.25
        // = 0.3 beats.
        if (stepsPerBar == 16 && index % 2 == 1) t += score_.swing * stepBeats;
        return t;
    }

    void drumBar(const Pattern& p, int barInSection, double barStart, int songBar) {
        int patternBar = barInSection % p.bars;
        for (const Lane& lane : p.lanes) {
            size_t perBar = lane.steps.size() / static_cast<size_t>(p.bars);
            for (size_t i = 0; i < perBar; ++i) {
                const Step& st = lane.steps[static_cast<size_t>(patternBar) * perBar + i];
                if (st.kind != StepKind::Hit) continue;
                double inBar = stepTime(i, perBar);
                add(NoteEvent{indexOf(lane.instrument), barStart + inBar, 0.0, 0.0, st.velocity, -1.0,
                              songBar, inBar});
            }
        }
    }

    void melodic(const Pattern& p, int inst, const Section& s, const Progression* prog, double sectionStart,
                 double repStart, double sectionEnd) {
        const Instrument& instrument = score_.instruments[static_cast<size_t>(inst)];
        const std::vector<Step>& steps = p.lanes[0].steps;
        size_t perBar = steps.size() / static_cast<size_t>(p.bars);
        double gate = instrument.number("gate", 1.0);
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].kind != StepKind::Hit) continue;
            size_t barOfPattern = i / perBar;
            double barStart = repStart + static_cast<double>(barOfPattern) * kBeatsPerBar;
            double at = barStart + stepTime(i % perBar, perBar);
            if (at >= sectionEnd - 1e-9) break;
            // The note lasts over the Hold steps that follow it. A hit on step 4 of 16 with holds
            // on 5 and 6 runs from 1.0 to 1.75 without swing; a gate of 0.5 then leaves 0.375
            // beats.
            size_t j = i + 1;
            while (j < steps.size() && steps[j].kind == StepKind::Hold) ++j;
            double until =
                repStart + static_cast<double>(j / perBar) * kBeatsPerBar + stepTime(j % perBar, perBar);
            // A hold does not carry over into the next repeat.
            if (j == steps.size()) until = repStart + p.bars * kBeatsPerBar;
            until = std::min(until, sectionEnd);
            double length = (until - at) * gate;
            int songBar = static_cast<int>(std::floor(at / kBeatsPerBar + 1e-9));
            NoteEvent e{inst, at, length, 0.0, steps[i].velocity, -1.0, songBar, at - songBar * kBeatsPerBar};
            // Read at the note's start, so a note held over a chord change keeps its pitch. It is
            // null without a progression, which bass, arpeggio and chord patterns cannot do
            // without.
            const Chord* chord = prog ? &prog->at(at - sectionStart) : nullptr;
            switch (p.kind) {
                case PatternKind::Lead:
                    e.pitch = leadPitch(instrument, steps[i], s.shift);
                    add(e);
                    break;
                case PatternKind::Bass:
                    e.pitch = bassPitch(instrument, *chord, steps[i].value, s.shift);
                    add(e);
                    break;
                case PatternKind::Arp: {
                    const std::vector<int>& v = voicing(inst, instrument, *chord, s.shift);
                    int n = static_cast<int>(v.size());
                    // Values past the top voice climb by octaves: with three voices, 4 gives the
                    // second voice 12 semitones up.
                    e.pitch = v[static_cast<size_t>(steps[i].value % n)] + 12 * (steps[i].value / n);
                    add(e);
                    break;
                }
                case PatternKind::Chords:
                    for (int note : voicing(inst, instrument, *chord, s.shift)) {
                        e.pitch = note;
                        add(e);
                    }
                    break;
                case PatternKind::Drums:
                    break;
            }
        }
    }

    double leadPitch(const Instrument& inst, const Step& st, int shift) const {
        int octave = static_cast<int>(inst.number("oct", kDefaultLeadOctave));
        int degree = st.value;
        // Rounds down rather than toward zero, so that the scale index stays within 0 to 6: degree
        // -1 gives octave -1 and index 6, and -7 gives octave -1 and index 0.
        int octaves = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        int inScale = degree - octaves * 7;
        return 12 * (octave + 1) + score_.tonic + score_.scale[static_cast<size_t>(inScale)] + 12 * octaves +
               st.alter + shift;
    }

    double bassPitch(const Instrument& inst, const Chord& c, int value, int shift) const {
        int low = static_cast<int>(inst.number("low", kDefaultBassLow));
        // Puts a pitch class in the twelve notes from low up: with low 28, C lands on 36 and E on
        // 28 itself.
        auto place = [&](int pc) { return low + mod12(pc + shift - low); };
        // Zero plays the chord's bass note, which may differ from its root; the other values count
        // from the root.
        if (value == 0) return place(c.bass);
        int root = place(c.root);
        if (value == kBassThird) return root + intervalLike(c, {3, 4, 2, 5}, 4);
        if (value == kBassFifth) return root + intervalLike(c, {7, 6, 8}, 7);
        if (value == kBassSeventh) return root + intervalLike(c, {10, 11, 9}, 10);
        if (value == kBassFifthBelow) return root + intervalLike(c, {7, 6, 8}, 7) - 12;
        return root + value;
    }

    const std::vector<int>& voicing(int inst, const Instrument& instrument, const Chord& c, int shift) {
        auto key = std::make_pair(inst, &c);
        auto cached = cache_.find(key);
        // An entry holds for one shift only; another shift voices the chord anew and overwrites
        // it.
        if (cached != cache_.end() && cached->second.second == shift) return cached->second.first;
        int center = static_cast<int>(instrument.number("center", kDefaultChordCenter));
        // An instrument's first chord finds an empty previous voicing here and settles around the
        // centre.
        std::vector<int> v = voiceLead(chordTones(c, shift), previous_[inst], center);
        previous_[inst] = v;
        cache_[key] = {v, shift};
        return cache_[key].first;
    }

    // Legato notes of gliding instruments slide from the note before.
    void linkGlides() {
        std::map<int, const NoteEvent*> last;
        for (NoteEvent& e : out_.events) {
            const Instrument& inst = score_.instruments[static_cast<size_t>(e.instrument)];
            if (inst.isDrum() || inst.number("glide", 0.0) <= 0.0) continue;
            auto it = last.find(e.instrument);
            // The slide needs the earlier note to reach this one's start, so a gate of 0.9 between
            // adjacent notes breaks it. Otherwise fromPitch keeps the -1 it was created with.
            if (it != last.end() && it->second->start + it->second->length >= e.start - 1e-6)
                e.fromPitch = it->second->pitch;
            last[e.instrument] = &e;
        }
    }

    std::string partOf(const Section& s, const std::string& part) const {
        auto it = s.parts.find(part);
        return it == s.parts.end() ? std::string() : it->second;
    }

    int indexOf(const std::string& name) const {
        for (size_t i = 0; i < score_.instruments.size(); ++i)
            if (score_.instruments[i].name == name) return static_cast<int>(i);
        return -1;
    }

    int kindIndex(InstrumentKind kind) const {
        for (size_t i = 0; i < score_.instruments.size(); ++i)
            if (score_.instruments[i].kind == kind) return static_cast<int>(i);
        return -1;
    }

    void add(const NoteEvent& e) { out_.events.push_back(e); }

    const Score& score_;
    Arrangement out_;
    std::map<int, std::vector<int>> previous_;
    // A held chord keeps its voicing while a pattern repeats over it.
    std::map<std::pair<int, const Chord*>, std::pair<std::vector<int>, int>> cache_;
};

}  // namespace

Arrangement Arranger::arrange(const Score& score) {
    return Builder(score).build();
}

}  // namespace zv::music
