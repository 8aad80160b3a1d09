/*
 * Turns each shape call into triangles appended to one mesh in the node's own space, with colours
 * premultiplied on the way in. Drawing transforms that mesh into a second one and submits the
 * copy, so the stored shapes stay valid when the node moves and need no rebuilding.
 */
#include "engine/render/DrawNode.h"

namespace engine {

namespace {
constexpr int kDotSegments = 24;
const AffineTransform kLocal = AffineTransform::identity();
}  // namespace

DrawNode* DrawNode::create() {
    return engine::create<DrawNode>();
}

void DrawNode::drawDot(Vec2 position, float radius, Color4F color) {
    mesh_.addDisc(kLocal, position, radius, kDotSegments, premultipliedColor(color));
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    // The mesh takes a full width: radius 3 gives a band 6 wide that also reaches 3 past each end.
    mesh_.addSegment(kLocal, from, to, radius * 2, premultipliedColor(color));
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color4F color) {
    mesh_.addSegment(kLocal, from, to, width, premultipliedColor(color));
}

void DrawNode::drawPolygon(const Vec2* points, std::size_t count, Color4F fill, float borderWidth,
                           Color4F border) {
    // Fill and border are tested separately, so a transparent fill still leaves the outline.
    if (fill.a > 0) mesh_.addPolygon(kLocal, points, count, premultipliedColor(fill));
    if (borderWidth > 0 && border.a > 0)
        mesh_.addPolyline(kLocal, points, count, true, borderWidth, premultipliedColor(border));
}

void DrawNode::drawCircle(Vec2 centre, float radius, int segments, Color4F color, bool filled,
                          float lineWidth) {
    if (filled)
        mesh_.addDisc(kLocal, centre, radius, segments, premultipliedColor(color));
    else
        mesh_.addCircleOutline(kLocal, centre, radius, segments, lineWidth, premultipliedColor(color));
}

void DrawNode::draw(RenderContext& ctx, const AffineTransform& nodeToWorld) {
    if (mesh_.empty()) return;
    mesh_.transformInto(nodeToWorld, world_);
    world_.draw(ctx, blend_);
}

}  // namespace engine
