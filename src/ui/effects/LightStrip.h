#pragma once
// One beam of a light burst: a trapezoid that grows from its base along the
// node's rotation, widening as it goes.

#include "engine/actions/ActionTween.h"
#include "engine/nodes/Node.h"

namespace ui {

class LightStrip : public engine::Node, public engine::ActionTweenDelegate {
  public:
    static LightStrip* create(float startWidth, float endWidth, float endHeight, float duration, float delay);
    using engine::Node::init;
    bool init(float startWidth, float endWidth, float endHeight, float duration, float delay);

    void updateTweenAction(float value, const std::string& key) override;
    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override;

    float getStripOpacity() const { return opacity_; }
    void setStripOpacity(float o) { opacity_ = o; }
    float getWidth() const { return width_; }
    void setWidth(float w) { width_ = w; }
    float getHeight() const { return height_; }
    void setHeight(float h) { height_ = h; }

  private:
    float startWidth_ = 0, endWidth_ = 0, endHeight_ = 0, duration_ = 0;
    float opacity_ = 255;
    float width_ = 0, height_ = 1;
};

}  // namespace ui
