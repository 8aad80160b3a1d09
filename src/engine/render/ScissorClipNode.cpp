/*
 * Wraps the drawing of a subtree in a scissor push and pop, or draws it unclipped when disabled.
 */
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
    // The push must be matched by the pop below, or the clip would stay on for nodes drawn later.
    ctx.pushScissor(parentToWorld.concat(nodeToParentTransform()).applyToBox(size_));
    Node::visit(ctx, parentToWorld);
    ctx.popScissor();
}

}  // namespace engine
