// The pause, level-end and retry overlays: their buttons pressed by real
// touches and what each calls on the play layer, the settings they flip,
// the coin row and the sentences they write, and leaving only once.

#include <filesystem>

#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "gameplay/overlays/EndLevelLayer.h"
#include "gameplay/overlays/OverlayText.h"
#include "gameplay/overlays/PauseLayer.h"
#include "gameplay/overlays/RetryLevelLayer.h"
#include "gameplay/support/FakePlayLayer.h"
#include "gameplay/support/PlayFixture.h"
#include "platform/audio/FMODAudioEngine.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/ProgressBar.h"

namespace playtest {
namespace {

using gameplay::EndLevelLayer;
using gameplay::PauseLayer;
using gameplay::RetryLevelLayer;

class OverlaysTest : public PlayHostFixture {
  protected:
    PauseLayer* openPause() {
        PauseLayer* pause = PauseLayer::create(false);
        scene()->addChild(pause, 10);
        frames(1);
        return pause;
    }
    template <class T>
    T* openPanel() {
        T* panel = T::create();
        play_->addChild(panel, 100);
        panel->showLayer(true);
        frames(1);
        return panel;
    }
    static engine::Node* item(engine::Menu* menu, std::size_t i) { return menu->getChildren()[i].get(); }
};

TEST_F(OverlaysTest, PauseShowsThreeButtonsForOfficialAndFiveForOwnLevels) {
    PauseLayer* pause = openPause();
    ASSERT_EQ(pause->getActionMenu()->getChildrenCount(), 3u);
    float gap = item(pause->getActionMenu(), 1)->getPositionX() -
                item(pause->getActionMenu(), 0)->getPositionX() -
                (item(pause->getActionMenu(), 0)->getContentSize().width +
                 item(pause->getActionMenu(), 1)->getContentSize().width) /
                    2;
    EXPECT_NEAR(gap, 20, 0.5);
    pause->removeFromParent();

    play_->getLevel()->setLevelType(state::ZVLevelType::Own);
    EXPECT_EQ(openPause()->getActionMenu()->getChildrenCount(), 5u);
}

TEST_F(OverlaysTest, PauseButtonsCallThePlayLayerThroughRealTaps) {
    // Order: practice, resume, leave.
    PauseLayer* pause = openPause();
    engine::Weak<engine::Node> pauseAlive(pause);
    tap(centreOf(item(pause->getActionMenu(), 0)));
    EXPECT_EQ(play_->count("practiceOn"), 1);
    EXPECT_EQ(play_->count("resume"), 1);
    EXPECT_TRUE(game()->getClickedPractice());
    EXPECT_TRUE(!pauseAlive || pauseAlive->getParent() == nullptr);

    // In practice the first button goes back to normal mode.
    pause = openPause();
    tap(centreOf(item(pause->getActionMenu(), 0)));
    EXPECT_EQ(play_->count("practiceOff"), 1);

    pause = openPause();
    tap(centreOf(item(pause->getActionMenu(), 2)));
    EXPECT_EQ(play_->count("onQuit"), 1);
    pause->removeFromParent();

    // Own levels: edit, practice, resume, leave, restart.
    play_->getLevel()->setLevelType(state::ZVLevelType::Own);
    pause = openPause();
    tap(centreOf(item(pause->getActionMenu(), 4)));
    EXPECT_EQ(play_->count("resumeAndRestart"), 1);
    pause = openPause();
    tap(centreOf(item(pause->getActionMenu(), 0)));
    frames(2);
    EXPECT_EQ(play_->count("removeAllObjects"), 1);
    EXPECT_EQ(play_->count("stopAllPlay"), 1);
}

TEST_F(OverlaysTest, PauseCheckBoxesFlipTheirSettingsAndSlidersMuteBelowTheThreshold) {
    PauseLayer* pause = openPause();
    engine::Menu* toggles = pause->getToggleMenu();
    ASSERT_EQ(toggles->getChildrenCount(), 3u);  // no recording on this platform
    bool retry = game()->getGameVariable("0026"), checkpoints = game()->getGameVariable("0027");
    bool bar = game()->getShowProgressBar();
    tap(centreOf(item(toggles, 0)));
    tap(centreOf(item(toggles, 1)));
    tap(centreOf(item(toggles, 2)));
    EXPECT_EQ(game()->getGameVariable("0026"), !retry);
    EXPECT_EQ(game()->getGameVariable("0027"), !checkpoints);
    EXPECT_EQ(game()->getShowProgressBar(), !bar);
    EXPECT_EQ(play_->count("toggleProgressbar"), 1);

    platform::FMODAudioEngine* audio = platform::FMODAudioEngine::sharedEngine();
    pause->musicSliderChanged(0.02f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0);
    pause->sfxSliderChanged(0.5f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.5f);
}

TEST_F(OverlaysTest, SecondBackPressWhileLeavingDoesNothing) {
    // The first press arrives as the back key; the overlay may still get a second.
    PauseLayer* pause = openPause();
    director()->dispatchBackKey();
    frames(1);
    pause->keyBackClicked();
    EXPECT_EQ(play_->count("onQuit"), 1);
}

TEST_F(OverlaysTest, PauseBarsFillToTheBestPercentages) {
    play_->getLevel()->setNormalPercent(140);
    play_->getLevel()->setPracticePercent(0);
    PauseLayer* pause = openPause();
    std::vector<ui::ProgressBar*> bars;
    for (const auto& child : pause->getChildren())
        if (auto* bar = dynamic_cast<ui::ProgressBar*>(child.get())) bars.push_back(bar);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_FLOAT_EQ(bars[0]->getProgress(), 1);
    EXPECT_FLOAT_EQ(bars[1]->getProgress(), 0);
}

TEST_F(OverlaysTest, EndLayerCoinRowShowsOwnedAndFlyingCoinsAndLeavingSavesOnce) {
    state::ZVGameLevel* level = play_->getLevel();
    level->setLevelID(3);
    level->setCoins(3);
    state::GameStatsManager::sharedState()->storeUniqueItem(level->getCoinKey(1));
    play_->coinsThisRun = {2};
    EndLevelLayer* end = openPanel<EndLevelLayer>();
    EXPECT_EQ(end->getCoinOutlines().size(), 3u);
    EXPECT_EQ(end->getOwnedCoins().size(), 1u);
    ASSERT_EQ(end->getCoinsToAnimate().size(), 1u);
    EXPECT_EQ(end->getCoinsToAnimate()[0]->getPosition(), end->getCoinOutlines()[1]->getPosition());
    EXPECT_TRUE(end->getGotCoinThisRun());

    std::filesystem::path save = folder_.file(state::GameManager::kFileName);
    std::filesystem::remove(save);
    ASSERT_GE(end->getButtonMenu()->getChildrenCount(), 2u);
    engine::Vec2 leave = centreOf(item(end->getButtonMenu(), 1));
    tap(leave);
    key(gameplay::hudkey::Escape);
    EXPECT_EQ(play_->count("onQuit"), 1);
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(OverlaysTest, EndLayerLeavesWithoutSavingWhenNothingWasEarnedAndReplaysLater) {
    std::filesystem::path save = folder_.file(state::GameManager::kFileName);
    EndLevelLayer* end = openPanel<EndLevelLayer>();
    // No coins: a cheer stands in the coin row's place.
    auto* cheer = dynamic_cast<engine::LabelBMFont*>(end->getVerdict());
    ASSERT_NE(cheer, nullptr);
    EXPECT_FALSE(cheer->getString().empty());
    tap(centreOf(item(end->getButtonMenu(), 0)));
    EXPECT_EQ(play_->count("fullReset"), 0);
    frames(40);
    EXPECT_EQ(play_->count("fullReset"), 1);
    EXPECT_FALSE(std::filesystem::exists(save));
}

TEST_F(OverlaysTest, EndLayerVerdictsOfOwnLevels) {
    state::ZVGameLevel* level = play_->getLevel();
    level->setLevelType(state::ZVLevelType::Own);
    level->setCoins(3);
    level->setCoin1Verified(1);
    play_->testMode = true;
    auto text = [](EndLevelLayer* end) {
        return dynamic_cast<ui::TextArea*>(end->getVerdict())->getString();
    };
    EXPECT_EQ(text(openPanel<EndLevelLayer>()), "You cannot verify a level if it has a start pos.");
    play_->testMode = false;
    EXPECT_EQ(text(openPanel<EndLevelLayer>()),
              "You need to <cg>collect</c> coin <cy>2</c>, <cy>3</c> to verify the level!");
    // Own levels show no coin row and get the edit button between the two.
    EndLevelLayer* end = openPanel<EndLevelLayer>();
    EXPECT_TRUE(end->getCoinOutlines().empty());
    EXPECT_EQ(end->getButtonMenu()->getChildrenCount(), 3u);
}

TEST_F(OverlaysTest, OverlayTexts) {
    EXPECT_EQ(gameplay::formatPlayTime(3725), "01:02:05");
    EXPECT_EQ(gameplay::formatPlayTime(65), "01:05");
    EXPECT_EQ(gameplay::formatPlayTime(0), "00:00");
    EXPECT_EQ(gameplay::coinVerifySentence(1, 0, 0, 0),
              "You need to <cg>collect</c> <cy>all</c> coins to verify the level!");
    EXPECT_EQ(gameplay::coinVerifySentence(2, 0, 1, 0),
              "You need to <cg>collect</c> coin <cy>1</c> to verify the level!");
    int awesome = 0, good = 0;
    for (int draw = 0; draw < 18; ++draw) {
        awesome += gameplay::endCheer(draw) == "Awesome!";
        good += gameplay::endCheer(draw) == "Good Job!";
    }
    EXPECT_EQ(awesome, 2);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(gameplay::endCheer(17), "Y u do dis?");
}

TEST_F(OverlaysTest, RetryShowsTheRunAndItsButtonsRetryOrLeaveOnce) {
    play_->lastPercent = 0;
    play_->getLevel()->setLevelName("A Very Long Level Name That Keeps Going And Going");
    RetryLevelLayer* retry = openPanel<RetryLevelLayer>();
    EXPECT_FLOAT_EQ(retry->getProgressBar()->getProgress(), 0);
    EXPECT_EQ(retry->getProgressBar()->getLabel()->getString(), "0%");
    int names = 0;
    for (const auto& child : retry->getInternalLayer()->getChildren()) {
        auto* label = dynamic_cast<engine::LabelBMFont*>(child.get());
        if (!label || label->getString() != play_->getLevel()->getLevelName()) continue;
        ++names;
        EXPECT_LE(label->boundingBox().size.width, 320.5f);
        EXPECT_LE(label->getScale(), 1);
    }
    EXPECT_EQ(names, 1);
    EXPECT_EQ(retry->getChainCount(), 0);

    director()->dispatchBackKey();
    frames(1);
    retry->keyBackClicked();
    EXPECT_EQ(play_->count("onQuit"), 1);
    frames(40);  // the panel has slid away

    play_->lastPercent = 250;
    retry = openPanel<RetryLevelLayer>();
    engine::Weak<engine::Node> retryAlive(retry);
    EXPECT_FLOAT_EQ(retry->getProgressBar()->getProgress(), 1);
    tap(centreOf(item(retry->getButtonMenu(), 0)));
    EXPECT_EQ(play_->count("resetLevel"), 1);
    EXPECT_TRUE(!retryAlive || retryAlive->getParent() == nullptr);
}

}  // namespace
}  // namespace playtest
