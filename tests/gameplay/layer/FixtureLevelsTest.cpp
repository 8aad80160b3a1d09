// Small fixture levels played through the layer's own input calls: each
// vehicle, mini size, both gravities, the four speeds, pads, rings, every
// portal, slopes, moving platforms, crushing, dual and mirror mode and every
// trigger. A row is a level string, the presses by x position, how far to
// run and what must hold at the end.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "PlayFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Scene.h"
#include "gameplay/layer/checkpoints/AutoCheckpoints.h"
#include "gameplay/layer/collision/CollisionPass.h"
#include "gameplay/layer/corridor/Corridor.h"
#include "gameplay/layer/mirror/MirrorTransition.h"
#include "gameplay/player/visuals/PlayerVisuals.h"

namespace playtest {
namespace {

using gameplay::PlayerMode;

// What a run left behind.
struct Outcome {
    gameplay::PlayerMotion end;  // player 1 when the run stopped
    float minY = 1e9f, maxY = -1e9f;
    bool died = false;
    float deathX = 0;
    bool completed = false;
    gameplay::PlayLayer* layer = nullptr;
};

using Check = std::function<void(const Outcome&)>;

struct Fixture {
    const char* name;
    std::string text;
    std::vector<Press> presses;
    float until;  // run until player 1 passes this x (or dies, or finishes)
    bool dies;
    Check check;
};

// Layer heights: the level string's y plus the floor's 90.
constexpr float kFloor = 90;
constexpr float kOnFloor = kFloor + 15;

class FixtureLevelTest : public PlayTest {
  protected:
    void TearDown() override {
        director()->reset();
        director()->setFixedDeltaTime(0);
        PlayTest::TearDown();
    }
    static engine::Director* director() { return engine::Director::get(); }

    // The level runs in the director's scene, frame by frame at 1/60 s, and
    // the button is a finger on the screen that the HUD turns into a press.
    void playOnStage(const std::string& text) {
        director()->reset();
        director()->setFixedDeltaTime(kFrame);
        load(text);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer.get());
        director()->runWithScene(scene);
        director()->mainLoop();
        layer->startGame();
    }
    void touch(bool down) {
        static const engine::Vec2 kFinger{100, 160};
        if (down)
            director()->getTouchDispatcher().touchesBegan({{kFingerId, kFinger}});
        else
            director()->getTouchDispatcher().touchesEnded({{kFingerId, kFinger}});
    }
    static constexpr int kFingerId = 7;

    // Runs the fixture; `trace`, when given, receives player 1's x and y after every frame.
    Outcome runFixture(const Fixture& f, std::vector<float>* trace = nullptr) {
        playOnStage(f.text);
        Outcome run;
        run.layer = layer.get();
        std::size_t next = 0;
        int heldFor = 0;
        for (int frame = 0; frame < 3000; ++frame) {
            if (heldFor == 0 && next < f.presses.size() && x() >= f.presses[next].x) {
                touch(true);
                heldFor = f.presses[next++].frames;
            }
            director()->mainLoop();
            if (heldFor > 0 && --heldFor == 0) touch(false);
            const gameplay::PlayerMotion& m = layer->getPlayer()->motion();
            if (m.isDead || layer->getResetTriggered()) {
                run.died = true;
                run.deathX = m.position.x;
                break;
            }
            if (trace) trace->insert(trace->end(), {x(), y()});
            run.minY = std::min(run.minY, y());
            run.maxY = std::max(run.maxY, y());
            if (layer->getEndTriggered()) {
                run.completed = true;
                break;
            }
            if (x() >= f.until) break;
        }
        run.end = layer->getPlayer()->motion();
        return run;
    }

    // Plays each of the shared levels, checking what it left behind with the
    // check of its name; every check must name one of them.
    void expectFixtures(const std::vector<FixtureLevel>& rows, const std::map<std::string, Check>& checks) {
        std::size_t checked = 0;
        for (const FixtureLevel& l : rows) {
            const auto check = checks.find(l.name);
            if (check != checks.end()) ++checked;
            expectFixture({l.name, l.text, l.presses, l.until, l.dies,
                           check != checks.end() ? check->second : nullptr});
            closeLevel();
        }
        EXPECT_EQ(checked, checks.size()) << "a check names none of the levels";
    }
    // The level goes, with what its objects left in the release pool.
    void closeLevel() {
        if (layer) layer->cleanup();
        layer.reset();
        engine::ReleasePool::get().drain();
    }

