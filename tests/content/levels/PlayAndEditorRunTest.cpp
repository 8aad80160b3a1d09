// The play layer and the editor's test run move the players by one set of
// rules: the same level with the same presses gives the same path, frame by
// frame, until play reaches the end portal (the editor's run has no end of
// level): the twenty official levels with their scripts, the gameplay
// fixture levels with their presses and small levels of the test's own.
// Where a policy of the two makes them part, the table below says from
// exactly which frame, how far they may part after it, and why.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "InputScript.h"
#include "LevelFiles.h"
#include "LevelRun.h"
#include "content/OfficialLevels.h"
#include "editor/layer/LevelEditorLayer.h"
#include "engine/core/Director.h"
#include "gameplay/layer/FixtureLevels.h"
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

// One frame of a run: where each player stands, the angle its box turns by
// and which way its gravity pulls (player 2 only in dual mode), and whether
// the run has ended in a death.
struct Step {
    engine::Vec2 p1;
    bool dual = false;
    engine::Vec2 p2;
    float angle1 = 0;
    float angle2 = 0;
    bool flipped1 = false;
    bool flipped2 = false;
    bool dead = false;
    bool operator==(const Step&) const = default;
};

std::string describe(const Step& s) {
    std::string text = "(" + std::to_string(s.p1.x) + ", " + std::to_string(s.p1.y) + ") at " +
                       std::to_string(s.angle1) + " degrees" + (s.flipped1 ? " upside down" : "");
    if (s.dual)
        text += " and (" + std::to_string(s.p2.x) + ", " + std::to_string(s.p2.y) + ") at " +
                std::to_string(s.angle2) + " degrees" + (s.flipped2 ? " upside down" : "");
    return text + (s.dead ? ", dead" : "");
}

void PrintTo(const Step& s, std::ostream* out) {
    *out << describe(s);
}

// The players of a play layer or of the editor's run, after a frame.
template <class Layer>
Step stepOf(Layer& layer, bool dead) {
    const gameplay::PlayerMotion& a = layer.getPlayer()->motion();
    const gameplay::PlayerMotion& b = layer.getPlayer2()->motion();
    const bool dual = layer.getDualMode();
    return {a.position,
            dual,
            dual ? b.position : engine::Vec2{},
            a.turn.angle(),
            dual ? b.turn.angle() : 0,
            a.gravityFlipped,
            dual && b.gravityFlipped,
            dead};
}

// The presses given to a run, by the frame before which each comes.
using Presses = std::vector<InputEvent>;

// The path through the play layer, until the player dies or reaches the end.
// `script` gives the presses by frame; `byX`, when given instead, presses as
// player 1 reaches each x, and the presses given are written into `script`.
// `untilX` ends the run once player 1 has passed it.
std::vector<Step> playPath(state::ZVGameLevel* level, Presses& script,
                           const std::vector<playtest::Press>* byX = nullptr, float untilX = 1e9f) {
    LevelRun run(level);
    EXPECT_TRUE(run.layer().getStarted());
    std::vector<Step> path;
    std::size_t given = 0, nextX = 0;
    int heldFor = 0;
    while (!run.dead() && !run.finished() && run.frameIndex() < kFrameLimit &&
           run.player().position.x < untilX) {
        if (byX && heldFor == 0 && nextX < byX->size() && run.player().position.x >= (*byX)[nextX].x) {
            script.push_back({run.frameIndex(), true});
            heldFor = (*byX)[nextX++].frames;
        }
        given = run.feed(script, given);
        run.frame();
        path.push_back(stepOf(run.layer(), run.dead()));
        if (byX && heldFor > 0 && --heldFor == 0) script.push_back({run.frameIndex(), false});
    }
    // The frame that reached the end portal already runs the end sequence.
    if (run.finished() && !path.empty()) path.pop_back();
    return path;
}
// The path through the editor's test run, for as many frames.
std::vector<Step> editorPath(state::ZVGameLevel* level, const Presses& script, std::size_t frames) {
    engine::Ref<editor::LevelEditorLayer> editor = editor::LevelEditorLayer::create(level);
    editor->onPlaytest();
    std::vector<Step> path;
    std::size_t next = 0;
    for (int frame = 0; path.size() < frames; ++frame) {
        for (; next < script.size() && script[next].frame <= frame; ++next) {
            if (script[next].press)
                editor->pushButton(1, true);
            else
                editor->releaseButton(1, true);
        }
        engine::Director::get()->getActionManager().update(LevelRun::kFrameSeconds);
        editor->update(LevelRun::kFrameSeconds);
        const bool ended = editor->getPlayerState() != editor::PlayerState::Playtesting;
        path.push_back(stepOf(*editor, ended));
        if (ended) break;
    }
    editor.reset();
    engine::ReleasePool::get().drain();
    return path;
}

