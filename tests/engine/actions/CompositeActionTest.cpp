/*
 * Checks how actions built from other actions share out time: sequences, spawns, repeats, speed
 * factors and tags. A test hands an action to start(), which has run tick 0 by the time it returns
 * and counts ticks anew. It then calls toTick(k) and looks at node_ or at a Ticks list, to which
 * mark() callbacks add the tick they ran on. A frame is 1/60 s, so 0.25 s is 15 ticks. Parts of
 * one test share node_, so a part begins with the state the part before it left, unless that is
 * reset.
 */
#include <vector>

#include "engine/actions/ActionFixture.h"

namespace {

using namespace engine;
using enginetest::ActionTest;
using Ticks = std::vector<int>;

TEST_F(ActionTest, SequenceHandsLeftoverTimeToTheNextActionInTheSameTick) {
    // The first move ends 1.5 frames in; the second gets the spare half frame at once.
    start(create<Sequence>(create<MoveBy>(0.025f, Vec2(10, 0)), create<MoveBy>(0.05f, Vec2(0, 60))));
    std::vector<float> x, y;
    for (int k = 1; k <= 5; ++k) {
        toTick(k);
        x.push_back(node_->getPositionX());
        y.push_back(node_->getPositionY());
    }
    // In ticks the moves last 1.5 and 3. Tick 1 gives 10 / 1.5 = 6.667. At tick 2 half a frame is
    // left over, so y is 0.5 / 3 x 60 = 10, and each full frame after that adds 20 until the end
    // stops it at 60.
    const float wantX[] = {6.6666667f, 10, 10, 10, 10};
    const float wantY[] = {0, 10, 30, 50, 60};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(x[i], wantX[i], 1e-4f) << "tick " << i + 1;
        EXPECT_NEAR(y[i], wantY[i], 1e-4f) << "tick " << i + 1;
    }
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, InstantActionsHappenOnTheTickTheirTurnComes) {
    Ticks ticks;
    start(create<Sequence>(mark(ticks), create<DelayTime>(0.25f), mark(ticks),
                           create<MoveBy>(0.25f, Vec2(1, 0)), mark(ticks)));
    toTick(40);
    EXPECT_EQ(ticks, (Ticks{0, 15, 30}));

    // Only instants: all on the first tick, and then done.
    ticks.clear();
    start(create<Sequence>(mark(ticks), mark(ticks)));
    EXPECT_EQ(ticks, (Ticks{0, 0}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);

    // Show, hide and place take effect where they stand.
    node_->setPosition(0, 0);
    // Hide runs in tick 0, the toggle in tick 1 and place with show in tick 2, because a zero
    // delay holds back what follows by one frame.
    start(create<Sequence>(create<Hide>(), create<DelayTime>(0.0f), create<ToggleVisibility>(),
                           create<DelayTime>(0.0f), create<Place>(Vec2(5, 6)), create<Show>()));
    EXPECT_FALSE(node_->isVisible());
    toTick(1);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
    toTick(2);
    EXPECT_EQ(node_->getPosition(), Vec2(5, 6));
}

TEST_F(ActionTest, ZeroDelayIsTheNextFrameAndCostsNoTime) {
    Ticks ticks;
    start(create<Sequence>(mark(ticks), create<DelayTime>(0.0f), mark(ticks), create<DelayTime>(0.0f),
                           mark(ticks)));
    toTick(3);
    EXPECT_EQ(ticks, (Ticks{0, 1, 2}));

    // After a move: the call waits one frame, the move after it is not late.
    ticks.clear();
    node_->setPosition(0, 0);
    start(create<Sequence>(create<MoveBy>(0.25f, Vec2(0, 60)), create<DelayTime>(0.0f), mark(ticks),
                           create<MoveBy>(0.25f, Vec2(60, 0))));
    toTick(15);
    EXPECT_TRUE(ticks.empty());
    // The delay holds the call back to tick 16 but hands the whole frame on to the second move, so
    // x is 60 / 15 = 4 here and the end still falls on tick 30.
    toTick(16);
    EXPECT_EQ(ticks, (Ticks{16}));
    EXPECT_NEAR(node_->getPositionX(), 4, 1e-4f);  // a full frame of the second move
    toTick(30);
    EXPECT_NEAR(node_->getPositionX(), 60, 1e-4f);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);

    // A callback deferred to the next frame, the common use.
    ticks.clear();
    CallFuncN* withNode = create<CallFuncN>([&](Node* n) {
        EXPECT_EQ(n, node_);
        ticks.push_back(tick());
    });
    start(create<Sequence>(create<DelayTime>(0.0f), withNode));
    EXPECT_TRUE(ticks.empty());
    toTick(1);
    EXPECT_EQ(ticks, (Ticks{1}));
}

