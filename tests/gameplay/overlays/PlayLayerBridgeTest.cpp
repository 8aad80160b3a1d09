// The real play layer with its HUD and overlays connected: a touch presses
// its player, the pause button pauses it under the pause panel and resume
// continues, and a death without auto-retry shows the retry panel.

#include "gameplay/hud/UILayer.h"
#include "gameplay/layer/PlayFixture.h"
#include "gameplay/overlays/PauseLayer.h"
#include "gameplay/overlays/PlayLayerBridge.h"
#include "gameplay/overlays/RetryLevelLayer.h"
#include "gameplay/support/PlayFixture.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace playtest {
namespace {

class PlayLayerBridgeTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        gameplay::MusicControl::install(std::make_unique<RecordingMusic>(music_));
        gameplay::installPlayOverlays();
        level_ = state::ZVGameLevel::create();
        level_->setLevelType(state::ZVLevelType::Own);
        level_->setLevelName("Bridge");
        level_->setLevelString(platform::compressString(level({}), false, 0));
        layer_ = gameplay::PlayLayer::create(level_.get());
        scene()->addChild(layer_);
        frames(1);
        layer_->startGame();
    }
    void TearDown() override {
        gameplay::PlayOverlays::install(nullptr);
        gameplay::MusicControl::install(nullptr);
        PlayFixture::TearDown();
    }
    gameplay::UILayer* hud() { return gameplay::PlayLayerBridge::hudOf(*layer_); }
    template <class T>
    T* find(engine::Node* parent) {
        for (const auto& child : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(child.get())) return t;
        return nullptr;
    }

    MusicLog music_;
    engine::Ref<state::ZVGameLevel> level_;
    gameplay::PlayLayer* layer_ = nullptr;
};

TEST_F(PlayLayerBridgeTest, TouchesPressThePlayerAndThePauseButtonPausesUnderThePanel) {
    ASSERT_NE(layer_->getChildByTag(gameplay::kHudTag), nullptr);
    EXPECT_TRUE(hud()->getPauseButton()->isEnabled());
    touchDown({100, 160});
    frames(1);
    EXPECT_TRUE(layer_->getPlayer()->motion().upKeyDown);
    touchUp({100, 160});
    frames(1);
    EXPECT_FALSE(layer_->getPlayer()->motion().upKeyDown);

    tap(centreOf(hud()->getPauseButton()));
    EXPECT_TRUE(layer_->isPaused());
    gameplay::PauseLayer* pause = find<gameplay::PauseLayer>(scene());
    ASSERT_NE(pause, nullptr);
    engine::Node* resume = pause->getActionMenu()->getChildren()[1].get();
    tap(centreOf(resume));
    EXPECT_FALSE(layer_->isPaused());
    EXPECT_EQ(find<gameplay::PauseLayer>(scene()), nullptr);
}

TEST_F(PlayLayerBridgeTest, ADeathWithoutAutoRetryShowsTheRetryPanel) {
    game()->setGameVariable(state::GameVariable::AutoRetry, false);
    layer_->destroyPlayer(layer_->getPlayer());
    EXPECT_FALSE(hud()->getPauseButton()->isEnabled());
    frames(90);
    gameplay::RetryLevelLayer* retry = find<gameplay::RetryLevelLayer>(layer_);
    ASSERT_NE(retry, nullptr);
    tap(centreOf(retry->getButtonMenu()->getChildren()[0].get()));
    EXPECT_EQ(find<gameplay::RetryLevelLayer>(layer_), nullptr);
    EXPECT_FALSE(layer_->getResetTriggered());
    EXPECT_TRUE(hud()->getPauseButton()->isEnabled());
}

}  // namespace
}  // namespace playtest
