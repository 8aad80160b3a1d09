// zv_audio_check: measures the rendered songs and effects (length, level, peaks, stereo image,
// where the first beat lands and how cleanly the loops join) and fails when one is off.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "AudioFile.h"
#include "Master.h"
#include "SongTable.h"

using namespace zv::music;

namespace {

// Must equal the constant of the same name in synth_main.cpp, which places the first downbeat that
// this tool measures.
constexpr double kPlaybackLead = 0.120;
constexpr double kClipLevel = 0.999;       // a decoded sample this loud counts as clipped
constexpr double kMinSongSeconds = 105.0;  // longer than the longest level, with room to spare
constexpr double kMaxEffectSeconds = 3.0;
constexpr double kMaxPeakDb = -0.1;
constexpr double kLoudRange[2] = {-16.0, -9.0};
constexpr double kMinSideDb = -40.0;  // side against mid energy: below this the file is mono
constexpr double kMaxBeatErrorMs = 15.0;
constexpr double kOnsetShareOfPeak = 0.1;
constexpr double kJoinPercentile = 0.999;

// The floor keeps silence finite, at -180 dB.
double db(double v) {
    return 20.0 * std::log10(std::max(v, 1e-9));
}

// An onset of -1 means that no sample rose above the threshold, as in a silent file.
struct Measure {
    double seconds = 0, peakDb = 0, rmsDb = 0, loudDb = 0, sideDb = 0;
    long clipped = 0;
    double onset = -1;
    double joinRatio = 0;  // end-to-start step against the 99.9th percentile of steps
};

Measure measure(const DecodedAudio& a) {
    Measure m;
    const StereoBuffer& b = a.samples;
    m.seconds = static_cast<double>(b.size()) / a.sampleRate;
    double peak = 0, sum = 0, mid = 0, side = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double l = b.left[i], r = b.right[i];
        peak = std::max({peak, std::fabs(l), std::fabs(r)});
        if (std::fabs(l) >= kClipLevel || std::fabs(r) >= kClipLevel) ++m.clipped;
        // Averages the energy of both channels, so a sound on one side only reads 3 dB lower than
        // the same sound on both.
        sum += 0.5 * (l * l + r * r);
        mid += 0.25 * (l + r) * (l + r);
        side += 0.25 * (l - r) * (l - r);
    }
    m.peakDb = db(peak);
    m.rmsDb = 10.0 * std::log10(sum / std::max<double>(1, b.size()) + 1e-18);
    m.loudDb = Master::loudPassagesDb(b, a.sampleRate);
    // Identical channels have no side energy and fall far below zero; a sound in one channel only
    // gives 0 dB. The tiny terms keep silence from dividing by zero.
    m.sideDb = 10.0 * std::log10((side + 1e-18) / (mid + 1e-18));
    for (size_t i = 0; i < b.size(); ++i) {
        // The threshold is relative to the file's own peak, so the onset does not depend on
        // mastering level. The strict comparison leaves a silent file without an onset.
        if (std::max(std::fabs(b.left[i]), std::fabs(b.right[i])) > kOnsetShareOfPeak * peak) {
            m.onset = static_cast<double>(i) / a.sampleRate;
            break;
        }
    }
    if (b.size() > 2) {
        std::vector<float> steps;
        steps.reserve(b.size());
        for (size_t i = 1; i < b.size(); ++i)
            steps.push_back(
                std::max(std::fabs(b.left[i] - b.left[i - 1]), std::fabs(b.right[i] - b.right[i - 1])));
        // For 10001 samples there are 10000 steps and k is 9989, so a few extreme jumps cannot set
        // the reference. nth_element puts the right value at k without a full sort, but the steps
        // lose their time order.
        size_t k = static_cast<size_t>(kJoinPercentile * static_cast<double>(steps.size() - 1));
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
        // When a loop repeats, its last sample is followed by its first; this is the size of that
        // step.
        double join =
            std::max(std::fabs(b.left.front() - b.left.back()), std::fabs(b.right.front() - b.right.back()));
        m.joinRatio = join / std::max(1e-9f, steps[k]);
    }
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures the rendered music and sound effects."};
    std::string songs, artists, dir, markdown;
    std::vector<std::string> effects;
    app.add_option("--songs", songs, "song table; its songs are checked when given");
    app.add_option("--artists", artists, "artist table, with the song table");
    app.add_option("--dir", dir, "folder of the rendered files")->required();
    app.add_option("--effect", effects, "a sound effect file name inside the folder");
    app.add_option("--markdown", markdown, "also write the table to this file");
    CLI11_PARSE(app, argc, argv);

