// The play layer and the editor's test run move the players by one set of
// rules: the same level with the same presses gives the same path, frame by
// frame, until play reaches the end portal (the editor's run has no end of
// level). Where the two still differ, the table below says from which frame
// and why.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "InputScript.h"
#include "LevelFiles.h"
#include "LevelRun.h"
#include "content/OfficialLevels.h"
#include "editor/layer/LevelEditorLayer.h"
#include "engine/core/Director.h"
#include "platform/codec/Compression.h"
#include "state/levels/LevelTools.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace {

using namespace zv::solver;
using zv::leveltest::resourcesDir;

constexpr int kFrameLimit = 60 * 130;

std::optional<InputScript> scriptOf(int id) {
    std::optional<std::string> text = zv::leveltest::inputScriptText(id);
    if (!text) return std::nullopt;
    return InputScript::parse(*text);
}

// One frame of a run: where each player stands and the angle its box turns
// by, player 2 only in dual mode.
struct Step {
    engine::Vec2 p1;
    bool dual = false;
    engine::Vec2 p2;
    float angle1 = 0;
    float angle2 = 0;
    bool operator==(const Step&) const = default;
};

std::string describe(const Step& s) {
    std::string text = "(" + std::to_string(s.p1.x) + ", " + std::to_string(s.p1.y) + ") at " +
                       std::to_string(s.angle1) + " degrees";
    if (s.dual)
        text += " and (" + std::to_string(s.p2.x) + ", " + std::to_string(s.p2.y) + ") at " +
                std::to_string(s.angle2) + " degrees";
    return text;
}

// The path through the play layer, until the player dies or reaches the end.
std::vector<Step> playPath(state::ZVGameLevel* level, const InputScript& script) {
    LevelRun run(level);
    EXPECT_TRUE(run.layer().getStarted());
    std::vector<Step> path;
    std::size_t next = 0;
    while (!run.dead() && !run.finished() && run.frameIndex() < kFrameLimit) {
        next = run.feed(script.events, next);
        run.frame();
        gameplay::PlayLayer& layer = run.layer();
        path.push_back({layer.getPlayer()->motion().position, layer.getDualMode(),
                        layer.getDualMode() ? layer.getPlayer2()->motion().position : engine::Vec2{},
                        layer.getPlayer()->motion().turn.angle(),
                        layer.getDualMode() ? layer.getPlayer2()->motion().turn.angle() : 0});
    }
    // The frame that reached the end portal already runs the end sequence.
    if (run.finished() && !path.empty()) path.pop_back();
    return path;
}

// The path through the editor's test run, for as many frames.
std::vector<Step> editorPath(state::ZVGameLevel* level, const InputScript& script, std::size_t frames) {
    engine::Ref<editor::LevelEditorLayer> editor = editor::LevelEditorLayer::create(level);
    editor->onPlaytest();
    std::vector<Step> path;
    std::size_t next = 0;
    for (int frame = 0; path.size() < frames; ++frame) {
        for (; next < script.events.size() && script.events[next].frame <= frame; ++next) {
            if (script.events[next].press)
                editor->pushButton(1, true);
            else
                editor->releaseButton(1, true);
        }
        engine::Director::get()->getActionManager().update(LevelRun::kFrameSeconds);
        editor->update(LevelRun::kFrameSeconds);
        path.push_back({editor->getPlayer()->motion().position, editor->getDualMode(),
                        editor->getDualMode() ? editor->getPlayer2()->motion().position : engine::Vec2{},
                        editor->getPlayer()->motion().turn.angle(),
                        editor->getDualMode() ? editor->getPlayer2()->motion().turn.angle() : 0});
        if (editor->getPlayerState() != editor::PlayerState::Playtesting) break;
    }
    editor.reset();
    engine::ReleasePool::get().drain();
    return path;
}

// Compares the runs up to `until` frames; returns the first frame that differs, or -1.
int firstDifference(const std::vector<Step>& play, const std::vector<Step>& edit, std::size_t until) {
    const std::size_t n = std::min({play.size(), edit.size(), until});
    for (std::size_t i = 0; i < n; ++i)
        if (!(play[i] == edit[i])) return static_cast<int>(i);
    return -1;
}

// The frames from which a level's two runs still part, and why.
struct KnownDrift {
    int level;
    std::size_t fromFrame;
    const char* why;
};
constexpr KnownDrift kKnownDrifts[] = {
    {12, 885,
     "dual mode: play keeps the players within the ground strips as they slide in and as they are "
     "drawn, the editor's run within the portal's band at once"},
};

std::size_t comparedFrames(int level) {
    for (const KnownDrift& drift : kKnownDrifts)
        if (drift.level == level) return drift.fromFrame;
    return static_cast<std::size_t>(kFrameLimit);
}

class PlayAndEditorRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LevelRun::prepare(resourcesDir()); }
};

