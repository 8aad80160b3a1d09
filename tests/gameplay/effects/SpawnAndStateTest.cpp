/*
 * Checks delayed group spawns, group toggles, saving and loading the whole effect state as text,
 * and the order in which GroupSpawner runs nested spawns. The state tests bring a manager to a
 * known point, write it out, load the text into another manager and compare both the rewritten
 * text and the live values. The spawner tests call spawn again from inside the trigger callback,
 * which is how chained triggers reach it, and compare the result with a plain recursive walk or a
 * simple count.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "gameplay/effects/GroupSpawner.h"
#include "gameplay/effects/ZVEffectManager.h"

namespace gameplay {
namespace {

// Records the groups in the order they fire, so tests can compare both which groups were spawned
// and when.
struct RecordingDelegate : SpawnTriggerDelegate {
    std::vector<int> fired;
    void spawnGroup(int group) override { fired.push_back(group); }
};

TEST(Spawns, FireOnTheFrameTheirDelayIsReached) {
    ZVEffectManager manager;
    RecordingDelegate delegate;
    std::vector<int>& fired = delegate.fired;
    manager.setSpawnDelegate(&delegate);
    EXPECT_EQ(manager.getSpawnDelegate(), &delegate);
    manager.spawnGroup(0, 0);  // no group: nothing queued
    manager.spawnGroup(5, 0);
    // 0.05 s is three frames of 1/60 s, so group 6 must still be waiting after the first update
    // and fire on the third.
    manager.spawnGroup(6, 0.05f);
    manager.updateEffects(1 / 60.f);
    EXPECT_EQ(fired, (std::vector<int>{5}));
    manager.updateEffects(1 / 60.f);
    manager.updateEffects(1 / 60.f);
    EXPECT_EQ(fired, (std::vector<int>{5, 6}));
    EXPECT_TRUE(manager.pendingSpawns().empty());
}

// Disabling is a flag rather than a count: the group is listed once after two disables, and a
// single enable clears it.
TEST(ToggledGroups, DisablingTwiceAndEnablingOnceLeavesEnabled) {
    ZVEffectManager manager;
    manager.toggleGroup(9, false);
    manager.toggleGroup(9, false);
    EXPECT_FALSE(manager.isGroupEnabled(9));
    EXPECT_EQ(manager.getAllDisabledGroups(), (std::vector<int>{9}));
    manager.toggleGroup(9, true);
    EXPECT_TRUE(manager.isGroupEnabled(9));
}

TEST(EffectState, EmptyAndSingleSpawnStrings) {
    ZVEffectManager manager;
    EXPECT_EQ(manager.getCurrentStateString(), "#########");
    manager.spawnGroup(4, 0.5f);
    manager.updateSpawnTriggers(0.25f);
    // The spawn sits in the seventh of ten sections. Its pairs carry the 0.5 s delay, 0.25 s (here
    // both the time run and the time left) and group 4.
    EXPECT_EQ(manager.getCurrentStateString(), "######1_0.5_2_0.25_3_4|###");

    ZVEffectManager loaded;
    loaded.loadState("######1_0.5_2_0.25_3_4|###");
    EXPECT_EQ(loaded.getCurrentStateString(), "######1_0.5_2_0.25_3_4|###");
    // The spawn loaded above is still pending, so the empty result shows that a short string
    // clears old state instead of leaving it in place.
    loaded.loadState("#####");  // too few sections: reset state
    EXPECT_EQ(loaded.getCurrentStateString(), "#########");

    // Loading the empty state drops whatever ran before.
    ZVEffectManager busy;
    // One effect of each kind is set up on purpose, so that anything the load fails to clear shows
    // in a check below.
    busy.setColorAction(ColorAction::create({0, 0, 255}, {0, 0, 255}, 0, false), 3);
    busy.updateEffects(0);
    busy.processColors();
    busy.runPulseEffect(2, true, 0, 1, 0, PulseEffectType::Color, {255, 0, 0}, {}, 0, false, false);
    busy.runOpacityActionOnGroup(2, 0, 0);
    busy.toggleGroup(2, false);
    busy.storeTriggeredID(40);
    busy.spawnGroup(2, 1);
    busy.createMoveCommand({30, 0}, 2, 1, 0, false, false);
    // The instant hide needs an update to take effect, while 0.1 s is short enough to leave the 1
    // s pulse, spawn and move still running when the load happens.
    busy.updateEffects(0.1f);
    busy.loadState("#########");
    EXPECT_EQ(busy.getCurrentStateString(), "#########");
    EXPECT_EQ(busy.activeColorForIndex(3), engine::colors::kWhite);
    EXPECT_EQ(busy.colorForGroupID(2, engine::colors::kBlack, true), engine::colors::kBlack);
    EXPECT_FLOAT_EQ(busy.opacityModForGroup(2), 1);
    EXPECT_TRUE(busy.isGroupEnabled(2));
    EXPECT_FALSE(busy.hasBeenTriggered(40));
}

TEST(EffectState, RoundTripKeepsEverySection) {
    ZVEffectManager manager;
    manager.setColorAction(ColorAction::create({10, 20, 30}, {40, 50, 60}, 2, true), 12);
    manager.runPulseEffect(3, false, 0.5f, 1, 0.5f, PulseEffectType::Color, {255, 0, 0}, {}, 0, false, false);
    manager.runPulseEffect(8, true, 0, 1, 0, PulseEffectType::Hsv, {}, {30, 1, 1, false, false}, 2, true,
                           false);
    manager.runOpacityActionOnGroup(5, 1, 0.25f);
    // Stops the colour change, both pulses and the fade partway, so their elapsed times have to
    // survive the round trip as well as their settings.
    manager.updateEffects(0.25f);
    manager.toggleGroup(14, false);
    manager.storeTriggeredID(77);
    manager.spawnGroup(6, 2);
    manager.createMoveCommand({90, 0}, 2, 1, static_cast<int>(MoveEasing::EaseInOut), false, false);
    // Sixty sub-steps are 0.25 s of a 1 s move, so the command is still active when saved; its
    // tween has advanced only 59 of them.
    for (int i = 0; i < 60; ++i) manager.prepareMoveActions(1 / 240.f);

    std::string state = manager.getCurrentStateString();
    ZVEffectManager loaded;
    loaded.loadState(state);
    // Equal text covers what is written out; the checks after it confirm that the loaded values
    // also reach the getters.
    EXPECT_EQ(loaded.getCurrentStateString(), state);
    EXPECT_FALSE(loaded.isGroupEnabled(14));
    EXPECT_TRUE(loaded.hasBeenTriggered(77));
    ASSERT_EQ(loaded.pulses().groupPulses(8)->size(), 1u);
    EXPECT_TRUE(loaded.pulses().groupPulses(8)->front().mainOnly);
    // The move resumes at the eased position of its elapsed time (the running
    // command lags that by the uncounted first sub-step).
    const GroupCommandObject& running = *manager.moves().active().front();
    float resumed = 90 * GroupCommandObject::getEasedAction(static_cast<int>(MoveEasing::EaseInOut))(
                             running.getDeltaTime());
    EXPECT_NEAR(loaded.moves().active().front()->getValue().x, resumed, 1e-4);
    EXPECT_NEAR(loaded.getLoadedMoveOffset().find(2)->x, resumed, 1e-4);
    EXPECT_LT(running.getValue().x, resumed);
}

// A finished move that followed the player is restored with its locks, so a
// checkpoint puts its group where the followed distance took it.
TEST(EffectState, FinishedLockedMoveKeepsItsLocks) {
    ZVEffectManager manager;
    // A zero offset still makes a command here because the x axis is locked to the player.
    manager.createMoveCommand({0, 0}, 3, 0.1f, 0, true, false);
    // The 0.1 s command lasts about 25 sub-steps and retires on the next, so 40 are enough to move
    // it to the finished list.
    for (int i = 0; i < 40; ++i) {
        manager.setPlayerXVelocity(2);
        manager.prepareMoveActions(1 / 240.f);
    }
    ASSERT_EQ(manager.moves().finished().size(), 1u);
    // With no offset of its own, this total comes purely from following: 2 units a sub-step,
    // roughly 50 in all.
    float followed = manager.moves().finished().front()->getTotalValue().x;
    EXPECT_GT(followed, 0);

    ZVEffectManager loaded;
    loaded.loadState(manager.getCurrentStateString());
    ASSERT_EQ(loaded.moves().finished().size(), 1u);
    EXPECT_TRUE(loaded.moves().finished().front()->getLockX());
    EXPECT_FLOAT_EQ(loaded.getLoadedMoveOffset().find(3)->x, followed);
}

// A toy level: each group holds zero-delay spawn triggers naming other groups.
struct SpawnLevel {
    std::map<int, std::vector<int>> groups;
    std::vector<int> order;

    // The order the old recursive walk gave.
    void recurse(int group, std::vector<int>& out) {
        for (int target : groups[group]) {
            out.push_back(target);
            recurse(target, out);
        }
    }
};

TEST(GroupSpawner, KeepsTheRecursiveOrder) {
    SpawnLevel level;
    // The walk from 1 gives 2, 3, 4, 6, 5: everything under group 2 comes before its sibling 5. A
    // first-in, first-out queue would give 2, 5, 3, 4, 6 instead.
    level.groups = {{1, {2, 5}}, {2, {3, 4}}, {3, {}}, {4, {6}}, {5, {}}, {6, {}}};
    std::vector<int> expected;
    level.recurse(1, expected);

    // The callback needs the spawner before its constructor has returned, so it goes through this
    // pointer, which must be set before the first spawn.
    GroupSpawner* self = nullptr;
    GroupSpawner spawner([&](int group) { return level.groups[group].size(); },
                         [&](int group, std::size_t index) {
                             int target = level.groups[group][index];
                             level.order.push_back(target);
                             self->spawn(target);
                         });
    self = &spawner;
    spawner.spawn(1);
    EXPECT_EQ(level.order, expected);
}

TEST(GroupSpawner, LongChainsNeedNoStack) {
    constexpr int kChain = 2'000'000;  // far deeper than a call stack could go
    int visited = 0;
    int last = 0;
    GroupSpawner* self = nullptr;
    GroupSpawner spawner([](int group) -> std::size_t { return group < kChain ? 1 : 0; },
                         [&](int group, std::size_t) {
                             ++visited;
                             last = group + 1;
                             self->spawn(group + 1);
                         });
    self = &spawner;
    spawner.spawn(1);
    // Groups 1 to kChain - 1 hold one trigger each and group kChain holds none, which ends the
    // chain.
    EXPECT_EQ(visited, kChain - 1);
    EXPECT_EQ(last, kChain);
    EXPECT_FALSE(spawner.isRunning());
}

}  // namespace
}  // namespace gameplay
