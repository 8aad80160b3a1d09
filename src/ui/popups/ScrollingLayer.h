#pragma once
// A clipped view whose content is dragged up and down between its start
// offset and the maximum scroll; the scrolling alert's message sits in it.

#include "engine/render/LayerColor.h"

namespace ui {

class ScrollingLayer : public engine::LayerColor {
  public:
    static ScrollingLayer* create(engine::Size viewSize, engine::Vec2 centre, float maxScroll);
    using engine::LayerColor::init;
    bool init(engine::Size viewSize, engine::Vec2 centre, float maxScroll);

    void setStartOffset(engine::Vec2 offset);
    // The view rectangle in world space, following the scale parent's scale.
    engine::Rect getViewRect() const;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    void visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) override;
    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override;

    engine::Layer* getInternalLayer() const { return internalLayer_; }
    engine::Node* getScaleParent() const { return scaleParent_.get(); }
    void setScaleParent(engine::Node* node) { scaleParent_ = node; }

  private:
    engine::Vec2 centre_;
    engine::Size viewSize_;
    engine::Vec2 touchStart_, lastTouch_;
    engine::Vec2 startOffset_;
    float maxScroll_ = 0;
    int touchId_ = -1;
    engine::Layer* internalLayer_ = nullptr;  // child
    engine::Weak<engine::Node> scaleParent_;
};

}  // namespace ui
