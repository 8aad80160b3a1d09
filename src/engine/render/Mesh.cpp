/*
 * Tessellates shapes into one indexed triangle list, ready to be submitted in a single call. Each
 * builder transforms its points as it adds them and appends indices to the vertices just created,
 * so shapes pile up in call order. A mesh built in local space can be copied through another
 * transform later, which leaves the source untouched.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kTwoPi = 6.283185307179586f;
}

uint16_t Mesh::add(const AffineTransform& t, Vec2 p, Color4B color) {
    Vertex v;
    Vec2 w = t.apply(p);
    v.x = w.x;
    v.y = w.y;
    v.color = color;
    vertices_.push_back(v);
    // Indices are 16 bits wide, so a mesh can address vertices 0 to 65535 and no more.
    return static_cast<uint16_t>(vertices_.size() - 1);
}

void Mesh::addPolygon(const AffineTransform& t, const Vec2* points, std::size_t count, Color4B color) {
    if (count < 3) return;
    uint16_t first = add(t, points[0], color);
    uint16_t prev = add(t, points[1], color);
    // Triangles fan out from the first point: five points give 0-1-2, 0-2-3 and 0-3-4. This covers
    // the shape exactly only if it is convex.
    for (std::size_t i = 2; i < count; ++i) {
        uint16_t cur = add(t, points[i], color);
        indices_.insert(indices_.end(), {first, prev, cur});
        prev = cur;
    }
}

void Mesh::addSegment(const AffineTransform& t, Vec2 a, Vec2 b, float width, Color4B color, LineWidthIn in) {
    if (in == LineWidthIn::Target) {
        // The quad is built where the ends land, so no scale of `t` thins it.
        addSegment(AffineTransform::identity(), t.apply(a), t.apply(b), width, color);
        return;
    }
    Vec2 d = b - a;
    float len = d.length();
    // Coincident ends have no direction, and the division below would be by zero, so nothing is
    // added.
    if (len <= 0 || width <= 0) return;
    // Both ends are extended by half the width. From (0,0) to (10,0) at width 4, the quad spans x
    // -2 to 12 and y -2 to 2.
    Vec2 along = d / len * (width / 2);
    Vec2 across(-along.y, along.x);
    Vec2 a0 = a - along, b0 = b + along;
    uint16_t i0 = add(t, a0 - across, color), i1 = add(t, b0 - across, color);
    uint16_t i2 = add(t, a0 + across, color), i3 = add(t, b0 + across, color);
    indices_.insert(indices_.end(), {i0, i1, i2, i2, i1, i3});
}

void Mesh::addPolyline(const AffineTransform& t, const Vec2* points, std::size_t count, bool closed,
                       float width, Color4B color, LineWidthIn in) {
    for (std::size_t i = 0; i + 1 < count; ++i) addSegment(t, points[i], points[i + 1], width, color, in);
    // With two points the closing segment would only cover the first one again, hence the count
    // above 2.
    if (closed && count > 2) addSegment(t, points[count - 1], points[0], width, color, in);
}

void Mesh::addSegments(const AffineTransform& t, const Vec2* points, std::size_t count, float width,
                       Color4B color, LineWidthIn in) {
    // Points are taken in separate pairs; an odd one at the end is ignored.
    for (std::size_t i = 0; i + 1 < count; i += 2) addSegment(t, points[i], points[i + 1], width, color, in);
}

void Mesh::addDisc(const AffineTransform& t, Vec2 centre, float radius, int segments, Color4B color) {
    if (segments < 3 || radius <= 0) return;
    uint16_t c = add(t, centre, color);
    uint16_t first = 0, prev = 0;
    // The extra last step reuses the first rim vertex, so the disc closes without a seam: 24
    // segments make 25 vertices and 24 triangles.
    for (int i = 0; i <= segments; ++i) {
        float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        uint16_t cur =
            i == segments ? first : add(t, centre + Vec2(std::cos(angle), std::sin(angle)) * radius, color);
        if (i == 0)
            first = cur;
        else
            indices_.insert(indices_.end(), {c, prev, cur});
        prev = cur;
    }
}

void Mesh::addCircleOutline(const AffineTransform& t, Vec2 centre, float radius, int segments, float width,
                            Color4B color) {
    if (segments < 3 || radius <= 0) return;
    // A ring: inner and outer edge joined by quads, so the line has no gaps.
    float inner = std::max(0.0f, radius - width / 2), outer = radius + width / 2;
    uint16_t firstIn = 0, firstOut = 0, prevIn = 0, prevOut = 0;
    for (int i = 0; i <= segments; ++i) {
        uint16_t in, out;
        if (i == segments) {
            in = firstIn;
            out = firstOut;
        } else {
            float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            Vec2 dir(std::cos(angle), std::sin(angle));
            in = add(t, centre + dir * inner, color);
            out = add(t, centre + dir * outer, color);
        }
        if (i == 0) {
            firstIn = in;
            firstOut = out;
        } else {
            // Two triangles join this pair of edge vertices to the previous pair, sharing the
            // diagonal from prevOut to in.
            indices_.insert(indices_.end(), {prevIn, prevOut, in, in, prevOut, out});
        }
        prevIn = in;
        prevOut = out;
    }
}

void Mesh::transformInto(const AffineTransform& t, Mesh& out) const {
    // The target's old contents are replaced, while its storage can be reused from frame to frame.
    out.vertices_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        Vertex v = vertices_[i];
        Vec2 w = t.apply({v.x, v.y});
        v.x = w.x;
        v.y = w.y;
        out.vertices_[i] = v;
    }
    out.indices_ = indices_;
}

void Mesh::draw(RenderContext& ctx, BlendFunc blend) const {
    ctx.drawTriangles(vertices_.data(), vertices_.size(), indices_.data(), indices_.size(), nullptr, blend);
}

}  // namespace engine
