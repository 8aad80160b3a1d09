#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zv::music {

// A song as written in a score file: instruments, chord progressions, patterns and the
// sections that place them. Everything is in 4/4; time inside a score is counted in beats
// from the first downbeat.
enum class InstrumentKind { Kick, Snare, Clap, Hat, Tom, Crash, Shaker, Riser, Synth };

struct Instrument {
    std::string name;
    InstrumentKind kind = InstrumentKind::Synth;
    std::map<std::string, std::string> params;  // raw key=value pairs; read through `number`/`text`
    int line = 0;

    double number(const std::string& key, double fallback) const;
    std::string text(const std::string& key, const std::string& fallback) const;
    bool isDrum() const { return kind != InstrumentKind::Synth; }
};

struct Chord {
    int root = 0;                // pitch class 0..11
    int bass = 0;                // pitch class of the lowest note (slash chords)
    std::vector<int> intervals;  // semitones above the root, the root (0) included
    double beats = 4.0;
};

struct Progression {
    std::vector<Chord> chords;
    double totalBeats() const;
    const Chord& at(double beat) const;  // the chord sounding at a beat, the progression repeating
};

// How a melodic pattern's symbols are read.
enum class PatternKind { Drums, Bass, Arp, Chords, Lead };

enum class StepKind { Rest, Hold, Hit };

// Bass steps that depend on the chord's quality; other bass values are plain semitones above the root.
constexpr int kBassThird = -3;
constexpr int kBassFifth = -5;
constexpr int kBassSeventh = -7;
constexpr int kBassFifthBelow = -12;

struct Step {
    StepKind kind = StepKind::Rest;
    double velocity = 1.0;
    // Bass: semitones above the chord root. Arp: chord tone index (0-based). Lead: scale
    // degree (0-based, may exceed 6) plus `alter` semitones.
    int value = 0;
    int alter = 0;
};

struct Lane {
    std::string instrument;  // drums only: which drum plays the lane
    std::vector<Step> steps;
};

struct Pattern {
    std::string name;
    PatternKind kind = PatternKind::Lead;
    int bars = 1;
    std::vector<Lane> lanes;
    int line = 0;
};

struct Sweep {
    double from = 0.0;
    double to = 0.0;
};

struct Section {
    std::string name;
    int bars = 0;
    std::string progression;
    std::map<std::string, std::string> parts;  // instrument (or "drums") -> pattern name
    std::string fill;                          // drum pattern of the section's last bar
    std::string turn;                          // drum pattern of every fourth bar but the last
    std::optional<Sweep> lowpass;              // master filter sweeps in Hz across the section
    std::optional<Sweep> highpass;
    int riserBars = 0;
    bool crash = false;
    int shift = 0;  // transposition in semitones
    int line = 0;
};

struct Score {
    double tempo = 120.0;
    int tonic = 0;           // pitch class of the key
    std::vector<int> scale;  // seven semitone offsets of the mode
    double swing = 0.0;      // fraction of a sixteenth by which off-sixteenths are late
    double roomSize = 0.8;
    double roomDamp = 0.4;
    std::vector<Instrument> instruments;
    std::map<std::string, Progression> progressions;
    std::map<std::string, Pattern> patterns;
    std::map<std::string, Section> sections;
    std::vector<std::string> arrangement;

    const Instrument* instrument(const std::string& name) const;
    int totalBars() const;
    double secondsPerBeat() const { return 60.0 / tempo; }
};

}  // namespace zv::music
