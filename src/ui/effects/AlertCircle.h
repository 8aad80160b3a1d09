#pragma once
// A ring that shrinks from 100 points to almost nothing in 0.9 s while it
// fades in and out, then removes itself.

#include "engine/nodes/Node.h"

namespace ui {

class CircleAlert;

class AlertCircle : public engine::Node {
  public:
    static AlertCircle* create();
    bool init() override;
    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override;
    CircleAlert* getCircle() const { return circle_.get(); }

  private:
    engine::Ref<CircleAlert> circle_;  // drives the numbers; never in the tree
};

}  // namespace ui
