/*
 * Drives move commands through the effect manager in fixed sub-steps and checks what each step
 * hands to a group. A command is created with an offset, group, duration, easing and axis locks;
 * each prepareMoveActions call then advances it and refreshes the per-group nodes that the tests
 * add up. The first advance yields no eased movement, and a finished command stays in the active
 * list until the following call retires it, so the step counts and loop lengths depend on that
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/effects/ZVEffectManager.h"

namespace gameplay {
namespace {

constexpr float kSubStep = 1 / 240.f;

// Sub-steps a command of this duration stays active: one that only starts its
// tweens, then as many as the tween's own float clock needs to reach the end.
int activeSteps(float duration) {
    // For 1 s this gives 1 + 240 = 241 in exact arithmetic; the summed float clock can fall just
    // short of the end and need one more step.
    int steps = 1;
    for (float t = 0; t < duration; t += kSubStep) ++steps;
    return steps;
}

// Null means the group has no node this round, so loops that run past a command's retirement must
// test the result.
const MoveCNode* node(const ZVEffectManager& manager, int group) {
    return manager.getDeltaMoveActionsDict().find(group);
}

TEST(MoveCommand, LinearMoveHandsOutEvenStepsAndRetiresOneStepLate) {
    ZVEffectManager manager;
    ASSERT_NE(manager.createMoveCommand({60, 0}, 4, 1, 0, false, false), nullptr);
    manager.prepareMoveActions(kSubStep);
    EXPECT_FLOAT_EQ(node(manager, 4)->dx, 0);  // the first advance only starts the tween
    float moved = 0;
    int steps = 1;
    // Stopping at the finished flag keeps front() valid, because the command leaves the list only
    // in the next call.
    while (!manager.moves().active().front()->getIsFinished()) {
        manager.prepareMoveActions(kSubStep);
        ++steps;
        if (steps < 200) {
            // 60 units over 240 sub-steps is 0.25 each; the check ends at 200 since the closing
            // steps absorb the clock's rounding.
            EXPECT_NEAR(node(manager, 4)->dx, 0.25f, 1e-3);
        }
        moved += node(manager, 4)->dx;
    }
    EXPECT_EQ(steps, activeSteps(1));
    EXPECT_GE(steps, 241);
    EXPECT_NEAR(moved, 60, 1e-3);
    manager.prepareMoveActions(kSubStep);  // the last round gives nothing but a node
    ASSERT_NE(node(manager, 4), nullptr);
    EXPECT_FLOAT_EQ(node(manager, 4)->dx, 0);
    EXPECT_TRUE(manager.moves().active().empty());
    EXPECT_EQ(manager.moves().finished().size(), 1u);
}

TEST(MoveCommand, LockedAxisFollowsThePlayerOtherAxisEases) {
    ZVEffectManager manager;
    manager.createMoveCommand({0, 30}, 2, 0.5f, 0, true, false);
    float x = 0;
    float y = 0;
    for (int i = 0; i < 130; ++i) {
        manager.setPlayerXVelocity(1.5f);
        // A non-zero y velocity would show up in the y total if the unlocked axis followed the
        // player too.
        manager.setPlayerYVelocity(0.25f);
        manager.prepareMoveActions(kSubStep);
        if (const MoveCNode* n = node(manager, 2)) {
            x += n->dx;
            y += n->dy;
            EXPECT_FALSE(n->followsPlayerY);
        }
    }
    // Followed for every sub-step of its life but the retiring one.
    EXPECT_FLOAT_EQ(x, 1.5f * static_cast<float>(activeSteps(0.5f)));
    EXPECT_NEAR(y, 30, 1e-4);
}

TEST(MoveCommand, NothingToDoMakesNoCommandAndZeroDurationJumpsOnTheSecondStep) {
    ZVEffectManager manager;
    EXPECT_EQ(manager.createMoveCommand({0, 0}, 3, 1, 0, false, false), nullptr);
    EXPECT_EQ(manager.createMoveCommand({5, 0}, 0, 1, 0, false, false), nullptr);
    manager.createMoveCommand({0, -40}, 3, 0, 0, false, false);
    manager.prepareMoveActions(kSubStep);
    EXPECT_FLOAT_EQ(node(manager, 3)->dy, 0);
    manager.prepareMoveActions(kSubStep);
    EXPECT_FLOAT_EQ(node(manager, 3)->dy, -40);
}

TEST(MoveEasing, CurvesAndNames) {
    EXPECT_FLOAT_EQ(GroupCommandObject::getEasedAction(static_cast<int>(MoveEasing::EaseOut))(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(GroupCommandObject::getEasedAction(static_cast<int>(MoveEasing::ExponentialIn))(1),
                    0.999f);
    EXPECT_FLOAT_EQ(GroupCommandObject::getEasedAction(static_cast<int>(MoveEasing::EaseIn))(0.5f), 0.25f);
    // A number that names no curve falls back to linear, giving back its input.
    EXPECT_FLOAT_EQ(GroupCommandObject::getEasedAction(99)(0.3f), 0.3f);
    EXPECT_STREQ(easeToText(16), "Back In Out");
    EXPECT_STREQ(easeToText(19), "None");
    // Elastic kinds ring with period 2 (quarter-period shift 0.5).
    EXPECT_NEAR(GroupCommandObject::getEasedAction(static_cast<int>(MoveEasing::ElasticOut))(0.5f),
                std::pow(2.0f, -5.0f) * std::sin(0.0f) + 1, 1e-6);
}

TEST(MoveEasing, EveryKindEndsOnItsOffset) {
    for (int easing = 0; easing <= 18; ++easing) {
        ZVEffectManager manager;
        manager.createMoveCommand({30, 0}, 1, 0.25f, easing, false, false);
        float moved = 0;
        // A 0.25 s move takes about 61 steps plus the retiring one, so 70 leaves room for
        // rounding.
        for (int i = 0; i < 70; ++i) {
            manager.prepareMoveActions(kSubStep);
            if (const MoveCNode* n = node(manager, 1)) moved += n->dx;
        }
        // The exponential In and In Out curves stop just short of 1.
        bool shortEnd = easing == static_cast<int>(MoveEasing::ExponentialIn) ||
                        easing == static_cast<int>(MoveEasing::ExponentialInOut);
        // ExponentialIn ends at 0.999, so the group travels 29.97 of 30, a gap well above the 1e-3
        // tolerance.
        float end = shortEnd ? 30 * GroupCommandObject::getEasedAction(easing)(1) : 30;
        EXPECT_TRUE(!shortEnd || end < 30);
        EXPECT_NEAR(moved, end, 1e-3) << easeToText(easing);
        EXPECT_TRUE(manager.moves().active().empty()) << easeToText(easing);
    }
}

}  // namespace
}  // namespace gameplay