TEST_F(ActionTest, SpawnRunsTogetherEndsWithTheLongestAndHandsOnItsLeftover) {
    Ticks ticks;
    start(create<Sequence>(create<Spawn>(create<MoveBy>(0.25f, Vec2(60, 0)),
                                         create<Sequence>(create<DelayTime>(0.5f), mark(ticks))),
                           mark(ticks)));
    toTick(15);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 60);
    toTick(30);
    // The first 30 comes from the mark inside the spawn, the second from the mark after it. The
    // spawn lasts as long as its longer part, 0.5 s, though the move is over at tick 15.
    EXPECT_EQ(ticks, (Ticks{30, 30}));

    // Both parts end 1.5 frames in; the rotation after them gets the spare half frame.
    node_->setRotation(0);
    start(create<Sequence>(create<Spawn>(create<MoveBy>(0.025f, Vec2(10, 0)), create<ScaleTo>(0.0125f, 2.0f)),
                           create<RotateBy>(0.05f, 60.0f)));
    // The scale lasts 0.75 frame and is done at tick 1; the move, at 1.5 frames, sets the spawn's
    // end. The half frame left at tick 2 turns the node by 0.5 / 3 x 60 = 10 degrees.
    toTick(1);
    EXPECT_FLOAT_EQ(node_->getScale(), 2);
    toTick(2);
    EXPECT_NEAR(node_->getRotation(), 10, 1e-4f);
}

