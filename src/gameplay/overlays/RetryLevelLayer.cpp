/*
 * Fills the retry panel with the finished run's figures, pops it up, and carries out retry or
 * leave through the current host. Setup reads the host once the layer is running and falls back to
 * an empty name and zeros without one. It also fixes the resting position that showing the panel
 * relies on. Both exits tell the host first and then take the panel away.
 */
#include "gameplay/overlays/RetryLevelLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "gameplay/hud/PlayLayerHost.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/overlays/OverlayText.h"
#include "platform/activity/EveryplayToolbox.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/audio/GameSoundManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/widgets/ProgressBar.h"

namespace gameplay {

namespace {
constexpr float kNameWidth = 320;
constexpr float kPopTime = 0.5f, kPopPeriod = 0.6f;
constexpr uint8_t kDim = 100;

engine::Size win() {
    return engine::Director::get()->getWinSize();
}
}  // namespace

RetryLevelLayer* RetryLevelLayer::create() {
    return createPanel<RetryLevelLayer>();
}

void RetryLevelLayer::customSetup() {
    PlayLayerHost* host = currentPlayLayer();
    // Input held at the moment the panel opens is dropped, so it does not stay held behind the
    // panel.
    if (host && host->getUILayer()) host->getUILayer()->clearHeldInput();
    state::ZVGameLevel* level = host ? host->getLevel() : nullptr;
    engine::Size w = win();
    engine::Node* main = getInternalLayer();

    engine::LabelBMFont* name =
        engine::LabelBMFont::create(level ? level->getLevelName() : "", "bigFont.fnt");
    name->setPosition(w.width / 2, w.height / 2 + 80);
    name->limitLabelWidth(kNameWidth, 1, 0);
    main->addChild(name);

    setupLastProgress();

    for (int tag : {0, 1}) main->removeChildByTag(tag);
    getBackMenu()->setVisible(false);
    // This adds to the stored position, so running setup twice would raise the panel by another 5.
    shownPosition_.y += 5;

    int jumps = host ? host->getJumps() : 0;
    // The cast drops the fraction: 61.9 seconds is shown as 61.
    int seconds = host ? static_cast<int>(host->getPlayTime()) : 0;
    addStatLine("Jumps: " + std::to_string(jumps), {w.width / 2, w.height / 2 - 10});
    addStatLine("Time: " + formatPlayTime(seconds), {w.width / 2, w.height / 2 - 34});

    // Has to come before the video button and the hints, which both read the menu's position.
    addButtonMenu(false);
    if (recordsThisRun(host) && platform::EveryplayToolbox::isRecordingSupported())
        addVideoButton({w.width / 2 - 150, w.height / 2 - 45});
    // The pop-up animates scale alone, so the panel must already stand at its resting place.
    main->setPosition(shownPosition_);
    addControllerHints();
    platform::PlatformToolbox::tryShowRateDialog("Zarvix");
}

void RetryLevelLayer::setupLastProgress() {
    PlayLayerHost* host = currentPlayLayer();
    engine::Size w = win();
    int p = host ? host->getLastRunPercent() : 0;
    ui::ProgressBarStyle style;
    style.showLabel = true;
    bar_ = ui::ProgressBar::create(style);
    bar_->setPosition(w.width / 2, w.height / 2 + 25);
    // The bar is clamped to 0 to 1 while the label prints the number as it came: 42 gives 0.42 and
    // "42%".
    bar_->setProgress(static_cast<float>(std::clamp(p, 0, 100)) / 100);
    if (bar_->getLabel()) bar_->getLabel()->setString(std::to_string(p) + "%");
    getInternalLayer()->addChild(bar_, 3);
    engine::LabelBMFont* attempt = engine::LabelBMFont::create(
        "Attempt " + std::to_string(host ? host->getAttempts() : 0), "bigFont.fnt");
    attempt->setScale(0.5f);
    attempt->setPosition(w.width / 2, w.height / 2 + 25 + 23);
    getInternalLayer()->addChild(attempt, 4);
}

void RetryLevelLayer::showLayer(bool instant) {
    engine::Node* main = getInternalLayer();
    // Ends an entrance still in progress, so its closing callback cannot fire after this one has
    // started.
    main->stopAllActions();
    layerVisible();
    if (instant) {
        main->setPosition(shownPosition_);
        setOpacity(kDim);
        enterAnimFinished();
        return;
    }
    main->setScale(0.1f);
    // The main layer grows from a tenth to full size in 0.5 s, and the sequence calls
    // `enterAnimFinished` only after that. The fade runs beside it on the panel itself, from 0 to
    // 100.
    main->runAction(engine::create<engine::Sequence>(
        engine::create<engine::EaseElasticOut>(engine::create<engine::ScaleTo>(kPopTime, 1.0f), kPopPeriod),
        engine::create<engine::CallFunc>([this] { enterAnimFinished(); })));
    setOpacity(0);
    runAction(engine::create<engine::FadeTo>(kPopTime, kDim));
}

void RetryLevelLayer::onReplay() {
    if (!state::GameManager::sharedState()->getGameVariable(state::GameVariable::ShowCursor))
        platform::PlatformToolbox::hideCursor();
    // Resetting the level or leaving the parent may release the last other reference; this one
    // keeps the panel alive until the method returns.
    engine::Ref<RetryLevelLayer> keep(this);
    if (PlayLayerHost* h = currentPlayLayer()) h->resetLevel();
    removeFromParent();
}

void RetryLevelLayer::onMenu() {
    if (PlayLayerHost* h = currentPlayLayer()) h->onQuit();
    exitLayer(nullptr);
    platform::GameSoundManager::sharedManager()->playEffect("quitSound_01.ogg", 1, 0, 0.7f);
}

void RetryLevelLayer::keyBackClicked() {
    // A repeated back press is ignored, so the host is not asked to quit twice by this path.
    if (quitRequested_) return;
    quitRequested_ = true;
    onMenu();
}

}  // namespace gameplay
