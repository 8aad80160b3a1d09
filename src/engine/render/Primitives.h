#pragma once
// Immediate shape drawing for a node's own draw hook: colour, line width and
// blend are set as state, and each call draws at once through the context
// (batched with neighbours of the same blend). Colours are straight alpha.

#include "engine/render/Mesh.h"

namespace engine {

class Primitives {
  public:
    Primitives(RenderContext& ctx, const AffineTransform& nodeToWorld) : ctx_(ctx), t_(nodeToWorld) {}

    void setColor(Color4B color) { color_ = premultipliedColor({color.r, color.g, color.b}, color.a); }
    void setColor(Color4F color) { color_ = premultipliedColor(color); }
    // A width in the node's own units: it grows and shrinks with the node's scale.
    void setLineWidth(float width) {
        lineWidth_ = width;
        widthIn_ = LineWidthIn::Shape;
    }
    // A width in pixels of the surface, at least one, whatever the node's
    // scale (a grid stays visible zoomed out, and no thicker zoomed in).
    void setScreenLineWidth(float pixels);
    float getLineWidth() const { return lineWidth_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void drawLine(Vec2 a, Vec2 b);
    // Pairs of points as separate lines.
    void drawLines(const Vec2* points, std::size_t count);
    void drawPoly(const Vec2* points, std::size_t count, bool closed);
    void drawSolidPoly(const Vec2* points, std::size_t count);
    void drawCircle(Vec2 centre, float radius, int segments);
    void drawSolidCircle(Vec2 centre, float radius, int segments);

  private:
    void flushShape();

    RenderContext& ctx_;
    AffineTransform t_;
    Color4B color_{255, 255, 255, 255};
    float lineWidth_ = 1;
    LineWidthIn widthIn_ = LineWidthIn::Shape;  // what lineWidth_ is measured in
    BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
