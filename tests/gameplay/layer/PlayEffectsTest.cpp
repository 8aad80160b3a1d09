// The play layer's screen effects in a running level: the particle pools the
// level's objects fill while they load, the gravity sweeps of portals, pads
// and rings, the speed streaks and the size portals' strike.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "PlayFixture.h"
#include "engine/actions/DelayTime.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/layer/visibility/VisibilityPass.h"
#include "gameplay/screenfx/ParticlePools.h"
#include "objects/core/GameObject.h"
#include "platform/toolbox/GameToolbox.h"
#include "ui/effects/CircleWave.h"

namespace playtest {
namespace {

using gameplay::ParticlePools;
constexpr float kFloorY = 105;

class PlayEffectsTest : public PlayTest {
  protected:
    void SetUp() override {
        const char* env = std::getenv("ZV_RESOURCES");
        engine::FileUtils::get()->setSearchPaths(
            {env && *env ? std::string(env) + "/" : std::string("resources/")});
        PlayTest::SetUp();
    }
    const gameplay::PlayScreenEffects& fx() const { return layer->screenEffects(); }

    // Speed streaks stand in the play layer itself, above the game layer.
    int speedStreaks() const {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            n += dynamic_cast<engine::ParticleSystem*>(child) != nullptr && child->getZOrder() == 100;
        return n;
    }
};

// The ship portal's effect: its object type, file, tag and grouped position.
const std::string kShipPortalPool = ParticlePools::getParticleKey(
    5, "portalEffect04.plist", 4, static_cast<int>(engine::ParticlePositionType::Grouped));

TEST_F(PlayEffectsTest, LoadedObjectsFillTheirPoolUpToItsLimitAndBorrowOnScreen) {
    // Three portals far to the right keep their systems in the pool; the one
    // on screen borrows its own as it shows.
    std::string portals = "1,13,2,300,3,15;";
    for (int i = 0; i < 3; ++i) portals += "1,13,2," + std::to_string(3000 + 60 * i) + ",3,15;";
    load(level({portals}));
    ASSERT_NE(fx().pools(), nullptr);
    EXPECT_EQ(fx().pools()->freeCount(kShipPortalPool), 3u);
    EXPECT_EQ(fx().pools()->lentCount(kShipPortalPool), 1u);
    EXPECT_EQ(fx().pools()->claimedCount(), 1u);
    EXPECT_EQ(layer->getParticleKey(5, "portalEffect04.plist", 4, 2), kShipPortalPool);

    // A claimed system goes into the game layer and comes back.
    engine::ParticleSystem* lent = layer->claimParticle(kShipPortalPool);
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(lent->getParent(), layer->getGameLayer());
    layer->unclaimParticle(kShipPortalPool, lent);
    EXPECT_EQ(fx().pools()->freeCount(kShipPortalPool), 3u);
    layer->unclaimParticle(kShipPortalPool, lent);
    EXPECT_EQ(fx().pools()->freeCount(kShipPortalPool), 3u) << "a free system is not freed twice";

    // When the level goes, a system something still holds runs nothing more.
    engine::Ref<engine::ParticleSystem> held(layer->claimParticle(kShipPortalPool));
    ASSERT_TRUE(held);
    held->schedule([](float) {}, "probe");
    held->runAction(engine::create<engine::DelayTime>(10.0f));
    layer.reset();
    engine::ReleasePool::get().drain();
    EXPECT_FALSE(held->isScheduled("probe"));
    EXPECT_EQ(engine::Director::get()->getActionManager().numberOfRunningActionsInTarget(held.get()), 0u);
    held = nullptr;

    portals.clear();
    for (int i = 0; i < 25; ++i) portals += "1,13,2," + std::to_string(3000 + 60 * i) + ",3,15;";
    load(level({portals}));
    EXPECT_EQ(fx().pools()->freeCount(kShipPortalPool), std::size_t(ParticlePools::kPoolLimit));
}

TEST_F(PlayEffectsTest, GravityChangesSweepAndSpeedAndSizeChangesShow) {
    // A flip portal, a normal-gravity portal under a short roof, a speed
    // portal and a mini portal.
    play(level({"1,11,2,150,3,15", "1,1,2,180,3,165", "1,1,2,210,3,165", "1,10,2,225,3,135",
                "1,203,2,600,3,15", "1,101,2,900,3,15"}));
    ASSERT_TRUE(runTo(160, 100));
    EXPECT_EQ(fx().sweeps()->getActiveCount(), 1);
    ASSERT_TRUE(runTo(240, 100));
    EXPECT_EQ(fx().sweeps()->getActiveCount(), 2) << "the way back down sweeps too";

    EXPECT_EQ(speedStreaks(), 0);
    ASSERT_TRUE(runTo(620, 200));
    EXPECT_EQ(speedStreaks(), 1);

    EXPECT_FALSE(fx().flashNode()->isVisible());
    ASSERT_TRUE(runTo(900, 200));
    EXPECT_TRUE(layer->getPlayer()->motion().isMini());
    EXPECT_TRUE(fx().flashNode()->isVisible()) << "the size change strikes and flashes";
}

TEST_F(PlayEffectsTest, ARestartShowsNoSpeedStreaksAndBurstsShowAgain) {
    play(level({"1,202,2,300,3,15", "1,8,2,600,3,15"}));
    engine::ParticleSystem* first = layer->spawnParticle("explodeEffect.plist", 3, 0, {100, 100});
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(layer->spawnParticle("explodeEffect.plist", 3, 0, {105, 100}), nullptr);
    for (int i = 0; i < 300 && !layer->getResetTriggered(); ++i) frames(1);
    const int streaks = speedStreaks();
    untilRestarted();
    EXPECT_LE(speedStreaks(), streaks) << "going back to the start speed shows no streaks";
    EXPECT_NE(layer->spawnParticle("explodeEffect.plist", 3, 0, {105, 100}), nullptr);
}

TEST_F(PlayEffectsTest, TheProgressBarFillsWithTheRunAndFollowsTheSettings) {
    gm()->setShowProgressBar(false);
    gm()->setGameVariable(state::GameVariable::ShowPercentage, true);
    play(level({"1,1,2,1000,3,15"}));  // the end portal stands at 1340
    const gameplay::PlayProgressBar& bar = layer->progressBar();
    ASSERT_NE(bar.groove(), nullptr);
    EXPECT_FALSE(bar.groove()->isVisible());
    EXPECT_FALSE(bar.label()->isVisible());

    gm()->setShowProgressBar(true);
    layer->toggleProgressbar();
    EXPECT_TRUE(bar.groove()->isVisible());
    EXPECT_TRUE(bar.label()->isVisible());
    ASSERT_GT(bar.fullWidth(), 0);
    ASSERT_TRUE(runTo(670));
    const float share = x() / layer->getLevelLength();
    EXPECT_NEAR(bar.bar()->getTextureRect().size.width, bar.fullWidth() * share, 1e-3);
    EXPECT_EQ(bar.label()->getString(), std::to_string(static_cast<int>(share * 100)) + "%");

    // Without the percentage's own switch only the bar shows.
    gm()->setGameVariable(state::GameVariable::ShowPercentage, false);
    layer->toggleProgressbar();
    EXPECT_TRUE(bar.groove()->isVisible());
    EXPECT_FALSE(bar.label()->isVisible());
    gm()->setShowProgressBar(false);
}

TEST_F(PlayEffectsTest, PadsRingsPortalsAndTeleportsShowTheirEffects) {
    // A yellow pad, a mirror portal that shines and a teleport 60 up.
    play(level({"1,35,2,300,3,2", "1,45,2,700,3,15", "1,747,2,1100,3,15,54,60"}));
    auto circles = [&](engine::Color3B c) {
        int n = 0;
        for (engine::Node* child : layer->getGameLayer()->getChildren())
            if (auto* w = dynamic_cast<ui::CircleWave*>(child)) n += w->getColor() == c;
        return n;
    };
    ASSERT_TRUE(runTo(310, 200));
    EXPECT_EQ(circles({255, 200, 0}), 1) << "the yellow pad's circle";
    EXPECT_GE(layer->circleCount(), 1u) << "it follows the pad";
    ASSERT_TRUE(runTo(705, 200));
    ASSERT_TRUE(runTo(1105, 400));
    EXPECT_EQ(circles({0, 255, 255}), 1) << "the teleport's entry circle";
    EXPECT_TRUE(fx().flashNode()->isVisible()) << "the strike from entry to exit flashes";
    EXPECT_NEAR(y(), kFloorY + 60, 10);
}

TEST(VisibilityGlowTest, GlowColoursComeFromTheBackground) {
    using gameplay::VisibilityPass;
    using platform::GameToolbox;
    struct Case {
        engine::Color3B background;
        bool dark;
    };
    for (Case c : {Case{{20, 30, 40}, true}, Case{{50, 50, 49}, true}, Case{{50, 50, 50}, false},
                   Case{{200, 100, 0}, false}}) {
        VisibilityPass::Glow g = VisibilityPass::glowFor({1, 2, 3}, c.background, {9, 9, 9});
        EXPECT_EQ(g.darkBackground, c.dark);
        EXPECT_EQ(g.fromBackground, GameToolbox::transformColor(c.background, 0, -0.2f, 0.2f));
        EXPECT_EQ(g.fromPicture, GameToolbox::transformColor({1, 2, 3}, 0, -0.3f, 0.4f));
        EXPECT_EQ(g.light, (engine::Color3B{9, 9, 9}));
    }
}

TEST_F(PlayEffectsTest, ObjectsGlowInTheBackgroundsColourAndInvisibleOnesFadeNearThePlayer) {
    const std::string header = "kS38,1_200_2_40_3_40_11_255_12_255_13_255_4_-1_6_1000_7_1_15_1_8_1|,kA2,0";
    // A block, and an invisible block high above the path.
    play(level({"1,1,2,300,3,200", "1,144,2,480,3,200"}, header));
    frames(20);
    const gameplay::VisibilityPass::Glow glow =
        gameplay::VisibilityPass::glowFor({}, layer->getColorManager().activeColorForIndex(1000),
                                          layer->getColorManager().activeColorForIndex(1007));
    ASSERT_EQ(layer->getColorManager().activeColorForIndex(1000), (engine::Color3B{200, 40, 40}));
    std::map<int, objects::GameObject*> byId;
    for (const auto& e : layer->allObjects()) byId[e->object()->getObjectKey()] = e->object();
    ASSERT_TRUE(byId[1]->colors().glowSprite);
    EXPECT_EQ(byId[1]->colors().glowSprite->getColor(), glow.fromBackground);
    // Special-light objects (the saws, whose art has no glow) glow in the light channel.
    byId[1]->look().useSpecialLight = true;
    frames(1);
    EXPECT_EQ(byId[1]->colors().glowSprite->getColor(), glow.light);

    // The invisible block: seen from afar, almost gone within 110 units ahead of the player.
    objects::GameObject* ghost = byId[144];
    const int farOpacity = ghost->getOpacity();
    ASSERT_TRUE(runTo(480 - 50, 300));
    EXPECT_LT(ghost->getOpacity(), 30) << "faint beside the player";
    EXPECT_GT(farOpacity, ghost->getOpacity());
}

// Objects that never fade at the screen's edge, unless they are of the kinds
// that fade while they blend and sit in an additive batch.
TEST_F(PlayEffectsTest, TintedObjectsThatNeverFadeFadeAtTheEdgeWhileTheyBlend) {
    const std::string header = "kS38,1_255_2_255_3_255_6_5_5_1_7_1_15_1_8_1|,kA2,0";
    struct Case {
        int id;
        int channel;
        bool fades;
    };
    const Case cases[] = {{207, 5, true}, {207, 1, false}, {90, 5, false}, {1, 1, true}};
    std::string text = header + ";";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        text += fmt::format("1,{},2,{},3,{},21,{};", cases[i].id, 900, 45 + 60 * i, cases[i].channel);
    play(text);
    // Until the column is 30 units inside the right edge, where the edge fade is well under full.
    for (int i = 0; i < 200 && layer->getCameraPos().x + layer->camera().window().width < 930; ++i) frames(1);
    std::vector<objects::GameObject*> column;
    for (const auto& e : layer->allObjects())
        if (e->object()->getStartPos().x == 900) column.push_back(e->object());
    ASSERT_EQ(column.size(), std::size(cases));
    std::sort(column.begin(), column.end(),
              [](auto* a, auto* b) { return a->getStartPos().y < b->getStartPos().y; });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(fmt::format("object {} on channel {}", cases[i].id, cases[i].channel));
        ASSERT_TRUE(column[i]->activation().isActive);
        EXPECT_EQ(column[i]->colors().addedToBlend, cases[i].channel == 5);
        if (cases[i].fades)
            EXPECT_LT(column[i]->getOpacity(), 200);
        else
            EXPECT_EQ(column[i]->getOpacity(), 255);
    }
}

// The mirror: the objects slide over, then the whole view turns over and the
// scenery scrolls the other way.
TEST_F(PlayEffectsTest, AMirrorPortalSlidesTheObjectsThenTurnsTheViewAndTheScenery) {
    play(level({"1,45,2,300,3,15", "1,1,2,520,3,200", "1,1,2,3000,3,900"}));
    objects::GameObject* block = nullptr;
    for (const auto& e : layer->allObjects())
        if (e->object()->getObjectKey() == 1 && e->object()->getStartPos().x == 520) block = e->object();
    ASSERT_NE(block, nullptr);
    const engine::Sprite* background = layer->backdrop().background();
    ASSERT_NE(background, nullptr);
    // One frame's scroll; a frame in which the repeated picture wraps is passed over.
    auto scroll = [&] {
        for (;;) {
            const float before = background->getPositionX();
            frames(1);
            const float d = background->getPositionX() - before;
            if (std::abs(d) <= 20) return d;
        }
    };
    ASSERT_TRUE(runTo(250));  // the camera follows by now
    float normal = 0;
    for (int i = 0; i < 3; ++i) normal += scroll();
    EXPECT_LT(normal, 0) << "the scenery scrolls to the left";

    ASSERT_TRUE(runTo(300));
    frames(12);
    ASSERT_TRUE(layer->mirror().isFlipping());
    EXPECT_GT(layer->getFlipValue(), 0);
    EXPECT_LT(layer->getFlipValue(), 1);
    EXPECT_NE(layer->getActionByTag(14), nullptr) << "the turn is the layer's action";
    EXPECT_NE(block->getPositionX(), block->getRealPosition().x) << "sliding toward its mirrored place";
    EXPECT_FLOAT_EQ(layer->getGameLayer()->getScaleX(), 1);
    frames(30);
    EXPECT_FALSE(layer->mirror().isFlipping());
    EXPECT_FLOAT_EQ(layer->getFlipValue(), 1);
    EXPECT_FLOAT_EQ(layer->getGameLayer()->getScaleX(), -1);
    EXPECT_FLOAT_EQ(block->getPositionX(), block->getRealPosition().x)
        << "back in place inside the turned view";
    // On screen the block stands where the view turned over puts it.
    EXPECT_NEAR(block->convertToWorldSpaceAR({0, 0}).x,
                layer->camera().window().width + layer->getCameraPos().x - block->getRealPosition().x, 0.5f);
    float mirrored = 0;
    for (int i = 0; i < 3; ++i) mirrored += scroll();
    EXPECT_GT(mirrored, 0) << "and the scenery scrolls the other way";
    EXPECT_NEAR(mirrored, -normal, 0.5f);

    // A restart puts the view back.
    for (int i = 0; i < 400 && !layer->getResetTriggered() && !layer->getEndTriggered(); ++i) frames(1);
    layer->resetLevel();
    frames(1);
    EXPECT_FLOAT_EQ(layer->getGameLayer()->getScaleX(), 1);
}

// A downloaded two-player level shows which side is whose half a second in,
// swapped by the setting.
TEST_F(PlayEffectsTest, ATwoPlayerLevelShowsItsGuide) {
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        gm()->setGameVariable(state::GameVariable::SwapTwoPlayerSides, swapped);
        levelRecord = ownLevel(level({}, "kA2,0,kA10,1"));
        levelRecord->setLevelType(state::ZVLevelType::Online);
        layer = gameplay::PlayLayer::create(levelRecord.get());
        auto labelX = [&](const std::string& text) {
            for (engine::Node* child : layer->getChildren())
                if (auto* label = dynamic_cast<engine::LabelBMFont*>(child);
                    label && label->getString() == text)
                    return label->getPositionX();
            return -1.0f;
        };
        layer->runTimers(0.4f);
        EXPECT_LT(labelX("Player 1"), 0) << "not yet";
        layer->runTimers(0.2f);
        ASSERT_GT(labelX("Player 1"), 0);
        EXPECT_EQ(labelX("Player 1") < labelX("Player 2"), !swapped);
        layer.reset();
        engine::ReleasePool::get().drain();
    }
    gm()->setGameVariable(state::GameVariable::SwapTwoPlayerSides, false);
}

}  // namespace
}  // namespace playtest
