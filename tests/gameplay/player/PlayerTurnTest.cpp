// The player's angle and its timed turns, without any node: each turn lands
// bit for bit where the engine's turning action puts a node given the same
// frame times, whatever the angle was set to between frames.

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "gameplay/player/motion/PlayerTurn.h"

namespace {

using gameplay::PlayerTurn;
using Kind = PlayerTurn::Kind;
using Slot = PlayerTurn::Slot;

// Builds the engine action that serves as the reference for one turn. Only the eased kind reads
// rate; the other two ignore it.
engine::Action* actionFor(Kind kind, float duration, float delta, float rate) {
    switch (kind) {
        case Kind::Once:
            return engine::create<engine::RotateBy>(duration, delta);
        case Kind::EasedOut:
            return engine::create<engine::EaseOut>(engine::create<engine::RotateBy>(duration, delta), rate);
        case Kind::Endless:
            return engine::create<engine::RepeatForever>(engine::create<engine::RotateBy>(duration, delta));
    }
    // Reached only if kind holds a value outside the three cases.
    return nullptr;
}

constexpr float kFrame = 1.0f / 60;

// One turn, given with the same figures to the engine action and to PlayerTurn. Rate matters only
// for EasedOut, so the other rows pass 1.
struct Turn {
    Slot slot;
    Kind kind;
    float duration, delta, rate;
};

struct Case {
    const char* name;
    std::vector<Turn> turns;  // started in this order, before the first frame
    std::vector<float> frames;
    // The default of -1 matches no frame index, so the angle is then left alone.
    int setAt = -1;  // before this frame, the angle is set to 10 on both sides
};

class PlayerTurnTest : public ::testing::Test {
  protected:
    // The action manager is shared by the whole process, and a failed ASSERT leaves the test body
    // before its own stopAllActions, so leftover actions are dropped here.
    void TearDown() override { engine::Director::get()->getActionManager().removeAllActions(); }
};

TEST_F(PlayerTurnTest, TimedTurnsLandWhereTheEngineActionsPutANode) {
    // 70 frames of 1/60 make about 1.17 seconds: a 0.8 second roll runs out within them and a 0.2
    // second endless one starts over several times.
    const std::vector<float> even(70, kFrame);
    // Includes a frame of no time and one of 0.7 seconds, which spans more than four rounds of a
    // 0.16 second roll.
    const std::vector<float> uneven = {0.01f, 0,      0.05f, 0.3f,   0.2f, kFrame,
                                       0.45f, 0.001f, 0.7f,  kFrame, 0.2f};
    const Case cases[] = {
        {"a cube's half turn", {{Slot::Spin, Kind::Once, 0.43333334f, 180, 1}}, even},
        {"a turn at uneven frames", {{Slot::Spin, Kind::Once, 0.8666667f, -180, 1}}, uneven},
        {"an eased roll", {{Slot::Eased, Kind::EasedOut, 0.8f, -340, 1.2f}}, even, 5},
        {"an endless roll", {{Slot::Spin, Kind::Endless, 0.2f, 120, 1}}, even, 20},
        {"an endless roll over long frames", {{Slot::Spin, Kind::Endless, 0.16f, -154.8f, 1}}, uneven, 4},
        {"a roll started under an eased roll",
         {{Slot::Eased, Kind::EasedOut, 0.8f, -340, 1.2f}, {Slot::Spin, Kind::Endless, 0.2f, 120, 1}},
         even},
        {"an eased roll started over a roll",
         {{Slot::Spin, Kind::Endless, 0.2f, 120, 1}, {Slot::Eased, Kind::EasedOut, 0.8f, -340, 1.2f}},
         uneven},
    };
    engine::ActionManager& manager = engine::Director::get()->getActionManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::Node> node = engine::Node::create();
        PlayerTurn turn;
        node->setRotation(37);
        turn.setAngle(37);
        for (const Turn& t : c.turns) {
            engine::Action* action = actionFor(t.kind, t.duration, t.delta, t.rate);
            // The slot doubles as the tag, so the running check below can look up the action
            // belonging to each turn.
            action->setTag(static_cast<int>(t.slot));
            node->runAction(action);
            turn.start(t.slot, t.kind, t.duration, t.delta, t.rate);
        }
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            if (static_cast<int>(f) == c.setAt) {
                node->setRotation(10);
                turn.setAngle(10);
            }
            manager.update(c.frames[f]);
            turn.advance(c.frames[f]);
            // Compared exactly, with no tolerance, so a different order of float operations can
            // fail here. ASSERT stops at the first frame that differs.
            ASSERT_EQ(turn.angle(), node->getRotation());
            for (const Turn& t : c.turns)
                ASSERT_EQ(turn.running(t.slot), node->getActionByTag(static_cast<int>(t.slot)) != nullptr);
        }
        // Endless actions never finish by themselves; left in the manager, they would be stepped
        // along with the next case.
        node->stopAllActions();
    }
}

}  // namespace
