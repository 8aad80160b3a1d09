/*
 * Reduces an arrangement to weighted pulse times and prints them as text. A first pass over the
 * events collects drum hits and remembers their bars; a second fills the other bars from pitched
 * notes that start on a whole beat. Both feed one map ordered by time, so markers come out sorted
 * and without duplicates.
 */
#include "BeatMarkers.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace zv::music {
namespace {

constexpr double kStrong = 1.0;
constexpr double kKick = 0.9;
constexpr double kLight = 0.8;
constexpr double kGhostVelocity = 0.6;  // quieter hits than this do not pulse

// Zero means that the kind never pulses, as with hats, toms and risers.
double drumWeight(InstrumentKind kind, double beatInBar) {
    switch (kind) {
        case InstrumentKind::Crash:
            return kStrong;
        case InstrumentKind::Kick:
            return beatInBar < 1e-6 ? kStrong : kKick;
        case InstrumentKind::Snare:
        case InstrumentKind::Clap:
            return kLight;
        default:
            return 0.0;
    }
}

}  // namespace

std::vector<BeatMarker> BeatMarkers::fromArrangement(const Score& score, const Arrangement& arrangement,
                                                     double beatOffset) {
    // Keyed by hundredths of a second so that hits that print alike merge, keeping the strongest.
    std::map<long, double> byTime;
    auto put = [&](double beats, double weight) {
        // At 0.5 seconds per beat and no offset, beat 3 becomes key 150, or 1.50 seconds.
        long key = std::lround((beats * score.secondsPerBeat() + beatOffset) * 100.0);
        double& w = byTime[key];
        if (weight > w) w = weight;
    };
    std::set<int> drumBars;
    for (const NoteEvent& e : arrangement.events) {
        const Instrument& inst = score.instruments[static_cast<size_t>(e.instrument)];
        double w = drumWeight(inst.kind, e.beatInBar);
        // Skipped hits do not claim their bar, so a bar with only hats or ghost hits still pulses
        // on its notes.
        if (w <= 0.0 || e.velocity < kGhostVelocity) continue;
        put(e.start, w);
        drumBars.insert(e.bar);
    }
    for (const NoteEvent& e : arrangement.events) {
        const Instrument& inst = score.instruments[static_cast<size_t>(e.instrument)];
        if (inst.isDrum() || drumBars.count(e.bar)) continue;
        double beat = e.beatInBar;
        if (std::fabs(beat - std::round(beat)) > 1e-6) continue;
        put(e.start, beat < 1e-6 ? kStrong : kLight);
    }
    std::vector<BeatMarker> out;
    for (const auto& [key, weight] : byTime) {
        // A negative offset can move hits to before playback starts; those are dropped.
        if (key < 0) continue;
        out.push_back(BeatMarker{static_cast<double>(key) / 100.0, weight});
    }
    return out;
}

std::string BeatMarkers::format(const std::vector<BeatMarker>& markers) {
    std::string out;
    char buf[32];
    for (const BeatMarker& m : markers) {
        // Only the first marker goes without a leading separator, as in "1.50~0.90~2.00~1.00".
        std::snprintf(buf, sizeof buf, "%s%.2f~%.2f", out.empty() ? "" : "~", m.seconds, m.weight);
        out += buf;
    }
    return out;
}

}  // namespace zv::music
