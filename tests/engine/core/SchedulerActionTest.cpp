/*
 * Runs actions and timers frame by frame and checks when they are called, with small action types
 * that log their progress or call a function. Each frame lasts 1/60 s, so the expected calls can
 * be counted from the number of frames. The harder cases let a callback remove its own node,
 * replace its own timer or free a node whose timer is still due in the same frame.
 */
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/EngineFixture.h"
#include "engine/nodes/Node.h"

namespace {

using engine::Node;
using enginetest::EngineTest;

// Records each progress value it is given.
struct Probe : engine::ActionInterval {
    // Borrowed from the test, so it must outlive the action.
    std::vector<float>* log;
    bool init(float d, std::vector<float>* l) {
        log = l;
        return initWithDuration(d);
    }
    void update(float t) override { log->push_back(t); }
};

// Turns any function into an instant action, so a test can change the tree from within an action's
// update.
struct Call : engine::ActionInstant {
    std::function<void()> fn;
    bool init(std::function<void()> f) {
        fn = std::move(f);
        return true;
    }
    void update(float) override { fn(); }
};

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, FirstTickStartsAtZeroAndZeroDurationEndsNextFrame) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<float> log;
    node->runAction(engine::create<Probe>(0.0f, &log));
    frames(1);
    EXPECT_EQ(log, std::vector<float>{0.0f});
    // The action is still listed after its first tick, even with a duration of zero; the next
    // frame delivers 1 and takes it off.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(log, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SchedulerTest, ActionsRunOnNodesOutsideTheSceneAndPauseOnExit) {
    engine::Scene* scene = runScene();
    Node* loose = Node::create();  // never added: its action still runs
    int calls = 0;
    loose->runAction(engine::create<Call>([&] { ++calls; }));
    frames(1);
    EXPECT_EQ(calls, 1);

    Node* child = Node::create();
    scene->addChild(child);
    std::vector<float> log;
    child->runAction(engine::create<Probe>(1.0f, &log));
    frames(1);
    scene->removeChild(child, false);  // kept without clean-up: paused, not stopped
    std::size_t before = log.size();
    frames(3);
    EXPECT_EQ(log.size(), before);
    EXPECT_EQ(child->numberOfRunningActions(), 1u);
    scene->addChild(child);
    frames(1);
    // The action goes on with one update for the one frame since its node came back.
    EXPECT_EQ(log.size(), before + 1);
}

TEST_F(SchedulerTest, ActionCanRemoveItsOwnTargetAndRunAgain) {
    engine::Scene* scene = runScene();
    engine::Weak<Node> weak;
    {
        Node* node = Node::create();
        scene->addChild(node);
        weak = node;
        // The raw pointer adds no reference to the node, so the removal inside the callback can
        // really free it.
        node->runAction(engine::create<Call>([node] { node->removeFromParent(); }));
    }
    frames(2);
    EXPECT_EQ(weak.get(), nullptr);

    // One action object run twice.
    Node* other = Node::create();
    scene->addChild(other);
    int calls = 0;
    // The Ref keeps the action alive after its first run ends, so the same object can be started
    // again.
    engine::Ref<Call> call = engine::create<Call>([&] { ++calls; });
    other->runAction(call);
    frames(1);
    other->runAction(call);
    frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, SpeedModScalesTime) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<float> log;
    auto* probe = engine::create<Probe>(1.0f, &log);
    // Each 1/60 s frame counts as 1/30 s for this action, so its one second passes in 30 frames
    // instead of 60.
    probe->setSpeedMod(2);
    node->runAction(probe);
    frames(31);  // start + 30 frames of 1/30 s
    EXPECT_NEAR(log.back(), 1.0f, 1e-4);
}

TEST_F(SchedulerTest, TimersMayUnscheduleAndRescheduleThemselves) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::string> log;
    node->schedule(
        [&](float) {
            log.push_back("a");
            // The timer drops itself during its own call and adds a successor, which waits for the
            // next frame: a in the first, b in the second and third.
            node->unschedule("a");
            node->schedule([&](float) { log.push_back("b"); }, "b");
        },
        "a");
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));

    int every = 0;
    node->schedule([&](float) { ++every; }, "interval", 0.1f);
    frames(60);  // one second
    // Ten calls fit in the second on paper, but float steps do not add up exactly, so the tenth
    // may fall just outside.
    EXPECT_GE(every, 9);
    EXPECT_LE(every, 10);

    int once = 0;
    node->scheduleOnce([&](float) { ++once; }, "once", 0.05f);
    // Ten frames last about 0.17 s, time for three delays of 0.05 s, so a timer that repeated
    // would show.
    frames(10);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, NodeDestroyedInsideAnotherTimerIsNotCalled) {
    engine::Scene* scene = runScene();
    Node* killer = Node::create();
    scene->addChild(killer);
    int victimCalls = 0;
    {
        Node* victim = Node::create();
        scene->addChild(victim);
        // The killer's timer comes first in the frame and frees the victim.
        killer->schedule(
            [victim, killer](float) {
                victim->removeFromParent();
                killer->unschedule("kill");  // the victim is gone after this frame
            },
            "kill");
        // Scheduled after the killer's timer, so its first turn would come later in the very frame
        // that removes the node.
        victim->schedule([&](float) { ++victimCalls; }, "tick");
    }
    frames(3);
    EXPECT_EQ(victimCalls, 0);
}

}  // namespace
