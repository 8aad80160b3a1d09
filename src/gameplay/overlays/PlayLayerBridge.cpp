/*
 * Forwards calls from the HUD and the panels to the running play layer, and puts the pause, retry
 * and end panels on screen. Callers get a host from `currentPlayLayer()`, which binds one shared
 * bridge to the layer the game manager reports. With no layer bound, forwarded commands do nothing
 * and queries answer false, 0 or null. The overlay hooks work the other way: they add panels to
 * the layer or to its parent.
 */
#include "gameplay/overlays/PlayLayerBridge.h"

#include "engine/core/Director.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/overlays/EndLevelLayer.h"
#include "gameplay/overlays/PauseLayer.h"
#include "gameplay/overlays/RetryLevelLayer.h"
#include "platform/audio/FMODAudioEngine.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace gameplay {

namespace {
// Null when the game manager holds no play layer or a node of another type, so callers test the
// result before use.
PlayLayer* runningLayer() {
    return dynamic_cast<PlayLayer*>(state::GameManager::sharedState()->getPlayLayer());
}
}  // namespace

// A node that is itself a `PlayLayerHost` is returned as it stands; a plain `PlayLayer` is wrapped
// in the static bridge. That bridge is shared and bound again on each such call, so a pointer kept
// from an earlier call follows the newest binding. Ask again rather than store it, and expect null
// when nothing is running.
PlayLayerHost* currentPlayLayer() {
    engine::Node* node = state::GameManager::sharedState()->getPlayLayer();
    if (auto* host = dynamic_cast<PlayLayerHost*>(node)) return host;
    auto* layer = dynamic_cast<PlayLayer*>(node);
    if (!layer) return nullptr;
    static PlayLayerBridge bridge;
    bridge.bind(layer);
    return &bridge;
}

UILayer* PlayLayerBridge::hudOf(PlayLayer& layer) {
    return layer.getUILayer();
}

void PlayLayerBridge::pushButton(int button, bool player1) {
    if (PlayLayer* l = layer()) l->pushButton(button, player1);
}
void PlayLayerBridge::releaseButton(int button, bool player1) {
    if (PlayLayer* l = layer()) l->releaseButton(button, player1);
}
bool PlayLayerBridge::isDualMode() const {
    return layer() && layer()->getDualMode();
}
UILayer* PlayLayerBridge::getUILayer() const {
    return layer() ? hudOf(*layer()) : nullptr;
}
void PlayLayerBridge::pauseGame(bool fromBackground) {
    if (PlayLayer* l = layer()) l->pauseGame(fromBackground);
}
void PlayLayerBridge::toggleProgressbar() {
    if (layer_) layer_->toggleProgressbar();
}

void PlayLayerBridge::resume() {
    if (PlayLayer* l = layer()) l->resume();
}
void PlayLayerBridge::resumeAndRestart() {
    if (PlayLayer* l = layer()) l->resumeAndRestart();
}
void PlayLayerBridge::removePendingCheckpoint() {
    if (PlayLayer* l = layer()) l->removePendingCheckpoint();
}
void PlayLayerBridge::removeAllObjects() {
    if (PlayLayer* l = layer()) l->removeAllObjects();
}
bool PlayLayerBridge::hasItem(int coin) const {
    return layer() && layer()->hasItem(coin);
}
bool PlayLayerBridge::getDidAwardStars() const {
    return layer() && layer()->getDidAwardStars();
}
bool PlayLayerBridge::isPracticeMode() const {
    return layer() && layer()->getPracticeMode();
}
bool PlayLayerBridge::isTestMode() const {
    return layer() && layer()->getTestMode();
}
void PlayLayerBridge::togglePracticeMode(bool on) {
    if (PlayLayer* l = layer()) l->togglePracticeMode(on);
}
void PlayLayerBridge::markCheckpoint() {
    if (PlayLayer* l = layer()) l->markCheckpoint();
}
void PlayLayerBridge::removeLastCheckpoint() {
    if (PlayLayer* l = layer()) l->removeLastCheckpoint();
}

void PlayLayerBridge::onQuit() {
    if (PlayLayer* l = layer()) l->onQuit();
}

void PlayLayerBridge::resetLevel() {
    if (PlayLayer* l = layer()) l->resetLevel();
}
void PlayLayerBridge::fullReset() {
    if (PlayLayer* l = layer()) l->fullReset();
}
// Actions, scheduled selectors and the update callback are stopped by separate calls, so leaving
// one out would let that kind of work run on.
void PlayLayerBridge::stopAllPlay() {
    if (PlayLayer* l = layer()) {
        l->stopAllActions();
        l->unscheduleAllSelectors();
        l->unscheduleUpdate();
    }
}
state::ZVGameLevel* PlayLayerBridge::getLevel() const {
    return layer() ? layer()->getLevel() : nullptr;
}
// 0 also stands for a missing layer, so callers cannot tell it from a true count of 0.
int PlayLayerBridge::getAttempts() const {
    return layer() ? layer()->getAttempts() : 0;
}
int PlayLayerBridge::getJumps() const {
    return layer() ? layer()->getJumps() : 0;
}
double PlayLayerBridge::getPlayTime() const {
    return layer() ? layer()->getPlayTime() : 0;
}
int PlayLayerBridge::getLastRunPercent() const {
    return layer() ? layer()->getLastRunPercent() : 0;
}

void PlayLayerOverlays::setHudMenuEnabled(bool enabled) {
    PlayLayer* l = runningLayer();
    if (!l) return;
    UILayer* hud = PlayLayerBridge::hudOf(*l);
    if (!hud) return;
    if (enabled)
        hud->enableMenu();
    else
        hud->disableMenu();
    // Runs after either branch, so the checkpoint buttons follow practice mode even while the menu
    // is being disabled.
    hud->toggleCheckpointsMenu(l->getPracticeMode());
}

// True means a panel is now showing. False covers auto-retry, practice mode and a panel that
// failed to initialise, so the caller must go on without one.
bool PlayLayerOverlays::showRetryLayer(PlayLayer& layer) {
    if (state::GameManager::sharedState()->getGameVariable(state::GameVariable::AutoRetry) ||
        layer.getPracticeMode())
        return false;
    RetryLevelLayer* retry = RetryLevelLayer::create();
    if (!retry) return false;
    layer.addChild(retry, PlayLayerBridge::kPanelZ);
    retry->showLayer(false);
    return true;
}

void PlayLayerOverlays::showEndLayer(PlayLayer& layer) {
    EndLevelLayer* end = EndLevelLayer::create();
    if (!end) return;
    layer.addChild(end, PlayLayerBridge::kPanelZ);
    end->showLayer(false);
}

void PlayLayerOverlays::showPauseLayer(PlayLayer& layer, bool) {
    // The pause panel becomes a sibling of the play layer when there is a parent, and its child
    // otherwise.
    engine::Node* parent = layer.getParent() ? layer.getParent() : &layer;
    parent->addChild(PauseLayer::create(false), PlayLayerBridge::kPauseZ);
}

// Ownership of the hooks passes to `PlayOverlays` through the unique pointer.
void installPlayOverlays() {
    PlayOverlays::install(std::make_unique<PlayLayerOverlays>());
}

}  // namespace gameplay
