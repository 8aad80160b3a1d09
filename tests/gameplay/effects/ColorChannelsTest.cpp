/*
 * Tests how colour channels are stored, faded, copied from one another and written as text. Most
 * tests define channels on an effect manager, advance it with frame() and read the active colours.
 * The string tests work on single actions and channel lists, and the last one installs the manager
 * as the store behind level settings. Expected colours are exact, since channels are whole numbers
 * from 0 to 255.
 */
#include <gtest/gtest.h>

#include "gameplay/effects/ZVEffectManager.h"
#include "platform/toolbox/GameToolbox.h"
#include "state/levels/LevelSettingsObject.h"

namespace gameplay {
namespace {

using engine::Color3B;

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kBlue{0, 0, 255};

// One frame of the owning layer's colour work.
void frame(ZVEffectManager& manager, float dt) {
    // Time has to advance before the colours are processed: the second call turns each fade's new
    // progress into the active colours that the tests read.
    manager.updateEffects(dt);
    manager.processColors();
}

TEST(ColorChannels, UndefinedAndFixedChannels) {
    ZVEffectManager manager;
    EXPECT_EQ(manager.activeColorForIndex(42), engine::colors::kWhite);
    EXPECT_FLOAT_EQ(manager.activeOpacityForIndex(42), 1.0f);
    // Black and White are given red on purpose; the definitions must have no effect on these two
    // channels.
    manager.setColorAction(ColorAction::create(kRed, kRed, 0, false), Channel::Black);
    manager.setColorAction(ColorAction::create(kRed, kRed, 0, false), Channel::White);
    frame(manager, 1 / 60.f);
    EXPECT_EQ(manager.activeColorForIndex(Channel::Black), engine::colors::kBlack);
    EXPECT_EQ(manager.activeColorForIndex(Channel::White), engine::colors::kWhite);
}

TEST(ColorChannels, FadesReachTheirEndAndZeroDurationShowsAtOnce) {
    ZVEffectManager manager;
    manager.setColorAction(ColorAction::create(kRed, kBlue, 0, false, -1, 1.0f, 0.5f), 3);
    manager.setColorAction(ColorAction::create({0, 0, 0}, {200, 100, 0}, 1.0f, false), 4);
    frame(manager, 0.25f);
    EXPECT_EQ(manager.activeColorForIndex(3), kBlue);
    // Opacity is kept as a whole number out of 255: 0.5 x 255 = 127.5 is cut to 127, so reading it
    // back gives slightly less than 0.5.
    EXPECT_NEAR(manager.activeOpacityForIndex(3), 127 / 255.f, 1e-6);
    // A quarter of the way from black: 200 x 0.25 = 50 and 100 x 0.25 = 25.
    EXPECT_EQ(manager.activeColorForIndex(4), (Color3B{50, 25, 0}));
    // The fade has now had 1.25 s of its 1 s, so it must hold its end colour and not run past it.
    frame(manager, 1.0f);
    EXPECT_EQ(manager.activeColorForIndex(4), (Color3B{200, 100, 0}));
}

TEST(ColorChannels, CopyChainResolvesParentsFirstWithHsvAndOpacity) {
    ZVEffectManager manager;
    // 3 copies 2 copies 1, stored child first so the parent order is not the storing order.
    ColorAction grandchild;
    grandchild.inheritColorIndex = 2;
    grandchild.hsv.brightness = 0.5f;
    manager.setColorAction(grandchild, 3);
    ColorAction child;
    child.inheritColorIndex = 1;
    child.copyOpacity = true;
    child.fromOpacity = child.toOpacity = 0.5f;
    manager.setColorAction(child, 2);
    manager.setColorAction(ColorAction::create({200, 100, 50}, {200, 100, 50}, 0, false, -1, 0.8f, 0.8f), 1);
    frame(manager, 1 / 60.f);
    EXPECT_EQ(manager.activeColorForIndex(2), (Color3B{200, 100, 50}));
    // Channel 3 takes the finished colour of 2 and halves its brightness, 200 to 100, 100 to 50
    // and 50 to 25. If 3 were resolved before 2, it would not yet have that colour to work from.
    EXPECT_EQ(manager.activeColorForIndex(3), (Color3B{100, 50, 25}));
    // Copied opacity 0.8 x 255 = 204, times the child's own 0.5.
    EXPECT_EQ(manager.getColorSprite(2)->opacity, 102);
}

TEST(ColorChannels, CopyLoopIsMarkedAndEveryChannelStillGetsAColour) {
    ZVEffectManager manager;
    ColorAction a;
    a.inheritColorIndex = 6;
    ColorAction b;
    b.inheritColorIndex = 5;
    manager.setColorAction(a, 5);
    manager.setColorAction(b, 6);
    frame(manager, 1 / 60.f);
    EXPECT_FALSE(manager.getColorAction(5)->ignoreCopyColor);
    // Following the copies from 5 leads to 6, whose link back to 5 closes the loop, so 6 is the
    // one marked. It then shows its own colour, white by default, and 5 copies that.
    EXPECT_TRUE(manager.getColorAction(6)->ignoreCopyColor);
    EXPECT_EQ(manager.activeColorForIndex(5), engine::colors::kWhite);
    EXPECT_EQ(manager.activeColorForIndex(6), engine::colors::kWhite);
}

TEST(ColorChannels, CopyWithRunningFadeBlendsFromItsOwnColour) {
    ZVEffectManager manager;
    manager.setColorAction(ColorAction::create({0, 0, 200}, {0, 0, 200}, 0, false), 1);
    ColorAction copy = ColorAction::create({200, 0, 0}, {200, 0, 0}, 1.0f, false);
    copy.inheritColorIndex = 1;
    manager.setColorAction(copy, 2);
    frame(manager, 0.25f);
    // At a quarter of the fade the result is three quarters its own colour and one quarter the
    // copied one: 200 x 0.75 = 150 red and 200 x 0.25 = 50 blue.
    EXPECT_EQ(manager.activeColorForIndex(2), (Color3B{150, 0, 50}));
}

TEST(ColorChannels, LightBackgroundLeansToThePlayerOnDarkBackgrounds) {
    ZVEffectManager manager;
    constexpr Color3B kPlayer{0, 255, 0};
    manager.setColorAction(ColorAction::create({20, 20, 20}, {20, 20, 20}, 0, false), Channel::Background);
    // The frame makes the new Background colour the active one before the light background is
    // worked out from it. The same order is needed again below.
    frame(manager, 1 / 60.f);
    manager.calculateLightBGColor(kPlayer);
    Color3B shifted = platform::GameToolbox::transformColor({20, 20, 20}, 0, -0.2f, 0.2f);
    // The dark grey of 20 is shifted and then mixed with the player's colour; the grey of 100
    // below gets the shift alone.
    EXPECT_EQ(manager.activeColorForIndex(Channel::LightBackground), getMixedColor(shifted, kPlayer, 0.4f));

    manager.setColorAction(ColorAction::create({100, 100, 100}, {100, 100, 100}, 0, false),
                           Channel::Background);
    frame(manager, 1 / 60.f);
    manager.calculateLightBGColor(kPlayer);
    EXPECT_EQ(manager.activeColorForIndex(Channel::LightBackground),
              platform::GameToolbox::transformColor({100, 100, 100}, 0, -0.2f, 0.2f));
}

TEST(ColorChannelString, ReadsAndWritesTheStoredForm) {
    struct Case {
        const char* in;
        const char* out;
        float fromOpacity;
    };
    // The text is a row of key and value pairs, so "6_12" is channel 12 and "7_0.5" is the opacity
    // at the start. Key 15, the opacity at the end, is absent from these inputs; it reads as 0 and
    // is then written out, so the output is longer than the input.
    const Case cases[] = {
        {"1_255_2_0_3_0_6_12_7_1_8_1", "1_255_2_0_3_0_6_12_7_1_15_0_8_1", 1.0f},
        {"1_0_2_0_3_255_6_7_7_0.5_8_1", "1_0_2_0_3_255_6_7_7_0.5_15_0_8_1", 0.5f},
        // Without key 8 the stored opacity is not read.
        {"1_0_2_0_3_255_6_7_7_0.5", "1_0_2_0_3_255_6_7_7_1_15_0_8_1", 1.0f},
    };
    for (const Case& c : cases) {
        ColorAction action;
        action.setupFromString(c.in);
        EXPECT_FLOAT_EQ(action.fromOpacity, c.fromOpacity) << c.in;
        EXPECT_FLOAT_EQ(action.toOpacity, 0) << c.in;
        EXPECT_EQ(action.getSaveString(), c.out) << c.in;
    }
}

TEST(ColorChannelString, ListKeepsOnlyWhatDiffersFromTheDefault) {
    ColorChannels channels;
    // Asking for a channel creates it if it is not there, but an ordinary channel with default
    // values is left out of the saved text.
    channels.getColorAction(5);
    EXPECT_EQ(channels.getSaveString(), "");
    channels.getColorAction(5)->blending = true;
    // Merely asking for Ground is enough to get it saved, as channel 1001, although the values
    // written are the default ones.
    channels.getColorAction(Channel::Ground);
    EXPECT_EQ(channels.getSaveString(),
              "1_255_2_255_3_255_11_255_12_255_13_255_4_-1_6_5_5_1_7_1_15_1_8_1|"
              "1_255_2_255_3_255_11_255_12_255_13_255_4_-1_6_1001_7_1_15_1_8_1|");

    ColorChannels read;
    // Three pieces define two channels, 9 twice and then 2. The second piece for 9 wins, which
    // leaves two entries and the colour 4, 5, 6.
    read.setupFromString("1_1_2_2_3_3_6_9_8_1|1_4_2_5_3_6_6_9_8_1|1_7_2_8_3_9_6_2_8_1|");
    ASSERT_EQ(read.getAllColorActions().size(), 2u);
    EXPECT_EQ(read.getAllColorActions()[0]->channel, 9);  // a later piece replaces and moves to the end
    EXPECT_EQ(read.getAllColorActions()[1]->channel, 2);
    EXPECT_EQ(read.getColorAction(9)->fromColor, (Color3B{4, 5, 6}));
}

// Ids from a level that the 1101-slot tables cannot hold.
TEST(EffectIds, OutsideTheTablesStoreNothingStartNothingAndReadNeutral) {
    ZVEffectManager manager;
    // Valid ids run from 0 to 1100, so these are one below the range, the first one above it and
    // one far above.
    for (int id : {-1, 1101, 5000}) {
        EXPECT_EQ(manager.getColorAction(id), nullptr);
        EXPECT_EQ(manager.setColorAction(ColorAction::create(kRed, kRed, 0, true), id), nullptr);
        EXPECT_EQ(manager.activeColorForIndex(id), engine::colors::kWhite);
        EXPECT_FLOAT_EQ(manager.activeOpacityForIndex(id), 1.0f);
        EXPECT_FALSE(manager.shouldBlend(id));
        EXPECT_FALSE(
            manager.runPulseEffect(id, false, 0, 1, 0, PulseEffectType::Color, kRed, {}, 0, false, false));
        EXPECT_FALSE(
            manager.runPulseEffect(id, true, 0, 1, 0, PulseEffectType::Color, kRed, {}, 0, false, false));
        EXPECT_EQ(manager.runOpacityActionOnGroup(id, 0, 0.5f), nullptr);
        EXPECT_FLOAT_EQ(manager.opacityModForGroup(id), 1.0f);
        // With no group to apply, the colour passed in comes back unchanged.
        EXPECT_EQ(manager.colorForGroupID(id, kBlue, true), kBlue);
        EXPECT_EQ(manager.createMoveCommand({10, 0}, id, 1, 0, false, false), nullptr);
        // These two calls return nothing; the checks after the loop show that they left no trace.
        manager.spawnGroup(id, 0.5f);
        manager.toggleGroup(id, false);
    }
    // A copy of a channel outside the tables copies white.
    ColorAction copy;
    copy.inheritColorIndex = 4000;
    manager.setColorAction(copy, 8);
    frame(manager, 1 / 60.f);
    EXPECT_EQ(manager.activeColorForIndex(8), engine::colors::kWhite);
    EXPECT_EQ(manager.getAllDisabledGroups().size(), 0u);
    // Channel 8 is the only one stored. It still names 4000 as its source and carries the 1/60 =
    // 0.0166667 s that have passed. Nothing stands between the # marks, so the calls in the loop
    // left nothing running.
    EXPECT_EQ(manager.getCurrentStateString(),
              "1_255_2_255_3_255_11_255_12_255_13_255_4_-1_6_8_7_1_15_1_9_4000_14_0.0166667_8_1|#########");
}

}  // namespace
// With the effect manager installed as the settings' store, a header reads
// and writes as it does with the plain table, and a replaced definition
// keeps its place.
TEST(ColorChannels, TheEffectManagerStoresTheLevelsDefinitions) {
    const std::string header =
        "kS38,1_42_2_91_3_215_11_255_12_255_13_255_4_-1_6_1000_7_1_15_1_8_1|"
        "1_255_2_210_3_63_11_255_12_255_13_255_4_1_6_7_7_0.5_15_1_8_1_9_1000_10_20a0.5a-0.25a1a0_17_1|"
        "1_0_2_102_3_255_11_255_12_255_13_255_4_-1_5_1_6_1001_7_1_15_1_8_1|,kA2,0";
    engine::Ref<state::LevelSettingsObject> plain = state::LevelSettingsObject::objectFromString(header);
    // The maker is a global hook that decides which store new settings get, so the plain settings
    // must be read before it is set.
    state::LevelColorChannels::setMaker(
        []() -> state::LevelColorChannels* { return ZVEffectManager::create(); });
    engine::Ref<state::LevelSettingsObject> managed = state::LevelSettingsObject::objectFromString(header);
    // Taken out again before the first assertion, so that a failure here cannot leave other tests
    // with effect managers in their settings.
    state::LevelColorChannels::setMaker({});

    // The cast succeeds only if the settings really used the maker; otherwise comparing the two
    // saved strings would prove nothing.
    auto* manager = dynamic_cast<ZVEffectManager*>(managed->getColorManager());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(managed->getSaveString(), plain->getSaveString());
    // This is a copy, so changing its colour below does nothing to the manager until
    // setColorChannel hands it back.
    state::ColorChannelData seven = manager->colorChannel(7);
    EXPECT_EQ(seven.fromColor, (Color3B{255, 210, 63}));
    EXPECT_EQ(seven.playerLink, 1);
    EXPECT_EQ(seven.copiedChannel, 1000);
    EXPECT_FLOAT_EQ(seven.fromOpacity, 0.5f);
    EXPECT_EQ(manager->colorChannel(77).channel, 77) << "an unknown channel reads as a default one";

    std::vector<int> before;
    for (const state::ColorChannelData& d : manager->colorChannels()) before.push_back(d.channel);
    seven.fromColor = kBlue;
    manager->setColorChannel(seven);
    std::vector<int> after;
    for (const state::ColorChannelData& d : manager->colorChannels()) after.push_back(d.channel);
    // Replacing channel 7 must not move it in the list, because the order of the list is also the
    // order in which a header is saved.
    EXPECT_EQ(after, before);
    EXPECT_EQ(manager->colorChannel(7).fromColor, kBlue);
}

}  // namespace gameplay