TEST_F(PlayAndEditorRun, TheOfficialLevelsFollowOnePathWithTheirScripts) {
    int compared = 0;
    for (int id = 1; id <= 20; ++id) {
        if (zv::content::kOfficialLevelLengths[static_cast<std::size_t>(id - 1)] == 0) continue;
        SCOPED_TRACE("level " + std::to_string(id));
        std::optional<InputScript> script = scriptOf(id);
        ASSERT_TRUE(script);
        engine::Ref<state::ZVGameLevel> level = state::LevelTools::getLevel(id, false);
        std::vector<Step> play = playPath(level.get(), *script);
        std::vector<Step> edit = editorPath(level.get(), *script, play.size());
        const std::size_t until = comparedFrames(id);
        EXPECT_GE(edit.size(), std::min(play.size(), until)) << "the editor's run ended early";
        const int at = firstDifference(play, edit, until);
        EXPECT_EQ(at, -1) << "from frame " << at << ": play " << describe(play[at]) << ", editor "
                          << describe(edit[at]);
        ++compared;
    }
    EXPECT_EQ(compared, 20);
}

TEST_F(PlayAndEditorRun, SmallLevelsFollowOnePath) {
    struct Case {
        const char* name;
        const char* level;
        std::vector<InputEvent> presses;
    };
    const Case cases[] = {
        // A gravity pad on the floor turns the cube over and lifts it to the block's underside.
        {"floor gravity pad", "kA2,0;1,67,2,300,3,2;1,1,2,900,3,300;", {}},
        // A jump pad, then a ring taken with the button held.
        {"pad and ring", "kA2,0;1,35,2,300,3,2;1,36,2,600,3,75;", {{30, true}, {60, false}}},
        // Into a ship portal, flying up and down in its corridor.
        {"ship corridor", "kA2,0;1,13,2,300,3,45;", {{50, true}, {80, false}, {100, true}, {160, false}}},
        // Two balls from the start: a press turns both, then they meet and the one in the air turns over.
        {"dual balls", "kA2,2,kA8,1;", {{40, true}, {42, false}, {90, true}, {92, false}}},
        // The same in a two-player level: only player 1 turns, and the balls do not bump.
        {"two-player balls", "kA2,2,kA8,1,kA10,1;", {{40, true}, {42, false}, {90, true}, {92, false}}},
        // Two waves through a gravity portal: the flip of one does not turn the other.
        {"dual waves", "kA2,4,kA8,1;1,11,2,300,3,75;", {{20, true}, {70, false}}},
        // Two cubes from the start keep to one corridor; player 2, upside down, stands on its ceiling.
        {"dual cubes", "kA8,1;", {{30, true}, {32, false}}},
        // Dual from the start: player 2 takes a ship portal on the ceiling; the corridor stays on the floor.
        {"dual ship", "kA8,1;1,13,2,300,3,345;", {{55, true}, {100, false}}},
        // Two balls through a dual portal and out of it while they run: player 2 joins during a
        // frame, and its turns start from the next one.
        {"dual portals",
         "kA2,2;1,286,2,300,3,45;1,287,2,900,3,45;",
         {{20, true}, {22, false}, {70, true}, {72, false}}},
        // A block in the cube's way: the death ends the editor's run in the sub-step it happens.
        {"death on a block's side", "kA2,0;1,1,2,360,3,15;", {}},
        // A teleport far up, out of play's view: the player leaves the ground in both.
        {"teleport off the view", "kA2,0;1,747,2,300,3,15,54,600;", {}},
        // A touched spawn trigger: its toggle takes the spike away, or its move lifts it, at once.
        {"touched spawn of a toggle",
         "kA2,0;1,8,2,500,3,15,57,4;1,1268,2,100,3,15,11,1,51,5;1,1049,2,50,3,300,51,4,56,0,62,1,57,5;",
         {}},
        {"touched spawn of a move",
         "kA2,0;1,8,2,500,3,15,57,4;1,1268,2,100,3,15,11,1,51,5;1,901,2,50,3,300,51,4,28,0,29,150,10,0,62,1,"
         "57,5;",
         {}},
        // A start position past a move trigger: the block in the way has been raised by the time
        // the run starts, and the cube passes below it.
        {"moves left of a start position",
         "kA2,0;1,1,2,400,3,15,57,2;1,901,2,45,3,15,51,2,28,0,29,90,10,0.5;1,31,2,150,3,15;",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<state::ZVGameLevel> level = state::ZVGameLevel::create();
        level->setLevelType(state::ZVLevelType::Own);
        level->setLevelString(platform::compressString(c.level, false, 0));
        InputScript script;
        script.events = c.presses;
        std::vector<Step> play = playPath(level.get(), script);
        ASSERT_GT(play.size(), 60u);
        std::vector<Step> edit = editorPath(level.get(), script, play.size());
        const int at = firstDifference(play, edit, play.size());
        EXPECT_EQ(at, -1) << "from frame " << at << ": play " << describe(play[at]) << ", editor "
                          << describe(edit[at]);
    }
}

// A press reaches the same players in both: player 1, and player 2 in dual
// mode; in a two-player level each side its own player, the sides swapped by
// the setting.
TEST_F(PlayAndEditorRun, AButtonReachesTheSamePlayers) {
    struct Case {
        const char* name;
        const char* level;
        bool swapped;
        bool playerOneSide;
        bool reachesPlayer1, reachesPlayer2;
    };
    const Case cases[] = {
        {"one player", "kA2,0;", false, false, true, false},
        {"dual", "kA2,0,kA8,1;", true, false, true, true},
        {"two-player, first side", "kA2,0,kA8,1,kA10,1;", false, true, true, false},
        {"two-player, second side", "kA2,0,kA8,1,kA10,1;", false, false, false, true},
        {"two-player swapped, first side", "kA2,0,kA8,1,kA10,1;", true, true, false, true},
        {"two-player swapped, second side", "kA2,0,kA8,1,kA10,1;", true, false, true, false},
        {"two-player outside dual mode, second side", "kA2,0,kA10,1;", false, false, false, false},
    };
    state::GameManager* gm = state::GameManager::sharedState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->setGameVariable(state::GameVariable::SwapTwoPlayerSides, c.swapped);
        engine::Ref<state::ZVGameLevel> level = state::ZVGameLevel::create();
        level->setLevelType(state::ZVLevelType::Own);
        level->setLevelString(platform::compressString(c.level, false, 0));
        {
            LevelRun run(level.get());
            run.layer().pushButton(1, c.playerOneSide);
            EXPECT_EQ(run.layer().getPlayer()->motion().upKeyDown, c.reachesPlayer1) << "play";
            EXPECT_EQ(run.layer().getPlayer2()->motion().upKeyDown, c.reachesPlayer2) << "play";
        }
        engine::Ref<editor::LevelEditorLayer> editor = editor::LevelEditorLayer::create(level.get());
        editor->onPlaytest();
        editor->pushButton(1, c.playerOneSide);
        EXPECT_EQ(editor->getPlayer()->motion().upKeyDown, c.reachesPlayer1) << "editor";
        EXPECT_EQ(editor->getPlayer2()->motion().upKeyDown, c.reachesPlayer2) << "editor";
        editor.reset();
        engine::ReleasePool::get().drain();
    }
    gm->setGameVariable(state::GameVariable::SwapTwoPlayerSides, false);
}