    void expectFixture(const Fixture& f) {
        SCOPED_TRACE(f.name);
        Outcome run = runFixture(f);
        EXPECT_EQ(run.died, f.dies) << f.name << " died at x " << run.deathX << ", y " << run.end.position.y;
        if (f.check) f.check(run);
    }
};

// --- The gravity ring pressed mid-jump under a roof: the cube turns over and
// stands under the roof, or dies in it; it never passes through. The roofs
// run from one the cube's head reaches into to one well above its jump.
TEST_F(FixtureLevelTest, AGravityRingMidJumpUnderARoofNeverSendsTheCubeThroughIt) {
    // Normal size at each speed, and mini size.
    for (const char* header : {"kA2,0", "kA2,0,kA4,1", "kA2,0,kA4,2", "kA2,0,kA4,3", "kA2,0,kA3,1"})
        for (float roofBottom : {171.0f, 175.0f, 180.0f, 186.0f, 195.0f, 210.0f}) {
            SCOPED_TRACE(std::string(header) + " roof " + std::to_string(roofBottom));
            const std::string text =
                level({blocks(450, 1200, roofBottom - kFloor + 15), "1,84,2,455,3,60"}, header);
            Outcome r = runFixture({"", text, {{420}, {450}}, 900, false, nullptr});
            EXPECT_LT(r.maxY, roofBottom) << "the cube went through the roof";
            if (!r.died) {
                EXPECT_TRUE(r.end.gravityFlipped);
                EXPECT_FLOAT_EQ(r.end.position.y, roofBottom - r.end.getObjectRect().size.height / 2);
            }
            layer.reset();
            engine::ReleasePool::get().drain();
        }
}

// How high a plain cube jump takes the cube's centre at normal size and speed
// (sampled once a frame, so within a few units).
constexpr float kCubeApex = 168;

bool modeIs(const Outcome& r, PlayerMode mode) {
    return r.end.mode() == mode;
}

// --- Each vehicle through its portal, and what one press does in it.
TEST_F(FixtureLevelTest, EachVehicleRunsThroughItsPortal) {
    const std::map<std::string, Check> checks = {
        {"cube jump",
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Cube));
             EXPECT_NEAR(r.maxY, kCubeApex, 3);
             EXPECT_FLOAT_EQ(r.end.position.y, kOnFloor);
         }},
        {"ship climbs while held",
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Ship));
             EXPECT_GT(r.maxY, 200);
             EXPECT_TRUE(r.layer->corridor().shown);
             EXPECT_TRUE(r.layer->glitter()->isActive()) << "flying glitters";
         }},
        {"ball flips to the corridor's top",
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Ball));
             EXPECT_TRUE(r.end.gravityFlipped);
             EXPECT_FLOAT_EQ(r.end.position.y, r.layer->corridor().top - 15);
         }},
        {"UFO hops on each press",
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Ufo));
             EXPECT_GT(r.maxY, 170);
         }},
        {"wave rises at 45 degrees while held",
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Wave));
             // 20 frames of 5.193 units up as well as along.
             EXPECT_NEAR(r.maxY - kOnFloor, 20 * 5.19300f, 6);
         }},
        {"robot jumps higher while held",
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Robot));
             EXPECT_GT(r.maxY, kCubeApex + 10);
         }},
        {"robot tap is a low jump",
         [](const Outcome& r) {
             EXPECT_GT(r.maxY, kOnFloor + 5);
             EXPECT_LT(r.maxY, kCubeApex - 10);
         }},
        {"a cube portal ends the ship",
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Cube));
             EXPECT_FALSE(r.layer->corridor().shown);
             EXPECT_FALSE(r.layer->glitter()->isActive()) << "leaving the air stops the glitter";
         }},
    };
    expectFixtures(fixturelevels::vehicleLevels(), checks);
}

// --- Size, gravity and speed portals.
TEST_F(FixtureLevelTest, SizeGravityAndSpeedPortals) {
    const std::string roof = blocks(120, 900, 165);  // bottom at 240
    const std::map<std::string, Check> checks = {
        {"mini jump is lower",
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.isMini());
             EXPECT_LT(r.maxY, kCubeApex - 10);
         }},
        {"normal size again", [](const Outcome& r) { EXPECT_FALSE(r.end.isMini()); }},
        {"flip portal stands the cube under the roof",
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.gravityFlipped);
             EXPECT_FLOAT_EQ(r.end.position.y, 240 - 15);
         }},
        {"normal gravity portal brings it down",
         [](const Outcome& r) {
             EXPECT_FALSE(r.end.gravityFlipped);
             EXPECT_FLOAT_EQ(r.end.position.y, kOnFloor);
         }},
    };
    expectFixtures(fixturelevels::sizeAndGravityLevels(), checks);

    struct Speed {
        int portal;
        float timeMod;
    };
    for (Speed sp : {Speed{200, 0.7f}, Speed{201, 0.9f}, Speed{202, 1.1f}, Speed{203, 1.3f}}) {
        SCOPED_TRACE(sp.portal);
        play(level({"1," + std::to_string(sp.portal) + ",2,150,3,15"}));
        ASSERT_TRUE(runTo(300));
        EXPECT_FLOAT_EQ(layer->getPlayer()->motion().timeMod, sp.timeMod);
        const float before = x();
        frames(1);
        const double perFrame = layer->getPlayer()->motion().playerXVelocity * sp.timeMod;
        EXPECT_NEAR(x() - before, perFrame, 1e-3);
        closeLevel();
    }
}

// --- Pads and rings.
TEST_F(FixtureLevelTest, PadsAndRingsLaunchByTheirKind) {
    const std::string roof = blocks(270, 900, 195);  // bottom at 270
    const std::map<std::string, Check> checks = {
        {"yellow pad", [](const Outcome& r) { EXPECT_GT(r.maxY, kCubeApex + 40); }},
        {"pink pad",
         [](const Outcome& r) {
             EXPECT_GT(r.maxY, kOnFloor + 20);
             EXPECT_LT(r.maxY, kCubeApex);
         }},
        {"gravity pad",
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.gravityFlipped);
             EXPECT_FLOAT_EQ(r.end.position.y, 270 - 15);
         }},
        {"yellow ring mid-jump", [](const Outcome& r) { EXPECT_GT(r.maxY, kCubeApex + 30); }},
        {"pink ring mid-jump is lower",
         [](const Outcome& r) {
             EXPECT_GT(r.maxY, kCubeApex);
             EXPECT_LT(r.maxY, kCubeApex + 40);
         }},
        {"a ring not pressed does nothing", [](const Outcome& r) { EXPECT_NEAR(r.maxY, kCubeApex, 3); }},
        {"green ring flips, then jumps",
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.gravityFlipped);
             EXPECT_LT(r.end.position.y, kOnFloor + 1);
         }},
        {"green ring at the floor, held",
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.gravityFlipped);
             EXPECT_FLOAT_EQ(r.end.position.y, 270 - 15);
         }},
    };
    expectFixtures(fixturelevels::padAndRingLevels(), checks);
}