// The first frame at which the two paths differ, or -1.
int firstDifference(const std::vector<Step>& play, const std::vector<Step>& edit) {
    const std::size_t n = std::min(play.size(), edit.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!(play[i] == edit[i])) return static_cast<int>(i);
    return -1;
}

// How two paths part where the client's policies differ.
enum class Parting {
    // In dual mode play holds the players within the ground strips as they
    // slide in and as they are drawn, the editor's run within the portal's
    // band at once: player 1 stands a little higher in play while a strip
    // moves (its angle by a rounding at most); all else stays the same.
    Player1HeldByTheStrip,
    // The editor's run ends in a death at that frame, where play runs on.
    EditorRunEnds,
};

// The runs whose two paths part, from exactly which frame, how and why.
struct ListedDifference {
    const char* run;  // "level N" for an official level, else a fixture level's name
    int fromFrame;
    Parting parting;
    const char* why;
};
constexpr ListedDifference kListedDifferences[] = {
    {"level 12", 885, Parting::Player1HeldByTheStrip,
     "policy: dual mode's limits (getMinPortalY, getMaxPortalY)"},
    {"dual on: player 2 runs upside down", 34, Parting::Player1HeldByTheStrip,
     "policy: dual mode's limits (getMinPortalY, getMaxPortalY)"},
    {"dual off", 34, Parting::Player1HeldByTheStrip,
     "policy: dual mode's limits (getMinPortalY, getMaxPortalY)"},
    {"spawn a toggle that clears the spike", 92, Parting::EditorRunEnds,
     "policy: of the triggers player 1 passes, only the move triggers act in the editor's run "
     "(checkSpawnObjects), so the spawn never clears the spike"},
    {"a delayed spawn reaches the layer when its delay has run", 92, Parting::EditorRunEnds,
     "policy: as above (checkSpawnObjects)"},
};

bool official(const ListedDifference& d) {
    return std::string(d.run).starts_with("level ");
}

// Two paths of one run are the same, frame for frame and as long; where the
// run is listed, they are the same up to its frame, differ at that frame, and
// after it differ only as its parting allows. Answers whether it is listed.
bool expectOnePath(const std::string& run, const std::vector<Step>& play, const std::vector<Step>& edit) {
    const ListedDifference* listed = nullptr;
    for (const ListedDifference& d : kListedDifferences)
        if (run == d.run) listed = &d;
    const int at = firstDifference(play, edit);
    const int from = listed ? listed->fromFrame : -1;
    EXPECT_EQ(at, from) << (at >= 0 ? "from frame " + std::to_string(at) + ": play " + describe(play[at]) +
                                          ", editor " + describe(edit[at])
                                    : std::string("the paths do not part"));
    if (!listed || listed->parting != Parting::EditorRunEnds) {
        EXPECT_EQ(edit.size(), play.size()) << "the editor's run ended early";
    }
    if (!listed || at != from) return listed != nullptr;
    const auto frame = static_cast<std::size_t>(from);
    switch (listed->parting) {
        case Parting::Player1HeldByTheStrip:
            for (std::size_t i = frame; i < std::min(play.size(), edit.size()); ++i) {
                SCOPED_TRACE("frame " + std::to_string(i));
                Step same = play[i];
                same.p1.y = edit[i].p1.y;
                same.angle1 = edit[i].angle1;
                EXPECT_EQ(same, edit[i]) << "play " << describe(play[i]) << ", editor " << describe(edit[i]);
                EXPECT_LT(std::abs(play[i].p1.y - edit[i].p1.y), 4);
                EXPECT_LT(std::abs(play[i].angle1 - edit[i].angle1), 1e-3f);
                if (testing::Test::HasFailure()) break;
            }
            break;
        case Parting::EditorRunEnds: {
            EXPECT_EQ(edit.size(), frame + 1);
            EXPECT_GT(play.size(), frame + 1) << "play runs on";
            Step dead = play[frame];
            dead.dead = true;
            EXPECT_EQ(dead, edit[frame]) << "only the death differs";
            break;
        }
    }
    return true;
}

