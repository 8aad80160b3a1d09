/*
 * Answers questions about a score held in memory: typed parameter reads, the chord at a beat, and
 * the song's length from its arranged sections.
 */
#include "Score.h"

#include <charconv>
#include <cmath>

namespace zv::music {

double Instrument::number(const std::string& key, double fallback) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    double value = fallback;
    const std::string& s = it->second;
    // When no number can be read, from_chars leaves value alone and the fallback survives.
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

std::string Instrument::text(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

double Progression::totalBeats() const {
    double total = 0.0;
    for (const Chord& c : chords) total += c.beats;
    return total;
}

const Chord& Progression::at(double beat) const {
    double total = totalBeats();
    double pos = std::fmod(beat, total);
    // fmod keeps the sign of beat: in a progression of 16 beats, -1 becomes 15.
    if (pos < 0.0) pos += total;
    for (const Chord& c : chords) {
        // A small tolerance keeps a chord change exactly on a step from being read as the old chord.
        if (pos < c.beats - 1e-9) return c;
        pos -= c.beats;
    }
    // Reached when pos lies within the tolerance of the progression's end, which still belongs to
    // the last chord.
    return chords.back();
}

const Instrument* Score::instrument(const std::string& name) const {
    for (const Instrument& i : instruments)
        if (i.name == name) return &i;
    return nullptr;
}

int Score::totalBars() const {
    int bars = 0;
    for (const std::string& name : arrangement) bars += sections.at(name).bars;
    return bars;
}

}  // namespace zv::music
