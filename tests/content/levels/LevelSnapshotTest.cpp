// A run put back from a snapshot goes on exactly as the run that was never
// put back: each official level is played with its script, and at several
// frames a snapshot is taken, the run wanders off (no input for a while:
// deaths, restarts, other triggers), the snapshot comes back and the script
// goes on. Every frame's player state must match the straight run bit for bit.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "InputScript.h"
#include "LevelFiles.h"
#include "LevelRun.h"
#include "content/OfficialLevels.h"

namespace {

using namespace zv::solver;
using zv::leveltest::resourcesDir;

constexpr int kFrameLimit = 60 * 130;
// Snapshots are taken this many frames apart, and each detour runs this long.
constexpr int kSnapshotEvery = 150;
constexpr int kDetourFrames = 130;

// What the rules made of a frame: both players' motion as far as the path
// goes, and the angle each box turns by (collision reads it).
struct Step {
    engine::Vec2 p1, p2;
    double v1 = 0, v2 = 0;
    float angle1 = 0, angle2 = 0;
    bool flipped1 = false, dual = false, dead = false;
    bool operator==(const Step&) const = default;
};

Step stepOf(LevelRun& run) {
    const gameplay::PlayLayer& layer = run.layer();
    const gameplay::PlayerMotion& a = layer.getPlayer()->motion();
    const gameplay::PlayerMotion& b = layer.getPlayer2()->motion();
    return {a.position,     b.position,       a.yVelocity,         b.yVelocity, a.turn.angle(),
            b.turn.angle(), a.gravityFlipped, layer.getDualMode(), run.dead()};
}

std::string describe(const Step& s) {
    return "(" + std::to_string(s.p1.x) + ", " + std::to_string(s.p1.y) + ") v " + std::to_string(s.v1) +
           " at " + std::to_string(s.angle1) + " degrees" +
           (s.dual ? " dual, player 2 at " + std::to_string(s.angle2) + " degrees" : "") +
           (s.dead ? " dead" : "");
}

bool over(const LevelRun& run) {
    return run.dead() || run.completed() || run.frameIndex() >= kFrameLimit;
}

std::vector<Step> straightPath(int id, const InputScript& script) {
    LevelRun run(id);
    std::vector<Step> path;
    for (std::size_t next = 0; !over(run);) {
        next = run.feed(script.events, next);
        run.frame();
        path.push_back(stepOf(run));
    }
    return path;
}

// The same script, with a detour and a restore every kSnapshotEvery frames.
std::vector<Step> restoredPath(int id, const InputScript& script, int& restores) {
    LevelRun run(id);
    std::vector<Step> path;
    for (std::size_t next = 0; !over(run);) {
        if (run.frameIndex() > 0 && run.frameIndex() % kSnapshotEvery == 0) {
            const LevelRun::Snapshot taken = run.save();
            // Held down, then let go: every mode does something with it.
            run.press();
            for (int i = 0; i < kDetourFrames; ++i) {
                if (i == kDetourFrames / 2) run.release();
                run.frame();
            }
            run.restore(taken);
            ++restores;
        }
        next = run.feed(script.events, next);
        run.frame();
        path.push_back(stepOf(run));
    }
    return path;
}

class LevelSnapshots : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LevelRun::prepare(resourcesDir()); }
};

TEST_F(LevelSnapshots, ARestoredRunFollowsTheStraightRunBitForBit) {
    int compared = 0;
    for (int id = 1; id <= 20; ++id) {
        if (zv::content::kOfficialLevelLengths[static_cast<std::size_t>(id - 1)] == 0) continue;
        SCOPED_TRACE("level " + std::to_string(id));
        std::optional<std::string> text = zv::leveltest::inputScriptText(id);
        ASSERT_TRUE(text);
        std::optional<InputScript> script = InputScript::parse(*text);
        ASSERT_TRUE(script);
        const std::vector<Step> straight = straightPath(id, *script);
        int restores = 0;
        const std::vector<Step> restored = restoredPath(id, *script, restores);
        EXPECT_GT(restores, 2);
        EXPECT_EQ(restored.size(), straight.size());
        const std::size_t n = std::min(restored.size(), straight.size());
        for (std::size_t i = 0; i < n; ++i)
            if (!(restored[i] == straight[i])) {
                ADD_FAILURE() << "from frame " << i + 1 << ": straight " << describe(straight[i])
                              << ", restored " << describe(restored[i]);
                break;
            }
        ++compared;
    }
    EXPECT_EQ(compared, 20);
}

}  // namespace