// A fixture or small level of a test's own, made as the player makes one.
engine::Ref<state::ZVGameLevel> ownLevel(const std::string& text) {
    engine::Ref<state::ZVGameLevel> level = state::ZVGameLevel::create();
    level->setLevelType(state::ZVLevelType::Own);
    level->setLevelString(platform::compressString(text, false, 0));
    return level;
}

// The frames in which the gravities of the two players in dual mode come
// apart with no press before them: in a level without gravity portals, pads
// or rings, only the balls' bump turns one player alone.
int bumps(const std::vector<Step>& path, const Presses& presses) {
    int n = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Step &before = path[i - 1], &after = path[i];
        const bool pressed = std::any_of(presses.begin(), presses.end(), [&](const InputEvent& e) {
            return e.press && e.frame == static_cast<int>(i);
        });
        if (before.dual && after.dual && before.flipped1 == before.flipped2 &&
            after.flipped1 != after.flipped2 && !pressed)
            ++n;
    }
    return n;
}

class PlayAndEditorRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LevelRun::prepare(resourcesDir()); }
};

TEST_F(PlayAndEditorRun, TheOfficialLevelsFollowOnePathWithTheirScripts) {
    int compared = 0, listed = 0;
    for (int id = 1; id <= 20; ++id) {
        if (zv::content::kOfficialLevelLengths[static_cast<std::size_t>(id - 1)] == 0) continue;
        const std::string name = "level " + std::to_string(id);
        SCOPED_TRACE(name);
        std::optional<InputScript> script = scriptOf(id);
        ASSERT_TRUE(script);
        engine::Ref<state::ZVGameLevel> level = state::LevelTools::getLevel(id, false);
        std::vector<Step> play = playPath(level.get(), script->events);
        std::vector<Step> edit = editorPath(level.get(), script->events, play.size());
        listed += expectOnePath(name, play, edit);
        ++compared;
    }
    EXPECT_EQ(compared, 20);
    EXPECT_EQ(listed, std::count_if(std::begin(kListedDifferences), std::end(kListedDifferences), official));
}

// The gameplay fixture levels, each with the presses it makes as player 1
// reaches an x, given in the editor's run at the frames play gave them.
TEST_F(PlayAndEditorRun, TheFixtureLevelsFollowOnePath) {
    int compared = 0, listed = 0;
    for (const playtest::FixtureLevel& f : playtest::fixturelevels::all()) {
        SCOPED_TRACE(f.name);
        engine::Ref<state::ZVGameLevel> level = ownLevel(f.text);
        Presses script;
        std::vector<Step> play = playPath(level.get(), script, &f.presses, f.until);
        ASSERT_FALSE(play.empty());
        EXPECT_EQ(script.size(), 2 * f.presses.size()) << "each press made and let go in play";
        std::vector<Step> edit = editorPath(level.get(), script, play.size());
        listed += expectOnePath(f.name, play, edit);
        ++compared;
    }
    EXPECT_GT(compared, 40);
    EXPECT_EQ(listed, std::count_if(std::begin(kListedDifferences), std::end(kListedDifferences),
                                    [](const ListedDifference& d) { return !official(d); }));
}

