/*
 * Puts actions through callbacks that remove their target, stop or restart the running sequence,
 * or drop its last owner. Weak references show whether an object was really destroyed, and the
 * ticks recorded by mark show which later steps still ran. Delays are counted in frames of 1/60 s,
 * so 0.05 s is 3 ticks and 0.25 s is 15.
 */
#include <functional>
#include <vector>

#include "engine/actions/ActionFixture.h"

namespace {

using namespace engine;
using enginetest::ActionTest;
using Ticks = std::vector<int>;

// The scene is the node's lasting owner, so removal must destroy it, and a mark placed after the
// removal must never be reached.
TEST_F(ActionTest, ActionThatRemovesItsOwnTargetEndsSafely) {
    struct Case {
        const char* name;
        std::function<Action*(Node*, Action* markAfter)> make;
    };
    const Case cases[] = {
        {"call in a sequence",
         [](Node* n, Action* after) {
             return create<Sequence>(create<DelayTime>(0.05f),
                                     create<CallFunc>([n] { n->removeFromParent(); }),
                                     static_cast<FiniteTimeAction*>(after));
         }},
        {"remove-self in a sequence",
         [](Node*, Action* after) {
             return create<Sequence>(create<DelayTime>(0.05f), create<RemoveSelf>(),
                                     static_cast<FiniteTimeAction*>(after));
         }},
        {"remove-self in a spawn",
         [](Node*, Action* after) {
             // Both branches come due on the same tick with the removal first, so the spawn has to
             // stop between its children.
             return create<Spawn>(
                 create<Sequence>(create<DelayTime>(0.05f), create<RemoveSelf>()),
                 create<Sequence>(create<DelayTime>(0.05f), static_cast<FiniteTimeAction*>(after)));
         }},
        {"remove-self repeated",
         [](Node*, Action* after) {
             // With no delay, the removal falls in the first pass; neither that pass's mark nor
             // the two further passes may run.
             return create<Repeat>(
                 create<Sequence>(create<RemoveSelf>(), static_cast<FiniteTimeAction*>(after)), 3u);
         }},
        {"remove-self repeated for ever",
         [](Node*, Action* after) {
             // This action never finishes by itself, so only the lost target can end it.
             return create<RepeatForever>(create<Sequence>(create<DelayTime>(0.05f), create<RemoveSelf>(),
                                                           static_cast<FiniteTimeAction*>(after)));
         }},
        {"remove-self in an eased sequence",
         [](Node*, Action* after) {
             // The removal sits halfway through 0.2 s. Easing with rate 2 squares the progress, so
             // half is reached at about 0.141 s, on tick 9.
             return create<EaseIn>(
                 create<Sequence>(create<MoveBy>(0.1f, Vec2(10, 0)), create<RemoveSelf>(),
                                  create<DelayTime>(0.1f), static_cast<FiniteTimeAction*>(after)),
                 2.0f);
         }},
    };
    for (const Case& c : cases) {
        Ticks ticks;
        Weak<Node> weak;
        {
            Node* node = Node::create();
            scene_->addChild(node);
            weak = node;
            // The recorded tick numbers mean nothing here, since start was not used; only whether
            // the list is empty counts.
            node->runAction(c.make(node, mark(ticks)));
        }
        // A third of a second, longer than the longest case.
        frames(20);
        EXPECT_EQ(weak.get(), nullptr) << c.name;
        EXPECT_TRUE(ticks.empty()) << c.name;
    }
}

TEST_F(ActionTest, CallThatStopsOrRestartsItsOwnSequenceIsSafe) {
    Ticks ticks;
    // Declared before it is assigned because the callbacks capture it by reference and read it
    // when they run. It also keeps the sequence alive while the node lets go of it.
    Ref<Sequence> seq;
    seq = create<Sequence>(create<DelayTime>(0.05f), create<CallFunc>([&] { node_->stopAction(seq); }),
                           mark(ticks));
    start(seq.get());
    frames(10);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);

    seq = create<Sequence>(create<DelayTime>(0.05f), create<CallFunc>([&] { node_->stopAllActions(); }),
                           mark(ticks));
    start(seq.get());
    frames(10);
    EXPECT_TRUE(ticks.empty());

    // Restarted from inside: its first tick comes on the next frame.
    seq = create<Sequence>(mark(ticks), create<DelayTime>(0.25f),
                           create<CallFunc>([&] { node_->runAction(seq); }));
    start(seq.get());
    toTick(32);
    // The delay ends on tick 15, where the call restarts the sequence; the mark follows on 16, and
    // the next round gives 31 and 32.
    EXPECT_EQ(ticks, (Ticks{0, 16, 32}));
    // The sequence would restart itself for ever, and its callbacks refer to locals of this test.
    node_->stopAllActions();
}

TEST_F(ActionTest, CallMayDropTheLastOwnerOfTheActionRunningIt) {
    // Game code may step actions itself and let go of them inside a callback.
    int calls = 0;
    Ref<Action> holder;
    Weak<Action> weak;
    holder =
        create<Sequence>(create<CallFunc>([&] { holder = nullptr; }), create<CallFunc>([&] { ++calls; }));
    weak = holder.get();
    ReleasePool::get().drain();  // `holder` is now the only owner
    // Started by hand, since runAction would make the action manager a second owner.
    holder->startWithTarget(node_);
    // Both calls are instant, so one step reaches the second after the first has cleared `holder`.
    holder->step(0);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(calls, 1);  // the sequence finishes its tick, then goes
}

TEST_F(ActionTest, ActionsRunOnHiddenNodesOutsideAnyScene) {
    Ref<Node> loose = Node::create();  // the action manager alone would let it go at the end
    loose->setVisible(false);
    Ticks ticks;
    start(create<Sequence>(create<MoveBy>(0.25f, Vec2(60, 0)), mark(ticks)), loose.get());
    // The move takes 15 frames, and the mark falls on the tick that completes it.
    toTick(15);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 60);
    EXPECT_EQ(ticks, (Ticks{15}));
}

// The new node has no parent and its action is already stopped, so nothing should keep it past the
// frame that start plays.
TEST_F(ActionTest, TargetThatGainsAndLosesItsActionDuringTheWalkIsReleasedThatFrame) {
    Weak<Node> weak;
    start(create<CallFunc>([&] {
        Node* other = Node::create();
        weak = other;
        other->runAction(create<DelayTime>(1.0f));
        other->stopAllActions();
    }));
    EXPECT_EQ(weak.get(), nullptr);  // destruction is prompt: at the end of the same frame
}

// An action has one target at a time. The first node stops at 60 * 0.25 = 15, and the second
// starts afresh and covers the same 15; stepping twice a frame would take it to about 30.
TEST_F(ActionTest, RunningAnActionOnAnotherNodeMovesIt) {
    Node* other = Node::create();
    scene_->addChild(other);
    Action* move = start(create<MoveBy>(1.0f, Vec2(60, 0)));
    toTick(15);
    other->runAction(move);
    frames(16);  // its start tick and 15 frames
    EXPECT_NEAR(node_->getPositionX(), 15, 1e-4f);
    EXPECT_NEAR(other->getPositionX(), 15, 1e-4f);  // not stepped twice a frame
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_EQ(other->numberOfRunningActions(), 1u);
}

}  // namespace
