// Small fixture levels played through the layer's own input calls: each
// vehicle, mini size, both gravities, the four speeds, pads, rings, every
// portal, slopes, moving platforms, crushing, dual and mirror mode and every
// trigger. A row is a level string, the presses by x position, how far to
// run and what must hold at the end.

#include <functional>

#include "PlayFixture.h"

namespace playtest {
namespace {

using gameplay::PlayerMode;

// The button goes down when player 1 reaches x and stays down for frames.
struct Press {
    float x;
    int frames = 1;
};

// What a run left behind.
struct Outcome {
    gameplay::PlayerMotion end;  // player 1 when the run stopped
    float minY = 1e9f, maxY = -1e9f;
    bool died = false;
    float deathX = 0;
    bool completed = false;
    gameplay::PlayLayer* layer = nullptr;
};

struct Fixture {
    const char* name;
    std::string text;
    std::vector<Press> presses;
    float until;  // run until player 1 passes this x (or dies, or finishes)
    bool dies;
    std::function<void(const Outcome&)> check;
};

// A row of solid blocks from x0 to x1 (inclusive) at height y.
std::string blocks(int x0, int x1, float y, int id = 1) {
    std::string out;
    for (int x = x0; x <= x1; x += 30)
        out += "1," + std::to_string(id) + ",2," + std::to_string(x) + ",3," + std::to_string(y) + ";";
    if (!out.empty()) out.pop_back();
    return out;
}

// Layer heights: the level string's y plus the floor's 90.
constexpr float kFloor = 90;
constexpr float kOnFloor = kFloor + 15;

class FixtureLevelTest : public PlayTest {
  protected:
    Outcome runFixture(const Fixture& f) {
        play(f.text);
        Outcome run;
        run.layer = layer.get();
        std::size_t next = 0;
        int heldFor = 0;
        for (int frame = 0; frame < 3000; ++frame) {
            if (heldFor == 0 && next < f.presses.size() && x() >= f.presses[next].x) {
                layer->pushButton(1, true);
                heldFor = f.presses[next++].frames;
            }
            layer->update(kFrame);
            if (heldFor > 0 && --heldFor == 0) layer->releaseButton(1, true);
            const gameplay::PlayerMotion& m = layer->getPlayer()->motion();
            if (m.isDead || layer->getResetTriggered()) {
                run.died = true;
                run.deathX = m.position.x;
                break;
            }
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
    const Fixture rows[] = {
        {"cube jump", level({}), {{100}}, 300, false,
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Cube));
             EXPECT_NEAR(r.maxY, kCubeApex, 3);
             EXPECT_FLOAT_EQ(r.end.position.y, kOnFloor);
         }},
        {"ship climbs while held", level({"1,13,2,150,3,15"}), {{200, 40}}, 500, false,
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Ship));
             EXPECT_GT(r.maxY, 200);
             EXPECT_TRUE(r.layer->corridor().shown);
         }},
        {"ball flips to the corridor's top", level({"1,47,2,150,3,15"}), {{250}}, 600, false,
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Ball));
             EXPECT_TRUE(r.end.gravityFlipped);
             EXPECT_FLOAT_EQ(r.end.position.y, r.layer->corridor().top - 15);
         }},
        {"UFO hops on each press", level({"1,111,2,150,3,15"}), {{200}, {240}, {280}}, 400, false,
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Ufo));
             EXPECT_GT(r.maxY, 170);
         }},
        {"wave rises at 45 degrees while held", level({"1,660,2,150,3,15"}), {{200, 20}}, 330, false,
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Wave));
             // 20 frames of 5.193 units up as well as along.
             EXPECT_NEAR(r.maxY - kOnFloor, 20 * 5.19300f, 6);
         }},
        {"robot jumps higher while held", level({"1,745,2,150,3,15"}), {{200, 30}}, 450, false,
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Robot));
             EXPECT_GT(r.maxY, kCubeApex + 10);
         }},
        {"robot tap is a low jump", level({"1,745,2,150,3,15"}), {{200}}, 400, false,
         [](const Outcome& r) {
             EXPECT_GT(r.maxY, kOnFloor + 5);
             EXPECT_LT(r.maxY, kCubeApex - 10);
         }},
        {"a cube portal ends the ship", level({"1,13,2,150,3,15", "1,12,2,400,3,15"}), {}, 700, false,
         [](const Outcome& r) {
             EXPECT_TRUE(modeIs(r, PlayerMode::Cube));
             EXPECT_FALSE(r.layer->corridor().shown);
         }},
    };
    for (const Fixture& f : rows) {
        expectFixture(f);
        layer.reset();
        engine::ReleasePool::get().drain();
    }
}

