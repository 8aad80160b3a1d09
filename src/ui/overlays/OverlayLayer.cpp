/*
 * Raises the touch priority when an overlay is set up and gives it back when the overlay is
 * destroyed. In between, enterLayer and exitLayer call the hooks in a fixed order and leave the
 * motion to showLayer and hideLayer. A hideLayer override has to end in layerHidden, which is
 * where the layer is made invisible and, if wanted, removed.
 */
#include "ui/overlays/OverlayLayer.h"

#include "engine/core/Director.h"
#include "ui/popups/ModalRule.h"

namespace ui {

OverlayLayer::~OverlayLayer() {
    if (forcePrioRaised_) engine::Director::get()->getTouchDispatcher().decrementForcePrio(kModalPrioSteps);
}

bool OverlayLayer::initOverlay(engine::Color4B color, bool keyboard) {
    // Set before anything can fail: the destructor then undoes the raise even when the colour
    // layer below cannot be made.
    forcePrioRaised_ = true;
    engine::Director::get()->getTouchDispatcher().incrementForcePrio(kModalPrioSteps);
    if (!LayerColor::init(color)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    setKeyboardEnabled(keyboard);
    return true;
}

void OverlayLayer::registerWithTouchDispatcher() {
    engine::Director::get()->getTouchDispatcher().addTargetedDelegate(this, kOverlayTouchPrio, true);
}

void OverlayLayer::enterLayer() {
    exiting_ = false;
    enableUI();
    showLayer(false);
}

void OverlayLayer::exitLayer(engine::Object*) {
    // Once on its way out, neither the back key nor a button starts another exit.
    if (exiting_) return;
    exiting_ = true;
    setKeypadEnabled(false);
    engine::Director::get()->getTouchDispatcher().setForcePrio(false);
    willExit();
    disableUI();
    hideLayer(false);
}

void OverlayLayer::layerHidden() {
    setVisible(false);
    // Removal comes last because it may drop the last reference to the layer.
    if (removeOnExit_) removeFromParentAndCleanup(true);
}

void OverlayLayer::draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) {
    if (getOpacity() != 0) LayerColor::draw(ctx, nodeToWorld);
}

}  // namespace ui
