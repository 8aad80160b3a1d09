#pragma once
// A node that keeps shapes (dots, segments, polygons, circles) in its own
// space and draws them every frame until cleared. Colours are straight
// alpha; they are premultiplied when stored.

#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/Mesh.h"

namespace engine {

class DrawNode : public Node {
  public:
    static DrawNode* create();

    void drawDot(Vec2 position, float radius, Color4F color);
    // A segment `radius` x 2 wide.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void drawLine(Vec2 from, Vec2 to, float width, Color4F color);
    // A convex polygon, filled, with an outline of `borderWidth` when above 0.
    void drawPolygon(const Vec2* points, std::size_t count, Color4F fill, float borderWidth, Color4F border);
    void drawCircle(Vec2 centre, float radius, int segments, Color4F color, bool filled, float lineWidth = 1);
    void clear() { mesh_.clear(); }
    bool isEmpty() const { return mesh_.empty(); }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(RenderContext& ctx, const AffineTransform& nodeToWorld) override;

  protected:
    Mesh mesh_;  // in the node's space

  private:
    Mesh world_;  // reused every frame
    BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
