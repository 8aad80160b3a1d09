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

// HSV pulses that shift another channel's colour run after the copies: they
// read the copied colours of this frame, all read the colours as the copies
// left them, and the last one on a channel wins.
TEST(Pulse, CopyColourPulsesReadTheResolvedCopiesAndTheLastOnAChannelWins) {
    ZVEffectManager manager;
    constexpr Color3B kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
    manager.setColorAction(ColorAction::create(kRed, kRed, 0, false), 1);
    manager.setColorAction(ColorAction::create(kBlue, kBlue, 0, false), 2);
    manager.setColorAction(ColorAction::create(kGreen, kGreen, 0, false), 4);
    ColorAction copyOfOne;
    copyOfOne.inheritColorIndex = 1;
    manager.setColorAction(copyOfOne, 3);
    auto copyPulse = [&](int target, int copied) {
        manager.runPulseEffect(target, false, 0, 1, 0, PulseEffectType::Hsv, {}, {}, copied, false, false);
    };
    copyPulse(2, 3);  // channel 3 is white until the copies run
    copyPulse(5, 2);  // reads channel 2 before its own pulse lands
    copyPulse(6, 3);
    copyPulse(6, 4);
    // A plain HSV pulse shifts the pulsed colour itself.
    const platform::HSVValue third{120, 1, 1, false, false};
    manager.runPulseEffect(1, false, 0, 1, 0, PulseEffectType::Hsv, {}, third, 0, false, false);
    manager.updateEffects(0.1f);
    manager.processColors();
    const Color3B shiftedRed = ZVEffectManager::colorForEffect(kRed, third);
    ASSERT_NE(shiftedRed, kRed);
    EXPECT_EQ(manager.activeColorForIndex(1), shiftedRed);
    EXPECT_EQ(manager.activeColorForIndex(3), shiftedRed) << "the copy takes the pulsed colour";
    EXPECT_EQ(manager.activeColorForIndex(2), shiftedRed);
    EXPECT_EQ(manager.activeColorForIndex(5), kBlue);
    EXPECT_EQ(manager.activeColorForIndex(6), kGreen);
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