// Small levels whose two runs part where the editor's run keeps a rule of its
// own: each row names the rule and the first frame that differs, or from
// which only play runs.
TEST_F(PlayAndEditorRun, SmallLevelsPartOnlyWhereTheEditorsPolicySays) {
    struct Case {
        const char* name;
        const char* level;
        std::vector<InputEvent> presses;
        int fromFrame;
    };
    const Case cases[] = {
        // A teleport saved without an offset: play's exit stands level with the entry, the
        // editor puts a new entry's exit 100 above it, and the run takes the exit as placed.
        {"teleport without an offset", "kA2,0;1,747,2,300,3,15;", {}, 54},
        // Two start positions in one section: play starts from the rightmost, the editor from
        // the last in the section's order.
        {"two start positions in a section", "kA2,0;1,31,2,350,3,15;1,31,2,310,3,15;", {}, 0},
        // A ship start position at x 0: the editor starts from it, play only from one right of 0;
        // the press lifts the ship and makes the cube jump.
        {"ship start position at 0", "kA2,0;1,31,2,0,3,15,kA2,1;", {{10, true}, {40, false}}, 10},
        // A spawn trigger the player passes: play spawns its toggle and the spike goes; in the
        // editor only move triggers wait for the player's x, and the cube dies on the spike.
        {"spawn passed by the player",
         "kA2,0;1,8,2,500,3,15,57,4;1,1268,2,100,3,200,51,5;1,1049,2,50,3,300,51,4,56,0,62,1,57,5;",
         {},
         93},
        // A touched spawn reaches a spawn trigger: the editor marks it and runs no further.
        {"spawn of a spawn",
         "kA2,0;1,8,2,500,3,15,57,4;1,1268,2,100,3,15,11,1,51,5;1,1268,2,60,3,300,51,6,62,1,57,5;"
         "1,1049,2,50,3,300,51,4,56,0,62,1,57,6;",
         {},
         93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<state::ZVGameLevel> level = state::ZVGameLevel::create();
        level->setLevelType(state::ZVLevelType::Own);
        level->setLevelString(platform::compressString(c.level, false, 0));
        InputScript script;
        script.events = c.presses;
        std::vector<Step> play = playPath(level.get(), script);
        std::vector<Step> edit = editorPath(level.get(), script, play.size());
        ASSERT_GT(play.size(), static_cast<std::size_t>(c.fromFrame));
        int at = firstDifference(play, edit, play.size());
        // The editor's run ended (a death) while play went on.
        if (at < 0 && edit.size() < play.size()) at = static_cast<int>(edit.size());
        EXPECT_EQ(at, c.fromFrame) << (at < 0
                                           ? std::string("no difference")
                                           : "play " + describe(play[at]) + ", editor " + describe(edit[at]));
    }
}

}  // namespace