// --- Mirror and dual portals, slopes, moving platforms and crushing.
TEST_F(FixtureLevelTest, MirrorDualSlopesPlatformsAndCrushing) {
    const std::map<std::string, Check> checks = {
        {"mirror on", [](const Outcome& r) { EXPECT_TRUE(r.layer->getIsFlipped()); }},
        {"mirror off again", [](const Outcome& r) { EXPECT_FALSE(r.layer->getIsFlipped()); }},
        {"dual on: player 2 runs upside down",
         [](const Outcome& r) {
             EXPECT_TRUE(r.layer->getDualMode());
             const gameplay::PlayerMotion& p2 = r.layer->getOtherPlayer(r.layer->getPlayer())->motion();
             EXPECT_TRUE(p2.gravityFlipped);
             EXPECT_FALSE(r.end.gravityFlipped);
         }},
        {"dual off", [](const Outcome& r) { EXPECT_FALSE(r.layer->getDualMode()); }},
        {"a slope carries the cube up onto the blocks",
         [](const Outcome& r) { EXPECT_FLOAT_EQ(r.end.position.y, kOnFloor + 30); }},
        {"a rising platform lifts the cube",
         [](const Outcome& r) { EXPECT_FLOAT_EQ(r.end.position.y, kOnFloor + 30); }},
        {"a decoration in the group rises with it",
         [](const Outcome& r) {
             for (const auto& e : r.layer->allObjects())
                 if (e->object()->getObjectKey() == 867) {
                     EXPECT_FLOAT_EQ(e->object()->getRealPosition().y, e->object()->getStartPos().y + 30);
                     return;
                 }
             ADD_FAILURE() << "the decoration was not loaded";
         }},
    };
    expectFixtures(fixturelevels::mirrorDualSlopeAndPlatformLevels(), checks);
}

// --- A slope's tall side is a wall one unit thick: a cube or a ship coming
// down beside it, clear of it, keeps falling, and running into it kills.
TEST_F(FixtureLevelTest, ASlopeWallActsOnlyOnAPlayerThatTouchesIt) {
    // A lone slope running down from its wall at x 285 to the floor at x 315.
    const std::string slope = "1,289,2,300,3,15,4,1";
    constexpr float kWallX = 285, kHalfWidth = 15;
    struct Row {
        const char* name;
        const char* header;
        Press press;
    };
    const Row rows[] = {
        {"cube", "kA2,0", {155}},
        {"ship", "kA2,1", {150, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<float> t;
        Outcome r = runFixture({row.name, level({slope}, row.header), {row.press}, 400, false, nullptr}, &t);
        EXPECT_FALSE(r.died);
        // Within a box's width of the wall but clear of it, the fall changes
        // by less than a frame of gravity from one frame to the next.
        int seen = 0;
        for (std::size_t i = 4; i + 1 < t.size(); i += 2) {
            const float x = t[i];
            if (x + kHalfWidth >= kWallX || x + 3 * kHalfWidth <= kWallX) continue;
            ++seen;
            const float dy = t[i + 1] - t[i - 1], before = t[i - 1] - t[i - 3];
            EXPECT_GT(dy - before, -1) << "pulled in at x " << x << ", y " << t[i + 1];
        }
        EXPECT_GT(seen, 0);
        closeLevel();
    }
    expectFixture({"into the wall", level({slope}), {}, 400, true, nullptr});
}

// --- Standard jumps up a staircase, one step of 30 per jump: every landing
// after the first puts the cube at the same spot on its step, whether it
// jumps on at once or stands a moment, on steps of one block or of two side
// by side.
TEST_F(FixtureLevelTest, RepeatedStandardJumpsLandAtTheSameSpotOnEveryStep) {
    struct Row {
        const char* name;
        const char* header;
        int run;  // x from step to step: a standard jump's at the speed
        int blocksPerStep;
        float pressX;  // the first press, from the floor
        bool tap;      // a one-frame press in the frame after each landing; else held throughout
    };
    const Row rows[] = {
        {"normal speed, tapped on single blocks", "kA2,0", 120, 1, 170, true},
        {"normal speed, held over pairs", "kA2,0", 120, 2, 190, false},
        {"fast, held over pairs", "kA2,0,kA4,2", 150, 2, 150, false},
        {"fastest, tapped on pairs", "kA2,0,kA4,3", 180, 2, 150, true},
    };
    constexpr int kSteps = 8, kFirstStepX = 300;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = std::string(row.header) + ";";
        for (int k = 0; k < kSteps; ++k)
            for (int j = 0; j < row.blocksPerStep; ++j)
                text += "1,1,2," + std::to_string(kFirstStepX + row.run * k + 30 * j) + ",3," +
                        std::to_string(15 + 30 * k) + ";";
        playOnStage(text);
        // Where the cube stood on each step, from the step's first block.
        std::vector<float> spots;
        bool pressed = false, landed = false;
        for (int f = 0; f < 900 && spots.size() < kSteps; ++f) {
            const bool press = (!pressed && x() >= row.pressX) || (row.tap && landed);
            if (press) touch(true);
            pressed = pressed || press;
            director()->mainLoop();
            if (press && row.tap) touch(false);
            const gameplay::PlayerMotion& m = layer->getPlayer()->motion();
            ASSERT_FALSE(m.isDead) << "died after " << spots.size() << " steps";
            const auto k = static_cast<int>(spots.size());
            landed = m.lastGroundPos.y == kOnFloor + 30 * (k + 1);
            if (landed) spots.push_back(m.lastGroundPos.x - static_cast<float>(kFirstStepX + row.run * k));
        }
        ASSERT_EQ(spots.size(), std::size_t{kSteps});
        for (std::size_t k = 2; k < spots.size(); ++k) EXPECT_NEAR(spots[k], spots[1], 1e-3) << "step " << k;
        closeLevel();
    }
}

// --- Every trigger, fired by passing it (or touching it).
TEST_F(FixtureLevelTest, TriggersTakeEffectWhenPassed) {
    const std::string spikeInGroup4 = "1,8,2,500,3,15,57,4";
    const std::map<std::string, Check> checks = {
        {"colour trigger turns the background red",
         [](const Outcome& r) {
             EXPECT_EQ(r.layer->getColorManager().activeColorForIndex(1000), (engine::Color3B{255, 0, 0}));
         }},
        {"alpha trigger fades a group",
         [](const Outcome& r) { EXPECT_FLOAT_EQ(r.layer->getColorManager().opacityModForGroup(6), 0.25f); }},
        {"ghost triggers turn the afterimages on and off",
         [](const Outcome& r) {
             EXPECT_EQ(r.layer->getPlayer()->getGhostType(), 1);
             EXPECT_EQ(r.layer->pictures().of(1)->getGhostKind(), 1);
         }},
        {"and off again", [](const Outcome& r) { EXPECT_EQ(r.layer->pictures().of(1)->getGhostKind(), 0); }},
        {"pulse trigger holds a colour on a channel",
         [](const Outcome& r) {
             EXPECT_EQ(r.layer->getColorManager().activeColorForIndex(1000), (engine::Color3B{0, 255, 0}));
         }},
    };
    expectFixtures(fixturelevels::triggerLevels(), checks);
}

// --- A start position sets the vehicle, size, speed and gravity it names,
// and a restart comes back to it.
TEST_F(FixtureLevelTest, StartPositionsStartInTheirOwnSettings) {
    const std::string roof = blocks(600, 1500, 165);  // bottom at 240
    const std::map<std::string, Check> checks = {
        {"ship",
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Ship));
             EXPECT_TRUE(r.layer->corridor().shown);
         }},
        {"ball", [](const Outcome& r) { EXPECT_TRUE(modeIs(r, PlayerMode::Ball)); }},
        {"mini at the fastest speed",
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.isMini());
             EXPECT_FLOAT_EQ(r.end.timeMod, 1.3f);
         }},
        {"flipped under a roof",
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.gravityFlipped);
             EXPECT_FLOAT_EQ(r.end.position.y, 240 - 15);
         }},
    };
    expectFixtures(fixturelevels::startPositionLevels(), checks);

    // A death brings the ship back to its start position with its settings.
    play(level({"1,31,2,600,3,75,kA2,1", "1,8,2,800,3,15"}));
    EXPECT_FLOAT_EQ(x(), 600);
    for (int i = 0; i < 300 && !layer->getResetTriggered(); ++i) frames(1);
    ASSERT_TRUE(layer->getResetTriggered());
    untilRestarted();
    EXPECT_FLOAT_EQ(x(), 600);
    EXPECT_EQ(layer->getPlayer()->motion().mode(), PlayerMode::Ship);
}

