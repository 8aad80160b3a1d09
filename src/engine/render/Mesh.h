#pragma once
// Coloured triangles built from shapes: filled polygons and circles, and
// lines of any width drawn as quads (GL lines are one pixel wide on many
// devices). Shapes are added through a transform, so a mesh can be kept in
// a node's space or built straight in world space.

#include <cstdint>
#include <vector>

#include "engine/render/RenderContext.h"

namespace engine {

// What a line's width is measured in: the shape's own units (it scales with
// the shape), or the units `t` maps into, the screen's for a node's draw (it
// keeps its width at every zoom).
enum class LineWidthIn { Shape, Target };

class Mesh {
  public:
    void clear() {
        vertices_.clear();
        indices_.clear();
    }
    bool empty() const { return indices_.empty(); }

    // A convex polygon, filled (a fan from the first corner).
    void addPolygon(const AffineTransform& t, const Vec2* points, std::size_t count, Color4B color);
    // The segment from a to b, `width` wide, with square ends.
    void addSegment(const AffineTransform& t, Vec2 a, Vec2 b, float width, Color4B color,
                    LineWidthIn in = LineWidthIn::Shape);
    // Segments between consecutive points; closed joins the last to the first.
    void addPolyline(const AffineTransform& t, const Vec2* points, std::size_t count, bool closed,
                     float width, Color4B color, LineWidthIn in = LineWidthIn::Shape);
    // Pairs of points as separate segments (0-1, 2-3, ...).
    void addSegments(const AffineTransform& t, const Vec2* points, std::size_t count, float width,
                     Color4B color, LineWidthIn in = LineWidthIn::Shape);
    void addDisc(const AffineTransform& t, Vec2 centre, float radius, int segments, Color4B color);
    void addCircleOutline(const AffineTransform& t, Vec2 centre, float radius, int segments, float width,
                          Color4B color);

    // Copies the mesh through `t` into `out` (reusing out's storage).
    void transformInto(const AffineTransform& t, Mesh& out) const;
    void draw(RenderContext& ctx, BlendFunc blend) const;

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint16_t>& indices() const { return indices_; }

  private:
    uint16_t add(const AffineTransform& t, Vec2 p, Color4B color);

    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
