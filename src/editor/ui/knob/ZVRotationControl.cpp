/*
 * Turns a drag around a circle into whole-degree steps for a delegate. touchBegan claims one touch
 * by its id, touchMoved sets the knob on the circle in the finger's direction and reports the
 * change, and finishTouch lets go. setAngle moves the knob without telling the delegate, which is
 * what lets a resting knob step away from covered spots. The stored angle runs against the
 * mathematical one, so it is negated on the way to and from a knob position.
 */
#include "editor/ui/knob/ZVRotationControl.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/Touch.h"
#include "engine/nodes/Menu.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/Sprites.h"

namespace editor {
namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
constexpr const char* kKnobFrame = "ZV_rotationControlBtn01_001.png";
constexpr const char* kHeldFrame = "ZV_rotationControlBtn02_001.png";
constexpr int kCircleSegments = 80;
constexpr int kRestPoints = 8;  // where a covered resting knob may go instead
constexpr engine::Color4B kCircleColor{255, 255, 255, 50};

// The two converted corners are sorted, so a mirrored node still gets a box with positive sides.
engine::Rect windowBox(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    return {x0, y0, std::max(a.getMaxX(), b.getMaxX()) - x0, std::max(a.getMaxY(), b.getMaxY()) - y0};
}

// What a slider draws: its groove, bar and thumb pictures.
std::optional<engine::Rect> picturesBox(const engine::Node* node) {
    // A hidden node ends the walk here, and its children are left out with it.
    if (!node->isVisible()) return std::nullopt;
    std::optional<engine::Rect> box;
    if (dynamic_cast<const engine::Sprite*>(node)) box = windowBox(node);
    // Child boxes are merged into the node's own; a branch without a visible sprite gives nullopt
    // and doesn't widen the result.
    for (const auto& child : node->getChildren())
        if (std::optional<engine::Rect> inner = picturesBox(child.get()))
            box = box ? unite(*box, *inner) : *inner;
    return box;
}

// The window boxes of the buttons and sliders shown below `node`.
void collectControls(const engine::Node* node, std::vector<engine::Rect>& out) {
    if (!node->isVisible()) return;
    if (dynamic_cast<const engine::MenuItem*>(node)) {
        out.push_back(windowBox(node));
        // A button counts as one box, so what lies inside it isn't visited.
        return;
    }
    if (dynamic_cast<const ui::Slider*>(node)) {
        if (std::optional<engine::Rect> box = picturesBox(node)) out.push_back(*box);
        return;
    }
    for (const auto& child : node->getChildren()) collectControls(child.get(), out);
}
}  // namespace

void ZVRotationControl::showFrame(const char* frame) {
    if (auto* f = engine::SpriteFrameCache::get()->spriteFrameByName(frame)) knob_->setSpriteFrame(f);
}

ZVRotationControl* ZVRotationControl::create() {
    return engine::create<ZVRotationControl>();
}

bool ZVRotationControl::init() {
    if (!Node::init()) return false;
    knob_ = ui::spriteNamed(kKnobFrame);
    addChild(knob_);
    setAngle(0);
    return true;
}

// An angle of 90 puts the knob at (0, -60).
void ZVRotationControl::setAngle(float a) {
    startAngle_ = currentAngle_ = a;
    knobPos_ = {std::cos(-a * kDegToRad) * kRadius, std::sin(-a * kDegToRad) * kRadius};
    placeKnob();
}

engine::Rect ZVRotationControl::handleBox(engine::Vec2 at) const {
    // Opposite corners of a square with side 48, which encloses the round area of radius 24 that
    // touchBegan tests.
    const engine::Vec2 a = convertToWorldSpace(at - engine::Vec2(kGrabDistance, kGrabDistance));
    const engine::Vec2 b = convertToWorldSpace(at + engine::Vec2(kGrabDistance, kGrabDistance));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void ZVRotationControl::restClearOf(const std::vector<engine::Rect>& covered) {
    if (isHeld()) return;
    auto clear = [&](engine::Vec2 at) {
        const engine::Rect handle = handleBox(at);
        for (const engine::Rect& box : covered)
            if (handle.intersectsRect(box)) return false;
        return true;
    };
    // Step 0 is the present angle, so a knob that is already clear stays put. From 170 the next
    // try is 215, taken as -145. If all eight points are covered, the knob keeps its angle.
    for (int step = 0; step < kRestPoints; ++step) {
        // Within half a turn either way, as a drag measures it.
        const float a = std::remainder(currentAngle_ + step * (360.0f / kRestPoints), 360.0f);
        const engine::Vec2 at{std::cos(-a * kDegToRad) * kRadius, std::sin(-a * kDegToRad) * kRadius};
        if (!clear(at)) continue;
        if (step > 0) setAngle(a);
        return;
    }
}

void ZVRotationControl::restClearOfControls(const engine::Node* interface) {
    std::vector<engine::Rect> covered;
    // Without an interface the list stays empty, and the knob rests where it is.
    if (interface) collectControls(interface, covered);
    restClearOf(covered);
}

void ZVRotationControl::draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) {
    engine::Primitives circle(ctx, nodeToWorld);
    circle.setColor(kCircleColor);
    circle.setLineWidth(1);
    circle.drawCircle({0, 0}, kRadius, kCircleSegments);
}

void ZVRotationControl::placeKnob() {
    if (knob_) knob_->setPosition(knobPos_);
}

bool ZVRotationControl::touchBegan(engine::Touch* touch) {
    // A second finger can't take over a knob that is already held.
    if (touchID_ != -1) return false;
    engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    if ((p - knobPos_).length() >= kGrabDistance) return false;
    startAngle_ = currentAngle_;
    // Keeping the distance from finger to knob centre stops the knob from jumping under the finger
    // on the first move.
    grabOffset_ = p - knobPos_;
    touchID_ = touch->getID();
    // The id is already set here, so isHeld() is true inside the callback.
    if (delegate_) delegate_->angleChangeBegin();
    showFrame(kHeldFrame);
    return true;
}

void ZVRotationControl::touchMoved(engine::Touch* touch) {
    if (touch->getID() != touchID_) return;
    updateSliderPosition(convertToNodeSpace(touch->getLocation()));
}

void ZVRotationControl::updateSliderPosition(engine::Vec2 p) {
    // Just the direction from the centre counts; how far out the finger is doesn't matter.
    float a = std::atan2(p.y - grabOffset_.y, p.x - grabOffset_.x);
    knobPos_ = {std::cos(a) * kRadius, std::sin(a) * kRadius};
    placeKnob();
    // The knob follows the finger smoothly while the angle keeps to whole degrees: a direction of
    // 45.4 gives -45, and moves that round to the same degree report nothing.
    float d = std::round(-a * kRadToDeg);
    if (d != currentAngle_) {
        // The angle jumps where the half turns meet on the left: going from 179 to -179 reports
        // -358, which as a turn equals 2.
        float delta = d - currentAngle_;
        currentAngle_ = d;
        if (delegate_) delegate_->angleChanged(delta);
    }
}

void ZVRotationControl::touchEnded(engine::Touch* touch) {
    if (touch->getID() == touchID_) finishTouch();
}

void ZVRotationControl::finishTouch() {
    if (touchID_ == -1) return;
    // Clearing the id before the callback makes isHeld() false inside it and turns a repeated call
    // into a no-op.
    touchID_ = -1;
    showFrame(kKnobFrame);
    if (delegate_) delegate_->angleChangeEnded();
}

}  // namespace editor
