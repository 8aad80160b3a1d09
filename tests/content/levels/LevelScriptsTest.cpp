// The proof that the official levels can be played: each level's stored
// input script, played in the real play layer at 1/60 s with deaths on,
// completes the level on the first attempt with all three secret coins, and
// the same level played without input kills the player. On the way, every
// 30 frames, each object in view is drawn as its save string says: the same
// flips, turn and size.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "InputScript.h"
#include "LevelFiles.h"
#include "LevelReport.h"
#include "LevelRun.h"
#include "Replay.h"
#include "content/OfficialLevels.h"
#include "gameplay/layer/sections/LevelObject.h"
#include "gameplay/layer/visibility/DrawnObjects.h"

namespace {

using namespace zv::solver;
using zv::leveltest::resourcesDir;

constexpr int kFrameLimit = 60 * 130;
constexpr int kLookEvery = 30;  // frames between two looks at the objects in view

// What an object's save string says of its look.
struct SavedLook {
    bool flipX = false, flipY = false;
    float rotation = 0;
    float scale = 1;
};

SavedLook savedLook(const std::string& saveString) {
    SavedLook look;
    std::vector<std::string> fields;
    std::stringstream in(saveString);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        const int key = std::stoi(fields[i]);
        const std::string& value = fields[i + 1];
        if (key == 4) look.flipX = value == "1";
        if (key == 5) look.flipY = value == "1";
        if (key == 6) look.rotation = std::stof(value);
        if (key == 32 && std::stof(value) != 0) look.scale = std::stof(value);
    }
    return look;
}

// Every object the play layer shows in its view is drawn as saved. The size is
// checked only once the object is fully in (its enter effect done) and when it
// does not pulse with the music, the turn only of objects that do not spin by
// themselves; nothing is checked while the mirror turns the objects over. Returns the number of objects
// looked at.
int checkDrawnAsSaved(LevelRun& run, const std::map<const objects::GameObject*, SavedLook>& saved) {
    gameplay::PlayLayer& layer = run.layer();
    if (layer.mirror().isFlipping()) return 0;
    int looked = 0;
    for (gameplay::LevelObject* entry : layer.visibleObjects()) {
        objects::GameObject* o = entry->object();
        auto found = saved.find(o);
        if (found == saved.end() || !o->activation().isActive) continue;
        const SavedLook& s = found->second;
        const gameplay::DrawnObject d = gameplay::drawnObject(*o, layer.getGameLayer());
        const std::string where = "object " + std::to_string(d.id) + " at " +
                                  std::to_string(o->getStartPos().x) + ", frame " +
                                  std::to_string(run.frameIndex());
        EXPECT_EQ(d.flipX, s.flipX) << where;
        EXPECT_EQ(d.flipY, s.flipY) << where;
        // A saw spins by itself: its own action turns it.
        const bool turnsItself = o->effects().hasMyAction && !o->effects().actionOnChild;
        if (!turnsItself) {
            EXPECT_FLOAT_EQ(d.rotation, s.rotation) << where;
        }
        if (o->look().enterEffect == 0 && !o->look().useAudioScale) {
            EXPECT_FLOAT_EQ(d.scale, s.scale) << where;
        }
        ++looked;
    }
    return looked;
}

class LevelScripts : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LevelRun::prepare(resourcesDir()); }
};

TEST_F(LevelScripts, EveryScriptCompletesItsLevelWithAllCoinsDrawnAsSavedAndNoInputDies) {
    int played = 0;
    for (int id = 1; id <= 20; ++id) {
        if (zv::content::kOfficialLevelLengths[static_cast<std::size_t>(id - 1)] == 0) continue;
        SCOPED_TRACE("level " + std::to_string(id));
        std::optional<std::string> text = zv::leveltest::inputScriptText(id);
        ASSERT_TRUE(text) << "a shipped level needs its input script";
        std::string error;
        std::optional<InputScript> script = InputScript::parse(*text, &error);
        ASSERT_TRUE(script) << error;
        {
            LevelRun run(id);
            ASSERT_TRUE(run.loaded());
            std::map<const objects::GameObject*, SavedLook> saved;
            for (const auto& entry : run.layer().allObjects())
                saved[entry->object()] = savedLook(entry->object()->getSaveString());
            int looked = 0;
            ReplayResult r = replayScript(run, *script, kFrameLimit, [&](LevelRun& at) {
                if (at.frameIndex() % kLookEvery == 0) looked += checkDrawnAsSaved(at, saved);
            });
            EXPECT_GT(looked, 0);
            EXPECT_EQ(r.deathFrame, -1);
            EXPECT_TRUE(r.completed);
            EXPECT_EQ(r.coins, 3);
            EXPECT_EQ(run.layer().getAttempts(), 1) << "completed on the first attempt";
        }
        {
            LevelRun run(id);
            ReplayResult idle = replayScript(run, InputScript{}, kFrameLimit);
            EXPECT_FALSE(idle.completed);
            EXPECT_GE(idle.deathFrame, 0) << "without input the player must die";
        }
        ++played;
    }
    EXPECT_GE(played, 3);
}

TEST(InputScript, ReadsWhatItWritesAndNamesTheBadLine) {
    InputScript script;
    script.events = {{10, true}, {12, false}, {40, true}, {40, false}};
    std::optional<InputScript> back = InputScript::parse(script.text({"a comment", ""}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->events, script.events);

    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"3 release\n", "line 1: the first event must be a press"},
        {"# c\n3 press\n2 release\n", "line 3: frames must not go back"},
        {"3 press\n5 press\n", "line 2: presses and releases must alternate"},
        {"3 jump\n", "line 1: expected press or release"},
        {"-3 press\n", "line 1: no frame number"},
        {"press\n", "line 1: no frame number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace

namespace {

LevelReport flight(int id, int difficulty, double rows) {
    LevelReport r;
    r.id = id;
    r.difficulty = difficulty;
    r.flightFrames = rows > 0 ? 100 : 0;
    r.narrowestFlight = rows * 30;
    return r;
}

}  // namespace

// The narrowest flight shrinks from the first levels to the middle ones to
// the hardest; levels without a flight do not count.
TEST(LevelReport, FlightsNarrowInTheOrderOfTheWindows) {
    const std::vector<LevelReport> ordered = {flight(4, 2, 3.3), flight(6, 3, 3), flight(12, 5, 0),
                                              flight(14, 6, 2), flight(11, 5, 2)};
    EXPECT_TRUE(flightOrderFaults(ordered).empty());

    std::vector<LevelReport> demonTooWide = ordered;
    demonTooWide.push_back(flight(18, 6, 3));
    EXPECT_EQ(flightOrderFaults(demonTooWide),
              std::vector<std::string>{"level 18 flies no narrower (3.0 blocks) than level 6 (3.0)"});

    std::vector<LevelReport> middleTooWide = ordered;
    middleTooWide.push_back(flight(17, 4, 4));
    ASSERT_EQ(flightOrderFaults(middleTooWide).size(), 1u);
    EXPECT_EQ(flightOrderFaults(middleTooWide)[0].rfind("level 17 ", 0), 0u);
}