// --- The same presses through vehicles, pads, rings and portals give the
// same run, frame for frame.
TEST_F(FixtureLevelTest, TheSamePressesGiveTheSameRunThroughEveryVehicle) {
    const FixtureLevel l = fixturelevels::throughEveryVehicle();
    const Fixture f{l.name, l.text, l.presses, l.until, l.dies, nullptr};
    auto trace = [&] {
        std::vector<float> positions;
        runFixture(f, &positions);
        closeLevel();
        return positions;
    };
    const std::vector<float> first = trace();
    EXPECT_GT(first.size(), 600u);
    EXPECT_EQ(first, trace());
}

// --- The corridor's numbers: a portal high up raises it off the floor; one
// near the floor leaves it on the floor.
TEST(CorridorTest, PlacesTheCorridorOnTheGridAroundThePortal) {
    gameplay::Corridor c;
    c.place(400, gameplay::kFlyCorridor, 320);
    EXPECT_FLOAT_EQ(c.bottom, 240);
    EXPECT_FLOAT_EQ(c.top, 540);
    EXPECT_FLOAT_EQ(c.cameraTargetY, 390);
    EXPECT_FLOAT_EQ(c.cameraY, 390 - 160);
    c.place(150, gameplay::kFlyCorridor, 320);
    EXPECT_FLOAT_EQ(c.bottom, 90);
}

