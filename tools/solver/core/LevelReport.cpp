#include "LevelReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "Replay.h"

namespace zv::solver {

namespace {

constexpr int kEasyWindow = 8;
constexpr int kMiddleWindow = 5;
constexpr int kHardWindow = 3;
constexpr int kEasyLevels = 4;
// A press within a frame of a beat or half beat is on it.
constexpr double kOnBeatSeconds = 1.0 / 60;
constexpr float kPlayerHalf = 15;
constexpr int kFrameLimit = 60 * 130;

// How far a round hazard (a saw) reaches up and down from its centre into the
// player's box at x: the play layer meets a circle when it covers a corner of
// the box or its centre lies inside the box, so the reach is the circle's
// half chord at the nearer corner column; -1 when the circle is clear of the
// box's columns.
float roundReach(engine::Vec2 centre, float radius, float x) {
    const float dx = std::min(std::abs(centre.x - (x - kPlayerHalf)), std::abs(centre.x - (x + kPlayerHalf)));
    const bool between = std::abs(centre.x - x) <= kPlayerHalf;
    if (dx >= radius) return between ? 0.0f : -1.0f;
    return std::sqrt(radius * radius - dx * dx);
}

// The free height around the player: from the nearest thing above it that
// kills or blocks to the nearest below, within the flying corridor.
float freeHeight(LevelRun& run) {
    const gameplay::PlayerMotion& m = run.player();
    const gameplay::Corridor& corridor = run.layer().corridor();
    float above = corridor.top, below = corridor.bottom;
    const float x = m.position.x, y = m.position.y;
    for (const auto& entry : run.layer().allObjects()) {
        const objects::GameObjectType t = entry->type();
        if (t != objects::GameObjectType::Solid && t != objects::GameObjectType::Hazard &&
            t != objects::GameObjectType::Slope)
            continue;
        objects::GameObject* o = entry->object();
        if (o->getGroupDisabled()) continue;
        if (const float radius = o->getObjectRadius(); radius > 0) {
            const engine::Vec2 c = o->getRealPosition();
            const float reach = roundReach(c, radius, x);
            if (reach < 0) continue;
            if (c.y >= y) above = std::min(above, c.y - reach);
            if (c.y <= y) below = std::max(below, c.y + reach);
            continue;
        }
        const engine::Rect r = o->getObjectRect();
        if (r.getMaxX() < x - kPlayerHalf || r.getMinX() > x + kPlayerHalf) continue;
        if (r.getMinY() >= y) above = std::min(above, r.getMinY());
        if (r.getMaxY() <= y) below = std::max(below, r.getMaxY());
    }
    return above - below;
}

}  // namespace

int requiredWindow(int id, int difficulty) {
    if (id <= kEasyLevels) return kEasyWindow;
    if (difficulty == 3 || difficulty == 4) return kMiddleWindow;
    return kHardWindow;
}

bool LevelReport::passes() const {
    return scriptPasses && coinsOnEasyPath == 0 && (jumps == 0 || tightestWindow >= requiredWindow);
}

std::string LevelReport::header() {
    return "| level | difficulty | length s | jumps | on beat | tightest window (frames) | needed | "
           "narrowest flight (blocks) | coins on the easy path | script | verdict |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|";
}

std::string LevelReport::row() const {
    char flight[32] = "-";
    if (flightFrames > 0) std::snprintf(flight, sizeof flight, "%.1f", narrowestFlight / 30);
    char beat[32] = "-";
    if (jumps > 0) std::snprintf(beat, sizeof beat, "%d (%d%%)", onBeat, onBeat * 100 / jumps);
    char window[48] = "-";
    if (jumps > 0) std::snprintf(window, sizeof window, "%d (frame %d)", tightestWindow, tightestFrame);
    char out[512];
    std::snprintf(out, sizeof out, "| %d | %d | %.1f | %d | %s | %s | %d | %s | %d | %s | %s |", id,
                  difficulty, seconds, jumps, beat, window, requiredWindow, flight, coinsOnEasyPath,
                  scriptPasses ? "completes, 3 coins" : "fails", passes() ? "pass" : "FAIL");
    return out;
}

void measurePath(int levelId, const Solution& easy, LevelReport& report) {
    report.jumps = report.onBeat = 0;
    report.tightestWindow = std::numeric_limits<int>::max();
    for (const Decision& d : easy.decisions) {
        if (d.held) continue;
        ++report.jumps;
        if (d.beatDistance <= kOnBeatSeconds + 1e-6) ++report.onBeat;
        if (d.window() < report.tightestWindow) {
            report.tightestWindow = d.window();
            report.tightestFrame = d.frame;
        }
    }
    if (report.jumps == 0) report.tightestWindow = 0;

    LevelRun run(levelId);
    float narrowest = std::numeric_limits<float>::max();
    int flying = 0;
    ReplayResult r = replayScript(run, easy.script, kFrameLimit, [&](LevelRun& each) {
        if (!each.player().isFlying() || each.dead()) return;
        ++flying;
        narrowest = std::min(narrowest, freeHeight(each));
    });
    report.flightFrames = flying;
    report.narrowestFlight = flying > 0 ? narrowest : 0;
    report.coinsOnEasyPath = r.coins;
    report.seconds = run.songTime();
}

}  // namespace zv::solver
