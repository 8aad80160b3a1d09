// The real play layer with its HUD and overlays connected: a touch presses
// its player, the pause button pauses it under the pause panel and resume
// continues, a death without auto-retry shows the retry panel, the end and
// retry panels time the play alone, and the edit button stops the recording
// and the play.

#include <algorithm>

#include "engine/render/LabelBMFont.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/layer/PlayFixture.h"
#include "gameplay/overlays/EndLevelLayer.h"
#include "gameplay/overlays/OverlayText.h"
#include "gameplay/overlays/PauseLayer.h"
#include "gameplay/overlays/PlayLayerOverlays.h"
#include "gameplay/overlays/RetryLevelLayer.h"
#include "gameplay/support/PlayFixture.h"
#include "platform/activity/RecordingActivity.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace playtest {
namespace {

class PlayLayerOverlaysTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The blocks and spikes of the timed levels draw their glow.
        engine::SpriteFrameCache::get()->addSpriteFramesWithFile("ZV_GameSheetGlow.plist");
        gameplay::MusicControl::install(std::make_unique<RecordingMusic>(music_));
        gameplay::installPlayOverlays();
        open(level({}));
        layer_->startGame();
    }
    // A level of the player's own in the scene, before its start delay has run.
    void open(const std::string& text) {
        if (layer_) {
            layer_->cleanup();
            layer_->removeFromParent();
        }
        level_ = state::ZVGameLevel::create();
        level_->setLevelType(state::ZVLevelType::Own);
        level_->setLevelName("Overlays");
        level_->setLevelString(platform::compressString(text, false, 0));
        layer_ = gameplay::PlayLayer::create(level_.get());
        scene()->addChild(layer_);
        frames(1);
    }
    void TearDown() override {
        gameplay::PlayOverlays::install(nullptr);
        gameplay::MusicControl::install(nullptr);
        PlayFixture::TearDown();
    }
    gameplay::UILayer* hud() { return layer_->getUILayer(); }
    template <class T>
    T* find(engine::Node* parent) {
        for (const auto& child : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(child.get())) return t;
        return nullptr;
    }

    // Plays frames until a panel of type T is on the layer, counting the
    // frames in which the player was drawn running on before the end.
    template <class T>
    T* playUntilPanel(int& runningFrames) {
        for (int i = 0; i < 60 * 30; ++i) {
            const float x = layer_->getPlayer()->getPositionX();
            const bool ended = layer_->getEndTriggered();
            frames(1);
            if (!ended && layer_->getPlayer()->getPositionX() > x) ++runningFrames;
            if (T* panel = find<T>(layer_)) return panel;
        }
        return nullptr;
    }
    static std::string timeLine(engine::Node* panel) {
        for (const auto& child : panel->getChildren())
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(child.get()))
                if (label->getString().starts_with("Time: ")) return label->getString();
        return "no time line";
    }
    // The line for whole seconds of running, checked to lie well inside a
    // second so that a frame either way cannot change it.
    static std::string expectedTime(int runningFrames) {
        EXPECT_GT(runningFrames % 60, 10);
        EXPECT_LT(runningFrames % 60, 50);
        return "Time: " + gameplay::formatPlayTime(runningFrames / 60);
    }

    MusicLog music_;
    engine::Ref<state::ZVGameLevel> level_;
    gameplay::PlayLayer* layer_ = nullptr;
};

TEST_F(PlayLayerOverlaysTest, TouchesPressThePlayerAndThePauseButtonPausesUnderThePanel) {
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

TEST_F(PlayLayerOverlaysTest, ADeathWithoutAutoRetryShowsTheRetryPanel) {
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

// The pause panel's edit button on one of the player's own levels leaves
// the real layer the way it leaves a stand-in: the gameplay recording stops,
// and the layer's play stops.
TEST_F(PlayLayerOverlaysTest, ThePausePanelsEditButtonStopsTheRecordingAndThePlay) {
    auto* activity = static_cast<platform::RecordingActivity*>(
        platform::Activity::setCurrent(std::make_unique<platform::RecordingActivity>()));
    game()->setRecordGameplay(true);
    open(level({"1,1,2,600,3,15"}));
    layer_->startGame();
    frames(30);
    tap(centreOf(hud()->getPauseButton()));
    gameplay::PauseLayer* pause = find<gameplay::PauseLayer>(scene());
    ASSERT_NE(pause, nullptr);
    activity->calls.clear();
    tap(centreOf(pause->getActionMenu()->getChildren()[0].get()));  // edit
    frames(2);
    const auto stops = std::count(activity->calls.begin(), activity->calls.end(), "stopRecording");
    EXPECT_EQ(stops, 1) << "the recording stops on leaving for the editor";
    EXPECT_EQ(layer_->numberOfRunningActions(), 0u) << "the layer's play stops";
    game()->setRecordGameplay(false);
    platform::Activity::setCurrent(nullptr);
}

// Not the second before the start, a pause, the wait before the panel or
// the time it stays up: the end panel counts the running from the start to
// the end, the retry panel every attempt's running to its death.
TEST_F(PlayLayerOverlaysTest, TheEndAndRetryPanelsTimeOnlyThePlay) {
    open(level({"1,1,2,2000,3,300"}));  // far and high: the level ends at x 2340
    int running = 0;
    for (int i = 0; i < 60 * 4 && layer_->getPlayer()->getPositionX() < 1000; ++i) {
        const float x = layer_->getPlayer()->getPositionX();
        frames(1);
        if (layer_->getPlayer()->getPositionX() > x) ++running;
    }
    tap(centreOf(hud()->getPauseButton()));
    ASSERT_TRUE(layer_->isPaused());
    frames(60 * 2);
    tap(centreOf(find<gameplay::PauseLayer>(scene())->getActionMenu()->getChildren()[1].get()));
    ASSERT_FALSE(layer_->isPaused());
    gameplay::EndLevelLayer* end = playUntilPanel<gameplay::EndLevelLayer>(running);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(timeLine(end->getInternalLayer()), expectedTime(running));

    game()->setGameVariable(state::GameVariable::AutoRetry, false);
    open(level({"1,8,2,1055,3,15"}));  // a spike
    running = 0;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        gameplay::RetryLevelLayer* retry = playUntilPanel<gameplay::RetryLevelLayer>(running);
        ASSERT_NE(retry, nullptr);
        EXPECT_EQ(timeLine(retry->getInternalLayer()), expectedTime(running));
        frames(60 * 2);  // read before retrying
        tap(centreOf(retry->getButtonMenu()->getChildren()[0].get()));
    }
}

}  // namespace
}  // namespace playtest
