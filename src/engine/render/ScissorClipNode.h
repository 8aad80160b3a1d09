#pragma once
// Clips its subtree to its own content rectangle (taken to the world as an
// axis-aligned box) with the GL scissor test. Nested clip nodes intersect.

#include "engine/nodes/Node.h"

namespace engine {

class ScissorClipNode : public Node {
  public:
    static ScissorClipNode* create(const Size& size);
    using Node::init;
    bool init(const Size& size);

    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    void visit(RenderContext& ctx, const AffineTransform& parentToWorld) override;

  private:
    bool enabled_ = true;
};

}  // namespace engine
