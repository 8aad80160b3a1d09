#pragma once
// The layer a scroll container moves. Whenever it moves it asks each child
// that is a scroll row to show or hide itself, so rows outside the view are
// not drawn.

#include "engine/render/LayerColor.h"

namespace ui {

// A child of a content layer that hides itself outside the view.
class ScrollRow {
  public:
    virtual ~ScrollRow() = default;
    virtual void updateVisibility() = 0;
};

class ContentLayer : public engine::LayerColor {
  public:
    static ContentLayer* create(engine::Color4B color, float width, float height);

    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& p) override;
};

}  // namespace ui
