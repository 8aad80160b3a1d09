/*
 * Adds the given layers as children and drags them as one, each touch move adding the finger's
 * vertical step and clamping the result.
 */
#include "ui/scroll/ScrollLayer.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"

namespace ui {

ScrollLayer* ScrollLayer::nodeWithLayers(const std::vector<engine::Layer*>& layers, int widthOffset) {
    return engine::create<ScrollLayer>(layers, widthOffset);
}

bool ScrollLayer::initWithLayers(const std::vector<engine::Layer*>& layers, int widthOffset) {
    if (!engine::Layer::init()) return false;
    engine::Size win = engine::Director::get()->getWinSize();
    pageWidth_ = static_cast<int>(win.width) - widthOffset;
    pageHeight_ = static_cast<int>(win.height);
    for (engine::Layer* layer : layers)
        if (layer) addChild(layer);
    layerCount_ = layers.size();
    setTouchEnabled(true);
    return true;
}

void ScrollLayer::setMaximumScrollHeight(float height) {
    limit_ = height - engine::Director::get()->getWinSize().height;
}

void ScrollLayer::registerWithTouchDispatcher() {
    engine::Director::get()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void ScrollLayer::touchMoved(engine::Touch* touch) {
    float y = getPositionY() + touch->getLocation().y - touch->getPreviousLocation().y;
    // The upper limit is applied first, so content shorter than the window, whose limit is
    // negative, still rests at 0. Content of 500 in a window of 320 gives a limit of 180.
    if (y > limit_) y = limit_;
    if (y < 0) y = 0;
    setPositionY(y);
}

}  // namespace ui
