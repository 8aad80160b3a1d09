/*
 * Shows the pause, retry and end panels over the play layer and keeps the HUD menu in step with
 * it. The panel hooks work on the layer they are given, while the HUD hook looks up the current
 * host and does nothing if it or its HUD is absent.
 */
#include "gameplay/overlays/PlayLayerOverlays.h"

#include "gameplay/hud/PlayLayerHost.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/overlays/EndLevelLayer.h"
#include "gameplay/overlays/PauseLayer.h"
#include "gameplay/overlays/RetryLevelLayer.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace gameplay {

void PlayLayerOverlays::setHudMenuEnabled(bool enabled) {
    PlayLayerHost* l = currentPlayLayer();
    if (!l) return;
    UILayer* hud = l->getUILayer();
    if (!hud) return;
    if (enabled)
        hud->enableMenu();
    else
        hud->disableMenu();
    hud->toggleCheckpointsMenu(l->isPracticeMode());
}

// With auto-retry on or in practice mode no panel is made, and false tells the caller so; a failed
// creation gives the same answer.
bool PlayLayerOverlays::showRetryLayer(PlayLayer& layer) {
    if (state::GameManager::sharedState()->getGameVariable(state::GameVariable::AutoRetry) ||
        layer.getPracticeMode())
        return false;
    RetryLevelLayer* retry = RetryLevelLayer::create();
    if (!retry) return false;
    layer.addChild(retry, kPanelZ);
    retry->showLayer(false);
    return true;
}

void PlayLayerOverlays::showEndLayer(PlayLayer& layer) {
    EndLevelLayer* end = EndLevelLayer::create();
    if (!end) return;
    layer.addChild(end, kPanelZ);
    end->showLayer(false);
}

void PlayLayerOverlays::showPauseLayer(PlayLayer& layer, bool) {
    engine::Node* parent = layer.getParent() ? layer.getParent() : &layer;
    parent->addChild(PauseLayer::create(false), kPauseZ);
}

void installPlayOverlays() {
    PlayOverlays::install(std::make_unique<PlayLayerOverlays>());
}

}  // namespace gameplay