// --- The strips and the camera are moved by the layer's actions. A ship
// portal on the floor brings the ceiling down and the view to the corridor
// (tag 11); a second one high up raises the floor too (tag 17); a cube portal
// slides them out over 0.4 s and the floor follows the view again.
TEST_F(FixtureLevelTest, ThePortalsSlideTheStripsAndTheViewToTheCorridorAndBack) {
    play(level({"1,13,2,300,3,45", "1,13,2,700,3,265", "1,12,2,1500,3,105", "1,18,2,3000,3,300"}));
    const engine::Node* floor = layer->backdrop().floor();
    const engine::Node* ceiling = layer->backdrop().ceiling();
    ASSERT_TRUE(floor && ceiling);
    const gameplay::Corridor& c = layer->corridor();
    EXPECT_FALSE(ceiling->isVisible());
    ASSERT_TRUE(runTo(305, 100));
    ASSERT_TRUE(layer->getPlayer()->motion().flyMode);
    EXPECT_FLOAT_EQ(c.bottom, 90);
    EXPECT_TRUE(ceiling->isVisible());
    EXPECT_NE(layer->getActionByTag(11), nullptr);
    EXPECT_TRUE(layer->camera().tweeningY);
    frames(5);
    EXPECT_NE(ceiling->getPositionY(), c.ceilingTarget) << "the ceiling slides";
    EXPECT_NE(layer->getCameraPos().y, c.cameraY) << "and so does the view";
    frames(30);
    EXPECT_FLOAT_EQ(ceiling->getPositionY(), c.ceilingTarget);
    EXPECT_FLOAT_EQ(layer->getCameraPos().y, c.cameraY);
    EXPECT_TRUE(layer->camera().tweeningY) << "the corridor keeps the view";
    EXPECT_FLOAT_EQ(floor->getPositionY(), 1 - layer->getCameraPos().y) << "a floor corridor keeps the floor";

    // Up to the high portal.
    layer->pushButton(1, true);
    ASSERT_TRUE(runTo(705, 100));
    ASSERT_GT(c.bottom, 90);
    EXPECT_TRUE(c.floorAnimRunning);
    EXPECT_NE(floor->getActionByTag(17), nullptr);
    // The view rises to the corridor; the floor strip stays on screen where
    // the corridor's floor is, no longer following the view.
    frames(5);
    EXPECT_NE(layer->getCameraPos().y, c.cameraY);
    EXPECT_FLOAT_EQ(floor->getPositionY(), c.floorTarget);
    EXPECT_NE(floor->getPositionY(), 1 - layer->getCameraPos().y);
    frames(30);
    EXPECT_FLOAT_EQ(floor->getPositionY(), c.floorTarget);
    EXPECT_FLOAT_EQ(layer->getCameraPos().y, c.cameraY);

    // Down onto the corridor's floor and out through the cube portal.
    layer->releaseButton(1, true);
    ASSERT_TRUE(runTo(1505, 200)) << "died at " << x();
    ASSERT_FALSE(layer->getPlayer()->motion().flyMode);
    ASSERT_FALSE(layer->getPlayer()->motion().isDead);
    EXPECT_FALSE(c.shown);
    EXPECT_EQ(layer->getActionByTag(11), nullptr);
    EXPECT_FALSE(layer->camera().tweeningY);
    frames(30);
    EXPECT_FALSE(ceiling->isVisible()) << "gone once its slide has ended";
    EXPECT_FALSE(c.floorAnimRunning);
    EXPECT_FLOAT_EQ(floor->getPositionY(), 1 - layer->shownCameraPos().y);
}

// --- Automatic checkpoints in practice mode.
TEST(AutoCheckpointsTest, GroundCheckpointsKeepTheirSpacingAndADeathInTheCoolDownTakesOneBack) {
    double now = 0;
    std::vector<float> marked;
    gameplay::PlayerMotion player;
    gameplay::AutoCheckpoints autos({[] { return std::unique_ptr<gameplay::CheckpointObject>(); },
                                     [](auto) {}, [&] { marked.push_back(player.position.x); },
                                     [&]() -> const gameplay::CheckpointObject* { return nullptr; }},
                                    [&] { return now; });
    EXPECT_FLOAT_EQ(gameplay::AutoCheckpoints::spacing(player), 450);
    player.updateTimeMod(1.3f, *std::make_unique<gameplay::NullHost>());
    EXPECT_FLOAT_EQ(gameplay::AutoCheckpoints::spacing(player),
                    static_cast<float>(6.000002 / 5.7700018882751465 * 450));

    // No landing after a jump: nothing.
    player.position.x = 100;
    autos.updateCheckpointTest(player);
    EXPECT_TRUE(marked.empty());
    player.landedFlag = true;
    autos.updateCheckpointTest(player);
    EXPECT_EQ(marked, std::vector<float>{100});
    EXPECT_FALSE(player.landedFlag);
    EXPECT_TRUE(autos.placedJustBefore());
    now = 0.05;
    EXPECT_TRUE(autos.placedJustBefore());
    now = 0.11;
    EXPECT_FALSE(autos.placedJustBefore()) << "the cool-down is over";
}

TEST_F(FixtureLevelTest, AShipCheckpointComesBackThroughItsPortal) {
    play(level({"1,13,2,100,3,45", "1,1,2,2400,3,900"}));
    layer->togglePracticeMode(true);
    ASSERT_TRUE(runTo(300));
    gameplay::PlayerMotion& m = layer->getPlayer()->motion();
    ASSERT_TRUE(m.flyMode);
    m.yVelocity = 3.3;
    layer->markCheckpoint();
    ASSERT_EQ(layer->checkpointCount(), 1u);
    EXPECT_EQ(layer->getLastCheckpoint()->player1.yVelocity, 3.3f) << "kept in single precision";
    const float at = layer->getLastCheckpoint()->player1.position.x;

    layer->toggleGlitter(false);
    layer->resetLevel();
    const gameplay::PlayerMotion& back = layer->getPlayer()->motion();
    EXPECT_FLOAT_EQ(back.position.x, at);
    EXPECT_TRUE(back.flyMode);
    // The mode comes back last, and a ship's switch halves the vertical speed.
    EXPECT_EQ(back.yVelocity, 0.5 * static_cast<double>(3.3f));
    ASSERT_NE(layer->glitter(), nullptr);
    EXPECT_TRUE(layer->glitter()->isActive()) << "the ship's glitter runs again";
    layer->togglePracticeMode(false);
}

