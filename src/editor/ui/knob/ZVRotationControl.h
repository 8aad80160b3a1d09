#pragma once
// A knob on a circle of radius 60 around the selection's centre. It reports
// whole-degree changes as differences; the editor interface offers it each
// touch first and forwards the touch's moves and end.

#include <vector>

#include "engine/base/Object.h"
#include "engine/nodes/Node.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace editor {

class ZVRotationControlDelegate {
  public:
    virtual ~ZVRotationControlDelegate() = default;
    virtual void angleChanged(float delta) {}
    virtual void angleChangeBegin() {}
    virtual void angleChangeEnded() {}
};

class ZVRotationControl : public engine::Node {
  public:
    static constexpr float kRadius = 60, kGrabDistance = 24;
    static ZVRotationControl* create();
    bool init() override;

    void setAngle(float degrees);
    float getAngle() const { return currentAngle_; }
    // A resting knob whose handle would lie under one of `covered` (window
    // boxes of the interface's controls) turns to the first of eight points
    // on its circle, from its angle on, that is clear. Only changes of angle
    // are reported, so nothing selected turns with it.
    void restClearOf(const std::vector<engine::Rect>& covered);
    // The same for the buttons and sliders shown below `interface`.
    void restClearOfControls(const engine::Node* interface);
    // The window box a touch takes the handle in.
    engine::Rect handleBox(engine::Vec2 knobPosition) const;
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void finishTouch();
    void updateSliderPosition(engine::Vec2 p);
    // The faint circle the knob runs on.
    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override;
    engine::Vec2 knobPosition() const { return knobPos_; }
    bool isHeld() const { return touchID_ != -1; }
    void setDelegate(ZVRotationControlDelegate* d) { delegate_ = d; }

  private:
    void placeKnob();
    void showFrame(const char* frame);
    engine::Vec2 grabOffset_;
    engine::Vec2 knobPos_{kRadius, 0};
    engine::Sprite* knob_ = nullptr;  // child
    float startAngle_ = 0, currentAngle_ = 0;
    int touchID_ = -1;
    ZVRotationControlDelegate* delegate_ = nullptr;  // the editor interface, which owns this
};

}  // namespace editor
