#include "editor/ui/knob/ZVRotationControl.h"

#include <cmath>

#include "engine/input/Touch.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/widgets/Sprites.h"

namespace editor {
namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
constexpr const char* kKnobFrame = "ZV_rotationControlBtn01_001.png";
constexpr const char* kHeldFrame = "ZV_rotationControlBtn02_001.png";
constexpr int kCircleSegments = 80;
constexpr engine::Color4B kCircleColor{255, 255, 255, 50};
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

void ZVRotationControl::setAngle(float a) {
    startAngle_ = currentAngle_ = a;
    knobPos_ = {std::cos(-a * kDegToRad) * kRadius, std::sin(-a * kDegToRad) * kRadius};
    placeKnob();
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
    if (touchID_ != -1) return false;
    engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    if ((p - knobPos_).length() >= kGrabDistance) return false;
    startAngle_ = currentAngle_;
    grabOffset_ = p - knobPos_;
    touchID_ = touch->getID();
    if (delegate_) delegate_->angleChangeBegin();
    showFrame(kHeldFrame);
    return true;
}

void ZVRotationControl::touchMoved(engine::Touch* touch) {
    if (touch->getID() != touchID_) return;
    updateSliderPosition(convertToNodeSpace(touch->getLocation()));
}

void ZVRotationControl::updateSliderPosition(engine::Vec2 p) {
    float a = std::atan2(p.y - grabOffset_.y, p.x - grabOffset_.x);
    knobPos_ = {std::cos(a) * kRadius, std::sin(a) * kRadius};
    placeKnob();
    float d = std::round(-a * kRadToDeg);
    if (d != currentAngle_) {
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
    touchID_ = -1;
    showFrame(kKnobFrame);
    if (delegate_) delegate_->angleChangeEnded();
}

}  // namespace editor