// A checkpoint keeps the mode rules' portals: after the restart the corridor
// stands where the portal put it, not around the start position below it.
TEST_F(FixtureLevelTest, ACheckpointPutsTheCorridorBackAtItsPortal) {
    struct Case {
        const char* portal;  // at y 350, beside a ledge the start position stands on at y 315
        bool dual;
    };
    const Case cases[] = {{"1,13,2,200,3,350", false}, {"1,286,2,200,3,350", true}};
    for (const Case& c : cases) {
        std::vector<std::string> objects{"1,31,2,30,3,315", c.portal};
        for (int x = 30; x <= 330; x += 30) objects.push_back("1,1,2," + std::to_string(x) + ",3,285");
        std::string text = "kA2,0;";
        for (const std::string& o : objects) text += o + ";";
        play(text);
        layer->togglePracticeMode(true);
        ASSERT_TRUE(runTo(260)) << c.portal;
        ASSERT_EQ(layer->getDualMode(), c.dual) << c.portal;
        const gameplay::Corridor placed = layer->corridor();
        ASSERT_GT(placed.bottom, gameplay::kCorridorFloor) << c.portal;
        layer->markCheckpoint();
        layer->resetLevel();
        EXPECT_EQ(layer->getDualMode(), c.dual) << c.portal;
        EXPECT_FLOAT_EQ(layer->corridor().bottom, placed.bottom) << c.portal;
        EXPECT_FLOAT_EQ(layer->corridor().top, placed.top) << c.portal;
        layer->togglePracticeMode(false);
    }
}

TEST_F(FixtureLevelTest, PracticePlacesCheckpointsAtLandingsAndWhileFlying) {
    gm()->setGameVariable(state::GameVariable::AutoCheckpoints, true);
    // A far block high above only makes the level long enough.
    const std::string farEnd = "1,1,2,2400,3,900";
    // Three jumps: the second lands too close to the first checkpoint.
    play(level({farEnd}));
    layer->togglePracticeMode(true);
    for (float at : {300.0f, 500.0f, 900.0f}) {
        ASSERT_TRUE(runTo(at));
        tap();
        ASSERT_TRUE(runTo(at + 200));  // landed
    }
    ASSERT_EQ(layer->checkpointCount(), 2u);
    EXPECT_NEAR(layer->getLastCheckpoint()->player1.position.x, 1035, 10);
    layer->togglePracticeMode(false);
    closeLevel();

    // A ship: a checkpoint is held, and kept only 450 units later.
    play(level({farEnd, "1,13,2,100,3,45"}));
    layer->togglePracticeMode(true);
    ASSERT_TRUE(runTo(200));
    EXPECT_NE(layer->autoCheckpoints().pending(), nullptr);
    EXPECT_EQ(layer->checkpointCount(), 0u);
    const float heldAt = layer->autoCheckpoints().pending()->player1.position.x;
    ASSERT_TRUE(runTo(heldAt + 450 + 30));  // tested every 20 sub-steps
    ASSERT_EQ(layer->checkpointCount(), 1u);
    EXPECT_FLOAT_EQ(layer->getLastCheckpoint()->player1.position.x, heldAt);

    // Off without the setting.
    layer->togglePracticeMode(false);
    gm()->setGameVariable(state::GameVariable::AutoCheckpoints, false);
    layer->togglePracticeMode(true);
    ASSERT_TRUE(runTo(1500));
    EXPECT_EQ(layer->checkpointCount(), 0u);
}

// --- The mirror: a half-second transition, then the whole view turned over,
// the scenery scrolling the other way.
TEST(MirrorTransitionTest, StartsOffItsEndTurnsTheViewOnlyAtItsEndsAndTurnsAroundMidway) {
    gameplay::MirrorTransition m;
    EXPECT_FLOAT_EQ(m.toward(true, false), 1);
    EXPECT_TRUE(m.isFlipping()) << "running from the first moment";
    m.setValue(0.5f);
    EXPECT_FALSE(m.updateSign()) << "the view turns only at the end";
    m.setValue(1);
    EXPECT_TRUE(m.updateSign());
    EXPECT_FLOAT_EQ(m.sign(), -1);
    EXPECT_FLOAT_EQ(m.parallax(), -1);

    EXPECT_FLOAT_EQ(m.toward(false, false), 0);
    m.setValue(0.7f);
    EXPECT_FLOAT_EQ(m.toward(true, false), 1);  // back again before it ended: from where it is
    EXPECT_FLOAT_EQ(m.value(), 0.7f);
    m.toward(false, true);
    EXPECT_FLOAT_EQ(m.value(), 0);
    EXPECT_TRUE(m.updateSign());
    EXPECT_FLOAT_EQ(m.sign(), 1);
}

// --- The player's box against oriented objects turns with its icon,
// clockwise like the objects' own rotation.
TEST(TurnedPlayerBoxTest, TurnsClockwiseWithTheIcon) {
    const engine::Rect player{-15, -15, 30, 30};
    // A small box just right of the player's right edge, a little above its middle.
    const objects::OBB2D nearRightEdge({19, 5}, 2, 2, 0);
    // A small box inside the top-right corner.
    const objects::OBB2D inCorner({13, 13}, 2, 2, 0);
    struct Case {
        float degrees;
        bool reachesRight, coversCorner;
    };
    for (Case c :
         {Case{0, false, true}, Case{30, true, false}, Case{-30, false, false}, Case{90, false, true}}) {
        SCOPED_TRACE(c.degrees);
        const objects::OBB2D box = gameplay::turnedPlayerBox(player, c.degrees);
        EXPECT_EQ(box.overlaps(nearRightEdge), c.reachesRight);
        EXPECT_EQ(box.overlaps(inCorner), c.coversCorner);
    }
}

