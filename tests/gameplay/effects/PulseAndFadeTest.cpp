#include <gtest/gtest.h>

#include "gameplay/effects/ZVEffectManager.h"

namespace gameplay {
namespace {

using engine::Color3B;

TEST(Pulse, StrengthRisesHoldsAndFalls) {
    struct Case {
        float t;
        float strength;
    };
    for (Case c : {Case{0.2f, 0.4f}, {0.5f, 1}, {1.5f, 1}, {1.75f, 0.5f}}) {
        EXPECT_NEAR(PulseEffectAction::valueForDelta(c.t, 0.5f, 1, 0.5f), c.strength, 1e-6) << c.t;
    }
    PulseEffectAction pulse = PulseEffectAction::create(0.5f, 1, 0.5f, 1, 2, {}, {}, 0, false, false);
    pulse.step(1.99f);
    EXPECT_FALSE(pulse.isFinished());
    pulse.step(0.01f);
    EXPECT_TRUE(pulse.isFinished());
    // No fade-in: full strength on the first step.
    PulseEffectAction instant = PulseEffectAction::create(0, 1, 0, 1, 2, {}, {}, 0, false, false);
    instant.step(0.01f);
    EXPECT_FLOAT_EQ(instant.strength, 1);
}

TEST(Pulse, ChannelPulsesApplyInStartOrderAndVanishBeforeTheirLastFrame) {
    ZVEffectManager manager;
    manager.setColorAction(ColorAction::create({0, 0, 0}, {0, 0, 0}, 0, false), 4);
    manager.updateEffects(1 / 60.f);
    manager.runPulseEffect(4, false, 0, 1, 0, PulseEffectType::Color, {200, 0, 0}, {}, 0, false, false);
    manager.runPulseEffect(4, false, 1, 0, 0, PulseEffectType::Color, {0, 0, 100}, {}, 0, false, false);
    manager.processColors();
    EXPECT_EQ(manager.activeColorForIndex(4), (Color3B{0, 0, 0}));  // strength 0 until the next update
    manager.updateEffects(0.5f);
    manager.processColors();
    // The half-strength blue pulse works on the red the first one left.
    EXPECT_EQ(manager.activeColorForIndex(4), (Color3B{100, 0, 50}));
    manager.updateEffects(0.5f);
    manager.processColors();
    EXPECT_EQ(manager.activeColorForIndex(4), (Color3B{0, 0, 0}));
    EXPECT_TRUE(manager.pulses().channelPulses().empty());
}

TEST(Pulse, GroupPulseReachesOnlyTheNamedParts) {
    ZVEffectManager manager;
    constexpr Color3B kGrey{100, 100, 100};
    manager.runPulseEffect(7, true, 0, 1, 0, PulseEffectType::Color, {255, 0, 0}, {}, 0, true, false);
    manager.updateEffects(0.1f);
    EXPECT_EQ(manager.colorForGroupID(7, kGrey, true), (Color3B{255, 0, 0}));
    EXPECT_EQ(manager.colorForGroupID(7, kGrey, false), kGrey);
    EXPECT_EQ(manager.colorForGroupID(8, kGrey, true), kGrey);
}

TEST(OpacityFade, ReplacingFadeStartsWhereTheOldOneStoodAndFullOpacityEnds) {
    ZVEffectManager manager;
    manager.runOpacityActionOnGroup(3, 1, 0.5f);
    manager.updateEffects(0.5f);
    EXPECT_FLOAT_EQ(manager.opacityModForGroup(3), 0.75f);
    OpacityEffectAction* second = manager.runOpacityActionOnGroup(3, 1, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->fromOpacity, 0.75f);
    manager.updateEffects(1);
    EXPECT_FLOAT_EQ(manager.opacityModForGroup(3), 1);
    EXPECT_EQ(manager.getCurrentStateString(), "#########");  // removed on reaching 1
}

TEST(OpacityFade, InstantHideHoldsUntilReset) {
    ZVEffectManager manager;
    manager.runOpacityActionOnGroup(2, 0, 0);
    EXPECT_FLOAT_EQ(manager.opacityModForGroup(2), 1);  // the flag waits for the next update
    for (int i = 0; i < 3; ++i) {
        manager.updateEffects(1 / 60.f);
        EXPECT_FLOAT_EQ(manager.opacityModForGroup(2), 0);
    }
    manager.resetEffects();
    EXPECT_FLOAT_EQ(manager.opacityModForGroup(2), 1);
}

}  // namespace
}  // namespace gameplay