// Small levels of the test's own, each long enough for all its presses; a
// block far away and high up keeps the end out of the way where the presses
// come late. Rows may be added anywhere.
TEST_F(PlayAndEditorRun, SmallLevelsFollowOnePath) {
    struct Case {
        const char* name;
        std::string level;
        std::vector<InputEvent> presses;
        int bumps = 0;  // frames in which the dual balls' bump turns one of them
    };
    const std::string farBlock = "1,1,2,2400,3,900;";
    const Case cases[] = {
        // A gravity pad on the floor turns the cube over and lifts it to the block's underside.
        {"floor gravity pad", "kA2,0;1,67,2,300,3,2;1,1,2,900,3,300;", {}},
        // A jump pad, then a ring taken with the button held.
        {"pad and ring", "kA2,0;1,35,2,300,3,2;1,36,2,600,3,75;", {{30, true}, {60, false}}},
        // Into a ship portal, flying up and down in its corridor.
        {"ship corridor",
         "kA2,0;1,13,2,300,3,45;" + farBlock,
         {{50, true}, {80, false}, {100, true}, {160, false}}},
        // Two balls from the start: a press turns both, and again once they have landed.
        {"dual balls", "kA2,2,kA8,1;" + farBlock, {{40, true}, {42, false}, {90, true}, {92, false}}},
        // The same in a two-player level: only player 1 turns, and the balls do not bump.
        {"two-player balls",
         "kA2,2,kA8,1,kA10,1;" + farBlock,
         {{40, true}, {42, false}, {90, true}, {92, false}}},
        // Two balls from the start, player 1 launched by a pad: a press while it flies turns
        // only player 2, on the ceiling, and the two fall the same way; as they meet, the one in
        // the air turns over.
        {"dual balls bump", "kA2,2,kA8,1;1,35,2,300,3,2;" + farBlock, {{56, true}, {57, false}}, 1},
        // Two waves through a gravity portal: the flip of one does not turn the other.
        {"dual waves", "kA2,4,kA8,1;1,11,2,300,3,75;", {{20, true}, {70, false}}},
        // Two cubes from the start keep to one corridor; player 2, upside down, stands on its ceiling.
        {"dual cubes", "kA8,1;", {{30, true}, {32, false}}},
        // Dual from the start: player 2 takes a ship portal on the ceiling; the corridor stays on the floor.
        {"dual ship", "kA8,1;1,13,2,300,3,345;" + farBlock, {{55, true}, {100, false}}},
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
        engine::Ref<state::ZVGameLevel> level = ownLevel(c.level);
        Presses script = c.presses;
        std::vector<Step> play = playPath(level.get(), script);
        ASSERT_GT(play.size(), 60u);
        for (const InputEvent& e : c.presses)
            EXPECT_LT(static_cast<std::size_t>(e.frame), play.size())
                << "the run ends before frame " << e.frame;
        std::vector<Step> edit = editorPath(level.get(), script, play.size());
        EXPECT_FALSE(expectOnePath(c.name, play, edit)) << "a small level is listed";
        EXPECT_EQ(bumps(play, c.presses), c.bumps) << "play";
        EXPECT_EQ(bumps(edit, c.presses), c.bumps) << "editor";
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
    engine::ReleasePool::get().drain();
}

// Small levels whose two runs part where the editor's run keeps a rule of its
// own: each row names the rule and the first frame that differs (for a death
// in the editor's run, the frame of the death).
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
         92},
        // A touched spawn reaches a spawn trigger: the editor marks it and runs no further.
        {"spawn of a spawn",
         "kA2,0;1,8,2,500,3,15,57,4;1,1268,2,100,3,15,11,1,51,5;1,1268,2,60,3,300,51,6,62,1,57,5;"
         "1,1049,2,50,3,300,51,4,56,0,62,1,57,6;",
         {},
         92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<state::ZVGameLevel> level = state::ZVGameLevel::create();
        level->setLevelType(state::ZVLevelType::Own);
        level->setLevelString(platform::compressString(c.level, false, 0));
        Presses script = c.presses;
        std::vector<Step> play = playPath(level.get(), script);
        std::vector<Step> edit = editorPath(level.get(), script, play.size());
        ASSERT_GT(play.size(), static_cast<std::size_t>(c.fromFrame));
        int at = firstDifference(play, edit);
        // The editor's run ended (a death) while play went on.
        if (at < 0 && edit.size() < play.size()) at = static_cast<int>(edit.size());
        EXPECT_EQ(at, c.fromFrame) << (at < 0
                                           ? std::string("no difference")
                                           : "play " + describe(play[at]) + ", editor " + describe(edit[at]));
    }
}

}  // namespace