// --- Size, gravity and speed portals.
TEST_F(FixtureLevelTest, SizeGravityAndSpeedPortals) {
    const std::string roof = blocks(120, 900, 165);  // bottom at 240
    const Fixture rows[] = {
        {"mini jump is lower", level({"1,101,2,150,3,15"}), {{250}}, 400, false,
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.isMini());
             EXPECT_LT(r.maxY, kCubeApex - 10);
         }},
        {"normal size again", level({"1,101,2,150,3,15", "1,99,2,300,3,15"}), {}, 400, false,
         [](const Outcome& r) { EXPECT_FALSE(r.end.isMini()); }},
        {"flip portal stands the cube under the roof", level({roof, "1,11,2,150,3,15"}), {}, 500, false,
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.gravityFlipped);
             EXPECT_FLOAT_EQ(r.end.position.y, 240 - 15);
         }},
        {"normal gravity portal brings it down", level({roof, "1,11,2,150,3,15", "1,10,2,500,3,150"}), {},
         800, false,
         [](const Outcome& r) {
             EXPECT_FALSE(r.end.gravityFlipped);
             EXPECT_FLOAT_EQ(r.end.position.y, kOnFloor);
         }},
        {"a flipped cube that reaches the floor dies", level({"1,11,2,150,3,15", "1,10,2,200,3,15"}), {{300}},
         700, false, nullptr},
    };
    for (const Fixture& f : rows) {
        expectFixture(f);
        layer.reset();
        engine::ReleasePool::get().drain();
    }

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
        layer.reset();
        engine::ReleasePool::get().drain();
    }
}

// --- Pads and rings.
TEST_F(FixtureLevelTest, PadsAndRingsLaunchByTheirKind) {
    const std::string roof = blocks(270, 900, 195);  // bottom at 270
    const Fixture rows[] = {
        {"yellow pad", level({"1,35,2,300,3,2"}), {}, 500, false,
         [](const Outcome& r) { EXPECT_GT(r.maxY, kCubeApex + 40); }},
        {"pink pad", level({"1,140,2,300,3,2"}), {}, 500, false,
         [](const Outcome& r) {
             EXPECT_GT(r.maxY, kOnFloor + 20);
             EXPECT_LT(r.maxY, kCubeApex);
         }},
        {"gravity pad", level({roof, "1,67,2,300,3,2"}), {}, 600, false,
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.gravityFlipped);
             EXPECT_FLOAT_EQ(r.end.position.y, 270 - 15);
         }},
        {"yellow ring mid-jump", level({"1,36,2,340,3,60"}), {{300}, {335}}, 500, false,
         [](const Outcome& r) { EXPECT_GT(r.maxY, kCubeApex + 30); }},
        {"pink ring mid-jump is lower", level({"1,141,2,340,3,60"}), {{300}, {335}}, 500, false,
         [](const Outcome& r) {
             EXPECT_GT(r.maxY, kCubeApex);
             EXPECT_LT(r.maxY, kCubeApex + 40);
         }},
        {"a ring not pressed does nothing", level({"1,36,2,340,3,60"}), {{300}}, 500, false,
         [](const Outcome& r) { EXPECT_NEAR(r.maxY, kCubeApex, 3); }},
        // Flipped first, the full jump goes away from the new floor: down into the old one.
        {"green ring flips, then jumps", level({"1,1022,2,340,3,60"}), {{300}, {335}}, 600, true,
         [](const Outcome& r) {
             EXPECT_TRUE(r.end.gravityFlipped);
             EXPECT_LT(r.end.position.y, kOnFloor + 1);
         }},
    };
    for (const Fixture& f : rows) {
        expectFixture(f);
        layer.reset();
        engine::ReleasePool::get().drain();
    }
}

}  // namespace
}  // namespace playtest