    SongTableResult table;
    if (!songs.empty()) table = SongTable::read(songs, artists);
    if (!table.error.empty()) {
        std::fprintf(stderr, "%s\n", table.error.c_str());
        return 1;
    }
    std::string out =
        "| file | kind | length s | loud RMS dBFS | RMS dBFS | peak dBFS | clipped | side/mid dB | first "
        "beat ms | "
        "loop join |\n|---|---|---|---|---|---|---|---|---|---|\n";
    std::vector<std::string> faults;
    // Collects faults instead of stopping, so one run reports on all the files.
    auto check = [&](bool ok, const std::string& file, const std::string& what) {
        if (!ok) faults.push_back(file + ": " + what);
    };
    // The song pointer is null for an effect and otherwise points into table.songs, which must not
    // change while the items are in use.
    struct Item {
        std::string file;
        const SongEntry* song;
    };
    std::vector<Item> items;
    for (const SongEntry& s : table.songs) items.push_back({s.file, &s});
    for (const std::string& e : effects) items.push_back({e, nullptr});

    for (const Item& item : items) {
        std::optional<DecodedAudio> audio = AudioFile::read(dir + "/" + item.file);
        if (!audio) {
            // An unreadable file gets no table row but still counts as a fault and makes the run
            // fail.
            faults.push_back(item.file + ": cannot be read");
            continue;
        }
        Measure m = measure(*audio);
        const SongEntry* s = item.song;
        std::string kind = !s ? "effect" : s->loop ? "loop" : "song";
        check(audio->channels == 2, item.file, "not stereo");
        check(audio->sampleRate == 44100, item.file, "not 44.1 kHz");
        check(m.clipped == 0, item.file, "clipped samples");
        check(m.peakDb <= kMaxPeakDb, item.file, "peak too close to full scale");
        char beat[32] = "-", join[32] = "-";
        // Effects are exempt from the stereo and loudness limits, and so may be mono or quiet.
        if (s) {
            check(m.sideDb > kMinSideDb, item.file, "no stereo image");
            check(m.loudDb >= kLoudRange[0] && m.loudDb <= kLoudRange[1], item.file, "level out of range");
        }
        if (s && !s->loop) {
            // Positive means late. With a beat offset of 0.5 s the onset is due at 0.620 s, so one
            // at 0.630 s reads +10.0 ms and passes. A file without an onset misses by more than a
            // second and fails.
            double error = (m.onset - (kPlaybackLead + s->beatOffset)) * 1000.0;
            std::snprintf(beat, sizeof beat, "%+.1f", error);
            check(std::fabs(error) <= kMaxBeatErrorMs, item.file, "first beat off the grid");
            check(m.seconds >= kMinSongSeconds, item.file, "too short for a level");
        }
        if (s && s->loop) {
            // A bar is four beats, or 240 / tempo seconds: 16 s at 120 beats per minute is 8 bars.
            // The tolerance is tight enough that at this tempo a single extra sample at 44.1 kHz
            // fails.
            double bars = m.seconds * s->tempo / 240.0;
            check(std::fabs(bars - std::round(bars)) < 1e-6, item.file, "loop is not a whole number of bars");
            std::snprintf(join, sizeof join, "%.2f", m.joinRatio);
            // The wrap may be no larger than a step the music itself already makes, so it should
            // not stand out as a click.
            check(m.joinRatio <= 1.0, item.file, "loop end does not join its start");
        }
        if (!s) check(m.seconds <= kMaxEffectSeconds, item.file, "effect too long");
        char row[512];
        std::snprintf(row, sizeof row, "| %s | %s | %.2f | %.1f | %.1f | %.1f | %ld | %.1f | %s | %s |\n",
                      item.file.c_str(), kind.c_str(), m.seconds, m.loudDb, m.rmsDb, m.peakDb, m.clipped,
                      m.sideDb, beat, join);
        out += row;
    }
    // The table goes out even when checks fail, so the measured values are there to explain the
    // faults. Faults go to stderr, and any fault makes the exit code 1.
    std::fputs(out.c_str(), stdout);
    if (!markdown.empty()) std::ofstream(markdown) << out;
    for (const std::string& f : faults) std::fprintf(stderr, "FAULT %s\n", f.c_str());
    std::printf("%zu files, %zu faults\n", items.size(), faults.size());
    return faults.empty() ? 0 : 1;
}
