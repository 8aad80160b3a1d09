// zv_solver: finds an input script for each official level in the real play
// layer, checks that it completes the level with its three coins, and
// prints the table of how hard each level's path without coins is.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "InputScript.h"
#include "LevelReport.h"
#include "LevelRun.h"
#include "Replay.h"
#include "Solver.h"
#include "content/OfficialSongs.h"
#include "state/levels/LevelTools.h"

using namespace zv::solver;

namespace {

// 60 frames a second for 130 seconds, so 7800 frames. Replays are given this as their limit; the
// search is not.
constexpr int kFrameLimit = 60 * 130;
constexpr int kCoins = 3;

// Level ids start one above the song tracks: level 1 takes the song with track 0. An id without a
// song gets the default grid, tempo 120 and offset 0, and its beat distances are then measured
// against that.
BeatGrid gridFor(int id) {
    for (const auto& song : zv::content::kOfficialSongs)
        if (song.track == id - 1) return BeatGrid{song.tempo, song.beatOffset};
    return {};
}

std::optional<InputScript> readScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return InputScript::parse(text.str());
}

// The heading states that the script completes the level with all coins, so call this only after
// scriptCompletes has returned true for the same script.
bool writeScript(const std::string& path, int id, const InputScript& script) {
    std::ofstream out(path);
    out << script.text(
        {"Level " + std::to_string(id) + ": presses and releases by frame of the first attempt,",
         "counted from its first frame at 1/60 s; found by zv_solver, which completes the",
         "level with all three coins."});
    // Buffered text may reach the disk only here, so the flush has to come before the result is
    // read. A file that could not be opened also ends up as false.
    return static_cast<bool>(out.flush());
}

// Each call builds its own run, so the searches with and without coins share no state. An empty
// result means either that the level did not load or that the search failed.
std::optional<Solution> solveLevel(int id, bool coins, bool trace) {
    LevelRun run(id);
    if (!run.loaded()) return std::nullopt;
    SolveOptions options;
    options.takeCoins = coins;
    options.trace = trace;
    return Solver(run, gridFor(id), options).solve();
}

// Replays in a fresh run, so nothing left over from the search can help the script. Reaching the
// end is not enough: a replay that completes with 2 coins prints "completes with 2 coins" and
// returns false.
bool scriptCompletes(int id, const InputScript& script) {
    LevelRun run(id);
    ReplayResult r = replayScript(run, script, kFrameLimit);
    if (!r.completed || r.coins != kCoins)
        std::fprintf(stderr, "level %d: the script %s with %d coins (death at frame %d)\n", id,
                     r.completed ? "completes" : "fails", r.coins, r.deathFrame);
    return r.completed && r.coins == kCoins;
}

// One line a press on standard error: where it falls, its window, and how far
// it lies from the nearest beat or half beat, in frames.
void listJumps(int id, const Solution& easy) {
    for (const Decision& d : easy.decisions) {
        // Changes of a held button are not single presses, so they stay out of the list.
        if (d.held) continue;
        std::fprintf(stderr, "level %d: press at frame %d, window %d..%d (%d), %.1f frames off the beat\n",
                     id, d.frame, d.windowFirst, d.windowLast, d.window(), d.beatDistance * 60);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Finds and checks input scripts for the official levels"};
    std::string resources, scripts;
    std::vector<int> levels;
    bool write = false, checkOnly = false, trace = false, jumps = false;
    app.add_option("--resources", resources, "the built resources (LevelData.plist)")->required();
    app.add_option("--scripts", scripts, "the folder of the NN.inputs scripts")->required();
    app.add_option("levels", levels, "level ids (default: every shipped level)");
    app.add_flag("--write", write, "write the scripts found");
    app.add_flag("--check", checkOnly, "only replay the stored scripts with coins");
    app.add_flag("--trace", trace, "tell where the search finds no way past a death");
    app.add_flag("--jumps", jumps, "list the presses of the path without coins, with their windows");
    CLI11_PARSE(app, argc, argv);

    LevelRun::prepare(resources);
    if (levels.empty())
        for (int id = 1; id <= 20; ++id)
            if (LevelRun(id).loaded()) levels.push_back(id);

    std::printf("%s\n", LevelReport::header().c_str());
    bool allPass = true;
    std::vector<LevelReport> reports;
    for (int id : levels) {
        // Pads to two digits: level 7 becomes "/07.inputs". The slash is part of the name, so the
        // folder can be given without one.
        char name[16];
        std::snprintf(name, sizeof name, "/%02d.inputs", id);
        const std::string path = scripts + name;
        LevelReport report;
        report.id = id;
        report.difficulty = state::LevelTools::getLevel(id, true)->getDifficulty();
        report.requiredWindow = requiredWindow(id, report.difficulty);

        std::optional<InputScript> full;
        // --check replaces only the search with coins. The search without coins still runs below,
        // since measurePath needs its result.
        if (checkOnly) {
            full = readScript(path);
        } else if (std::optional<Solution> found = solveLevel(id, true, trace)) {
            full = found->script;
        }
        if (!full) std::fprintf(stderr, "level %d: no script with all coins\n", id);
        report.scriptPasses = full && scriptCompletes(id, *full);
        // The write comes last in the condition, so it happens only for a script that passed its
        // replay, and never under --check. A failed write ends the program before the remaining
        // levels.
        if (report.scriptPasses && write && !checkOnly && !writeScript(path, id, *full)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::optional<Solution> easy = solveLevel(id, false, trace);
        if (easy && jumps) listJumps(id, *easy);
        if (easy)
            measurePath(id, *easy, report);
        else
            std::fprintf(stderr, "level %d: no path without coins\n", id);
        std::printf("%s\n", report.row().c_str());
        std::fflush(stdout);
        // One failing level keeps this false to the end, but the later levels are still run and
        // reported.
        allPass &= report.passes();
        reports.push_back(report);
    }
    // This compares levels with each other, so it has to wait until all reports are in. A fault
    // here fails the whole run even if each level passed.
    for (const std::string& fault : flightOrderFaults(reports)) {
        std::printf("%s\n", fault.c_str());
        allPass = false;
    }
    return allPass ? 0 : 1;
}