TEST_F(ActionTest, RepeatRestartsTheInnerActionExactly) {
    // Held in a Ref because getTimesDone() is asked after the run has ended and the node no longer
    // lists the action.
    Ref<Repeat> repeat = start(create<Repeat>(
        create<Sequence>(create<MoveBy>(0.25f, Vec2(60, 0)), create<MoveBy>(0.25f, Vec2(-60, 0))), 3u));
    std::vector<float> x;
    for (int k = 15; k <= 90; k += 15) {
        toTick(k);
        x.push_back(node_->getPositionX());
    }
    EXPECT_EQ(x, (std::vector<float>{60, 0, 60, 0, 60, 0}));
    EXPECT_EQ(repeat->getTimesDone(), 3u);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);

    // Runs ending inside a frame carry their leftover into the next run.
    start(create<Repeat>(create<MoveBy>(0.025f, Vec2(10, 0)), 4u));
    // Four runs of 1.5 frames make one even motion of 400 units a second. At tick 2, 10 units come
    // from the first run and 3.33 from half a frame of the second.
    for (int k = 1; k <= 5; ++k) {
        toTick(k);
        EXPECT_NEAR(node_->getPositionX(), 400.0f * float(k) / 60, 1e-3f) << "tick " << k;
    }
    toTick(7);
    EXPECT_NEAR(node_->getPositionX(), 40, 1e-4f);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverKeepsGoingAndRepeatsInstantsOnceAFrame) {
    start(create<RepeatForever>(create<RotateBy>(0.25f, 90.0f)));
    toTick(60);
    EXPECT_NEAR(node_->getRotation(), 360, 1e-3f);
    toTick(120);
    EXPECT_NEAR(node_->getRotation(), 720, 1e-3f);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    node_->stopAllActions();

    Ticks ticks;
    // An instant takes no time, so without the limit of one run a frame this repeat could go round
    // endlessly within a tick.
    start(create<RepeatForever>(mark(ticks)));
    toTick(3);
    EXPECT_EQ(ticks, (Ticks{0, 1, 2, 3}));
    node_->stopAllActions();

    ticks.clear();
    start(create<RepeatForever>(create<Sequence>(create<DelayTime>(0.0f), mark(ticks))));
    toTick(3);
    EXPECT_EQ(ticks, (Ticks{1, 2, 3}));
    node_->stopAllActions();

    ticks.clear();
    start(create<Repeat>(mark(ticks), 3u));
    toTick(4);
    EXPECT_EQ(ticks, (Ticks{0, 1, 2}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);

    ticks.clear();
    // Zero repeats take no time, so the mark comes in tick 0 even though the inner move lasts 1 s.
    start(create<Sequence>(create<Repeat>(create<MoveBy>(1.0f, Vec2(1, 0)), 0u), mark(ticks)));
    EXPECT_EQ(ticks, (Ticks{0}));
}

TEST_F(ActionTest, OneActionObjectRunsAgainAndRestartsWhenRunWhileRunning) {
    Ticks ticks;
    Ref<Sequence> seq = create<Sequence>(create<MoveBy>(0.25f, Vec2(60, 0)), mark(ticks));
    start(seq.get());
    toTick(15);
    EXPECT_EQ(ticks, (Ticks{15}));
    EXPECT_FLOAT_EQ(node_->getPositionX(), 60);

    start(seq.get());  // again, from where the node now is
    toTick(15);
    EXPECT_EQ(ticks, (Ticks{15, 15}));
    EXPECT_FLOAT_EQ(node_->getPositionX(), 120);

    start(seq.get());
    toTick(5);
    start(seq.get());  // restarts from its first tick, still once in the list
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    toTick(15);
    // The cut-off run keeps its 5 ticks, 5 / 15 x 60 = 20 units, and never reaches its mark; the
    // restart then moves a full 60 from there.
    EXPECT_NEAR(node_->getPositionX(), 120 + 20 + 60, 1e-4f);
    EXPECT_EQ(ticks, (Ticks{15, 15, 15}));
}

TEST_F(ActionTest, TagsFindAndStopOneAction) {
    Action* move = create<MoveBy>(1.0f, Vec2(60, 0));
    move->setTag(7);
    Action* turn = create<RotateBy>(1.0f, 60.0f);
    EXPECT_EQ(turn->getTag(), kDefaultTag);
    // Added before start(), so both actions count from the same tick 0, and the turn has made 30
    // degrees at tick 30, untouched by the stop of the move.
    node_->runAction(turn);
    start(move);
    EXPECT_EQ(node_->getActionByTag(7), move);
    EXPECT_EQ(node_->getActionByTag(3), nullptr);
    toTick(15);
    node_->stopActionByTag(7);
    EXPECT_EQ(node_->getActionByTag(7), nullptr);
    toTick(30);
    EXPECT_NEAR(node_->getPositionX(), 15, 1e-4f);
    EXPECT_NEAR(node_->getRotation(), 30, 1e-4f);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, SpeedFactorScalesTheTimeAnActionIsGivenWhereverItRuns) {
    Ticks ticks;
    Action* slow = create<Sequence>(create<MoveBy>(0.25f, Vec2(60, 0)), mark(ticks));
    slow->setSpeedMod(0.5f);
    start(slow);
    toTick(15);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-4f);
    toTick(30);
    EXPECT_EQ(ticks, (Ticks{30}));

    // Inside a repeat (how a frame animation follows the player's speed).
    node_->setPosition(0, 0);
    FiniteTimeAction* inner = create<MoveBy>(0.25f, Vec2(60, 0));
    inner->setSpeedMod(0.5f);
    start(create<RepeatForever>(inner));
    toTick(15);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3f);
    // Tick 45 is halfway through the second run: 60 + 30. The speed factor has to outlive the
    // restart.
    toTick(45);
    EXPECT_NEAR(node_->getPositionX(), 90, 1e-3f);

    // And inside a sequence.
    node_->stopAllActions();
    node_->setPosition(0, 0);
    ticks.clear();
    FiniteTimeAction* fast = create<MoveBy>(0.5f, Vec2(60, 0));
    fast->setSpeedMod(2);
    start(create<Sequence>(fast, mark(ticks)));
    toTick(15);
    EXPECT_EQ(ticks, (Ticks{15}));
}

TEST_F(ActionTest, ContainersRefuseNullActions) {
    EXPECT_EQ(create<Sequence>(create<DelayTime>(1.0f), nullptr), nullptr);
    EXPECT_EQ(create<Spawn>(std::vector<FiniteTimeAction*>{nullptr}), nullptr);
    EXPECT_EQ(create<Repeat>(nullptr, 2u), nullptr);
    EXPECT_EQ(create<RepeatForever>(nullptr), nullptr);
    EXPECT_EQ(create<EaseIn>(nullptr, 2.0f), nullptr);
    Sequence* seq = create<Sequence>(std::vector<FiniteTimeAction*>{create<DelayTime>(0.5f), create<Show>()});
    ASSERT_NE(seq, nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 0.5f);
    Ticks ticks;
    // Having no children is allowed, unlike a null child: the sequence is over within start().
    start(create<Sequence>());
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

}  // namespace
