#include "engine/render/ScissorClipNode.h"

#include <algorithm>

#include "engine/render/RenderContext.h"

namespace engine {

ScissorClipNode* ScissorClipNode::create(const Size& size) {
    return engine::create<ScissorClipNode>(size);
}

bool ScissorClipNode::init(const Size& size) {
    setContentSize(size);
    return true;
}

void ScissorClipNode::visit(RenderContext& ctx, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    if (!enabled_) {
        Node::visit(ctx, parentToWorld);
        return;
    }
    AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    Vec2 c[4] = {world.apply({0, 0}), world.apply({size_.width, 0}), world.apply({0, size_.height}),
                 world.apply({size_.width, size_.height})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    ctx.pushScissor(Rect(x0, y0, x1 - x0, y1 - y0));
    Node::visit(ctx, parentToWorld);
    ctx.popScissor();
}

}  // namespace engine
