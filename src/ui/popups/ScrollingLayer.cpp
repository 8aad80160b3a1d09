/*
 * Shows a layer of content through a fixed window, clipping it and letting one finger drag it
 * vertically. getViewRect is the shared basis: visit clips to it, draw outlines it and touchBegan
 * tests against it, so all three follow the scale parent together. A drag runs from touchBegan,
 * which claims the touch, through touchMoved to touchEnded, which frees the view for the next.
 */
#include "ui/popups/ScrollingLayer.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/render/Primitives.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr engine::Color4B kShade{0, 0, 0, 50};
constexpr engine::Color4B kOutline{0, 20, 40, 255};
constexpr float kOutlineWidth = 6;
constexpr float kOutlineInset = 1;
}  // namespace

ScrollingLayer* ScrollingLayer::create(engine::Size viewSize, Vec2 centre, float maxScroll) {
    return engine::create<ScrollingLayer>(viewSize, centre, maxScroll);
}

bool ScrollingLayer::init(engine::Size viewSize, Vec2 centre, float maxScroll) {
    if (!LayerColor::init({0, 0, 0, 0})) return false;
    maxScroll_ = maxScroll;
    centre_ = centre;
    addChild(engine::LayerColor::create(kShade), -2);
    internalLayer_ = engine::Layer::create();
    addChild(internalLayer_, -1);
    viewSize_ = viewSize;
    return true;
}

void ScrollingLayer::setStartOffset(Vec2 offset) {
    startOffset_ = offset;
    internalLayer_->setPosition(offset);
}

engine::Rect ScrollingLayer::getViewRect() const {
    Vec2 p = convertToWorldSpace({0, 0});
    float sx = 1, sy = 1;
    if (engine::Node* parent = scaleParent_.get()) {
        sx = parent->getScaleX();
        sy = parent->getScaleY();
    }
    // With the layer's origin at world (0, 0), a parent scale of 0.5, centre (200, 160) and size
    // 300 by 120, x is 100 - 75 = 25 and y is 80 - 30 = 50, and the size becomes 150 by 60.
    return engine::Rect(p.x + sx * centre_.x - sx * viewSize_.width / 2,
                        p.y + sy * centre_.y - sy * viewSize_.height / 2, sx * viewSize_.width,
                        sy * viewSize_.height);
}

bool ScrollingLayer::touchBegan(engine::Touch* touch) {
    if (!isVisible() || touchId_ != -1) return false;
    Vec2 location = touch->getLocation();
    if (!getViewRect().containsPoint(location)) return false;
    touchId_ = touch->getID();
    touchStart_ = lastTouch_ = location;
    return true;
}

// The touch id is not compared here, so the caller must pass only the touch that touchBegan
// accepted.
void ScrollingLayer::touchMoved(engine::Touch* touch) {
    Vec2 location = touch->getLocation();
    if (location == lastTouch_) return;
    Vec2 p = internalLayer_->getPosition() + Vec2(0, location.y - lastTouch_.y);
    // maxScroll_ must not be negative, as std::clamp needs its bounds in order. With a start of 0
    // and a maximum of 80, a drag of 25 from 70 stops at 80.
    p.y = std::clamp(p.y, startOffset_.y, startOffset_.y + maxScroll_);
    internalLayer_->setPosition(p);
    // Updated even when the clamp held the content back, so a finger that turns round moves it at
    // once.
    lastTouch_ = location;
}

void ScrollingLayer::touchEnded(engine::Touch* touch) {
    if (touch->getID() == touchId_) touchId_ = -1;
}

void ScrollingLayer::touchCancelled(engine::Touch* touch) {
    touchEnded(touch);
}

void ScrollingLayer::draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) {
    LayerColor::draw(ctx, nodeToWorld);
    // The outline is drawn in world space around the view rectangle.
    engine::Rect r = getViewRect();
    // The rectangle is already in world space, so the identity transform is used instead of
    // nodeToWorld.
    engine::Primitives prims(ctx, engine::AffineTransform());
    prims.setColor(kOutline);
    prims.setLineWidth(kOutlineWidth);
    Vec2 corners[] = {{r.getMinX() + kOutlineInset, r.getMinY() + kOutlineInset},
                      {r.getMaxX() - kOutlineInset, r.getMinY() + kOutlineInset},
                      {r.getMaxX() - kOutlineInset, r.getMaxY() - kOutlineInset},
                      {r.getMinX() + kOutlineInset, r.getMaxY() - kOutlineInset}};
    prims.drawPoly(corners, 4, true);
}

void ScrollingLayer::visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    ctx.pushScissor(getViewRect());
    LayerColor::visit(ctx, parentToWorld);
    ctx.popScissor();
}

}  // namespace ui
