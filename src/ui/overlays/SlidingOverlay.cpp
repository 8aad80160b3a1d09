/*
 * Slides internalLayer_ between the shown and the hidden position while the layer's own opacity
 * fades alongside. Subclasses must create internalLayer_ and set both positions before the first
 * show or hide. Instant or animated, a completed show ends in enterAnimFinished and a completed
 * hide in layerHidden.
 */
#include "ui/overlays/SlidingOverlay.h"

#include "engine/actions/Actions.h"

namespace ui {

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kEaseRate = 2.0f;
}  // namespace

void SlidingOverlay::showLayer(bool instant) {
    using engine::create;
    // Stopping a slide also drops the callback at its end, so a show that interrupts a hide is not
    // followed by that hide's layerHidden.
    internalLayer_->stopAllActions();
    layerVisible();
    if (instant) {
        internalLayer_->setPosition(shownPosition_);
        setOpacity(kOverlayDimOpacity);
        enterAnimFinished();
        return;
    }
    internalLayer_->runAction(create<engine::Sequence>(
        create<engine::EaseInOut>(create<engine::MoveTo>(kSlideSeconds, shownPosition_), kEaseRate),
        create<engine::CallFunc>([this] { enterAnimFinished(); })));
    setOpacity(0);
    runAction(create<engine::FadeTo>(kSlideSeconds, kOverlayDimOpacity));
}

void SlidingOverlay::hideLayer(bool instant) {
    using engine::create;
    willHide();
    internalLayer_->stopAllActions();
    if (instant) {
        internalLayer_->setPosition(hiddenPosition_);
        setOpacity(0);
        // Nothing may touch the layer after this call, since layerHidden can remove it.
        layerHidden();
        return;
    }
    internalLayer_->runAction(create<engine::Sequence>(
        create<engine::EaseInOut>(create<engine::MoveTo>(kSlideSeconds, hiddenPosition_), kEaseRate),
        create<engine::CallFunc>([this] { layerHidden(); })));
    runAction(create<engine::FadeTo>(kSlideSeconds, 0));
}

}  // namespace ui