// The collision pass turns the player's box by the motion's angle, whatever
// its pictures show: upright, the box reaches a turned spike off its corner;
// turned by 45 degrees, it clears it.
TEST_F(PlayTest, TheBoxTurnsByTheMotionsAngleNotByItsPictures) {
    struct Case {
        float motionDegrees, pictureDegrees;
        bool dies;
    };
    for (Case c : {Case{0, 45, true}, Case{45, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.motionDegrees << " degrees, pictured at " << c.pictureDegrees);
        play(level({"1,8,2,300,3,300,6,45"}));
        gameplay::PlayerObject& player = *layer->getPlayer();
        player.motion().position = {282, 402};  // the spike stands at (300, 390)
        player.motion().turn.setAngle(c.motionDegrees);
        gameplay::PlayerVisuals* pictures = layer->pictures().of(1);
        ASSERT_TRUE(pictures);
        pictures->setRotation(c.pictureDegrees);
        gameplay::CollisionPass pass{*layer};
        pass.checkCollisions(player, 1);
        EXPECT_EQ(player.motion().isDead, c.dies);
    }
}

// The pass on its own takes no coin: the layer takes it as it applies the
// pass's report, which its frame does after every pass.
TEST_F(PlayTest, ACoinIsTakenOnlyAsTheLayerAppliesTheReport) {
    play(level({"1,1329,2,300,3,210"}));
    gameplay::PlayerObject& player = *layer->getPlayer();
    player.motion().position = {300, 300};
    gameplay::CollisionPass pass{*layer};
    const gameplay::CollisionReport& report = pass.checkCollisions(player, 1);
    ASSERT_EQ(report.contacts().size(), 1u);
    const gameplay::Contact& coin = report.contacts()[0];
    EXPECT_EQ(coin.kind, gameplay::ContactKind::Item);
    EXPECT_FALSE(layer->hasItem(1));
    EXPECT_FALSE(coin.object->object()->activation().isDestroyed);

    layer->applyCollisions(player, report);
    EXPECT_TRUE(layer->hasItem(1));
    EXPECT_TRUE(coin.object->object()->activation().isDestroyed);
}

// --- A start position brings passed triggers to the state they would have
// reached: two fades of one channel chain, each run for the time since it.
TEST_F(FixtureLevelTest, AStartPositionChainsTheFadesItPassed) {
    const std::string header = "kS38,1_255_2_255_3_255_11_255_12_255_13_255_4_-1_6_1000_7_1_15_1_8_1|,kA2,0";
    play(level({"1,899,2,300,3,200,7,255,8,0,9,0,10,2,23,1000",
                "1,899,2,600,3,200,7,0,8,0,9,255,10,2,23,1000", "1,31,2,900,3,15"},
               header));
    ASSERT_FLOAT_EQ(x(), 900);
    const float tA = layer->timeForXPos(300), tB = layer->timeForXPos(600), t = layer->timeForXPos(900);
    // White toward red until B fires, then from there toward blue.
    const float a = (tB - tA) / 2, b = (t - tB) / 2;
    const float g1 = 255 * (1 - a);
    const engine::Color3B expected{static_cast<uint8_t>(255 * (1 - b)), static_cast<uint8_t>(g1 * (1 - b)),
                                   static_cast<uint8_t>(g1 + (255 - g1) * b)};
    const engine::Color3B c = layer->getColorManager().activeColorForIndex(1000);
    EXPECT_NEAR(c.r, expected.r, 3);
    EXPECT_NEAR(c.g, expected.g, 3);
    EXPECT_NEAR(c.b, expected.b, 3);
}

// Two alpha triggers of one group chain the same way, and of two pulses
// passed only the one still showing at the start shows.
TEST_F(FixtureLevelTest, AStartPositionChainsTheGroupFadesAndKeepsTheLivePulse) {
    play(level({"1,1007,2,300,3,200,51,5,10,2,35,0", "1,1007,2,600,3,200,51,5,10,2,35,1",
                "1,1006,2,300,3,250,51,1000,45,0,46,0.1,47,0,48,0,7,0,8,0,9,255",
                "1,1006,2,800,3,250,51,1000,45,0,46,5,47,0,48,0,7,255,8,0,9,0", "1,31,2,900,3,15"}));
    ASSERT_FLOAT_EQ(x(), 900);
    const float tA = layer->timeForXPos(300), tB = layer->timeForXPos(600), t = layer->timeForXPos(900);
    const float atB = 1 - (tB - tA) / 2;
    EXPECT_NEAR(layer->getColorManager().opacityModForGroup(5), atB + (1 - atB) * (t - tB) / 2, 0.01f);
    EXPECT_EQ(layer->getColorManager().activeColorForIndex(1000), (engine::Color3B{255, 0, 0}));
}

// A move locked to the player's x, passed by a start position: the group has
// come along as far as the player went since the trigger.
TEST_F(FixtureLevelTest, AStartPositionCarriesAGroupLockedToThePlayer) {
    play(level({"1,1,2,400,3,300,57,7", "1,901,2,300,3,200,51,7,28,0,29,0,58,1,10,10", "1,31,2,900,3,15"}));
    objects::GameObject* block = nullptr;
    for (const auto& e : layer->allObjects())
        if (e->object()->getObjectKey() == 1) block = e->object();
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(block->getRealPosition().x, 400 + (900 - 300), 1);
}

// --- Each colour trigger colours its own channel.
TEST_F(FixtureLevelTest, EachColourTriggerColoursItsChannel) {
    struct Case {
        int id, channel;
    };
    for (Case c : {Case{29, 1000}, Case{30, 1001}, Case{105, 1004}, Case{744, 1003}, Case{900, 1009},
                   Case{915, 1002}, Case{899, 7}}) {
        SCOPED_TRACE(c.id);
        std::string trigger = "1," + std::to_string(c.id) + ",2,100,3,200,7,10,8,200,9,30,10,0";
        if (c.id == 899) trigger += ",23," + std::to_string(c.channel);
        play(level({trigger}));
        ASSERT_TRUE(runTo(150));
        EXPECT_EQ(layer->getColorManager().activeColorForIndex(c.channel), (engine::Color3B{10, 200, 30}));
        closeLevel();
    }
}

// --- A death shakes the view for 0.15 s by a whole unit each way, except in
// practice mode or with the setting that turns it off.
TEST_F(FixtureLevelTest, ADeathShakesTheViewBriefly) {
    struct Case {
        bool practice, noShake, shakes;
    };
    for (Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(c.practice + 2 * c.noShake);
        gm()->setGameVariable(state::GameVariable::NoDeathShake, c.noShake);
        play(level({"1,8,2,400,3,15"}));
        layer->togglePracticeMode(c.practice);
        for (int i = 0; i < 200 && !layer->getResetTriggered(); ++i) frames(1);
        ASSERT_TRUE(layer->getResetTriggered());
        frames(1);
        EXPECT_EQ(layer->isShaking(), c.shakes);
        const engine::Vec2 offset = layer->shownCameraPos() - layer->getCameraPos();
        if (c.shakes) {
            EXPECT_FLOAT_EQ(std::abs(offset.x), 1);
            EXPECT_FLOAT_EQ(std::abs(offset.y), 1);
            EXPECT_FLOAT_EQ(layer->getGameLayer()->getPositionY(), -layer->shownCameraPos().y);
        } else {
            EXPECT_EQ(offset, engine::Vec2());
        }
        frames(9);  // 0.15 s in all
        EXPECT_FALSE(layer->isShaking());
        closeLevel();
    }
    gm()->setGameVariable(state::GameVariable::NoDeathShake, false);
}

// --- Enter triggers: objects come in at the screen's right edge their way,
// and stand in their own place once inside.
TEST_F(FixtureLevelTest, EnterTriggersBringObjectsInTheirWay) {
    struct Case {
        int trigger;
        engine::Vec2 direction;  // where the object comes from (58: above the middle, so from above)
        float scale;             // below 1 growing, above 1 shrinking, 1 sliding
    };
    const Case cases[] = {{23, {0, -1}, 1},   {24, {0, 1}, 1},      {25, {-1, 0}, 1}, {26, {1, 0}, 1},
                          {27, {0, 0}, 0.5f}, {28, {0, 0}, 1.375f}, {58, {0, 1}, 1},  {22, {0, 0}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        play(
            level({"1," + std::to_string(c.trigger) + ",2,50,3,200", "1,1,2,900,3,100", "1,1,2,2000,3,900"}));
        objects::GameObject* block = nullptr;
        for (const auto& e : layer->allObjects())
            if (e->object()->getStartPos().x == 900) block = e->object();
        ASSERT_NE(block, nullptr);
        // Half way in: 29.4 units inside the right edge of the 480-unit view.
        while (block->getRealPosition().x - layer->getCameraPos().x > 480 - 240 / 8.5f && x() < 900)
            frames(1);
        const float mod = layer->getCameraPos().x + 480 - block->getRealPosition().x;
        ASSERT_GT(mod, 20);
        ASSERT_LT(mod, 40);
        const engine::Vec2 off = block->getPosition() - block->getRealPosition();
        if (c.direction == engine::Vec2()) {
            EXPECT_EQ(off, engine::Vec2());
        } else {
            EXPECT_GT(off.x * c.direction.x + off.y * c.direction.y, 20) << off.x << "," << off.y;
        }
        if (c.scale == 1) {
            EXPECT_FLOAT_EQ(block->getScaleX(), 1);
        } else {
            EXPECT_EQ(block->getScaleX() < 1, c.scale < 1) << block->getScaleX();
            EXPECT_NE(block->getScaleX(), 1);
        }
        // Well inside: in its own place at its own size.
        ASSERT_TRUE(runTo(block->getRealPosition().x - 250));
        EXPECT_EQ(block->getPosition(), block->getRealPosition());
        EXPECT_FLOAT_EQ(block->getScaleX(), 1);
        closeLevel();
    }
}

// The mouse pointer hides while a level plays and comes back when Escape
// pauses it and when the level is left, unless the player keeps it shown.
TEST_F(FixtureLevelTest, ThePointerHidesWhileALevelPlaysUnlessThePlayerKeepsIt) {
    for (bool keepShown : {false, true}) {
        SCOPED_TRACE(keepShown ? "kept shown" : "hidden in play");
        std::vector<bool> shown;
        engine::Application::setCursorControl([&](bool on) { shown.push_back(on); });
        gm()->setGameVariable(state::GameVariable::ShowCursor, keepShown);
        playOnStage("kA2,0;1,1,2,900,3,15;");
        for (int i = 0; i < 30; ++i) director()->mainLoop();
        ASSERT_FALSE(shown.empty() && !keepShown);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), false), keepShown ? 0 : 1);
        director()->dispatchKey(engine::KEY_Escape, true);
        director()->dispatchKey(engine::KEY_Escape, false);
        director()->mainLoop();
        ASSERT_TRUE(layer->isPaused());
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(shown.back()) << "the pause shows the pointer";
        layer->resume();
        EXPECT_EQ(shown.back(), keepShown) << "playing on hides it again";
        // The level's scene goes, as when the player leaves it.
        layer->cleanup();
        layer.reset();
        director()->reset();
        engine::ReleasePool::get().drain();
        EXPECT_TRUE(shown.back()) << "leaving the level shows it";
        engine::Application::setCursorControl(nullptr);
    }
}

}  // namespace
}  // namespace playtest
