/*
 * Builds the geometry of each shape in a single scratch mesh, draws it through the context and
 * empties the mesh again. Every Primitives object shares that mesh, so a shape has to be drawn and
 * cleared before the next one is added, or the two would be drawn together.
 */
#include "engine/render/Primitives.h"

#include <algorithm>

namespace engine {

namespace {
// One scratch mesh for every immediate shape; drawing happens on one thread.
Mesh& scratch() {
    static Mesh mesh;
    return mesh;
}
}  // namespace

void Primitives::flushShape() {
    scratch().draw(ctx_, blend_);
    scratch().clear();
}

void Primitives::setScreenLineWidth(float pixels) {
    // World units are points; the surface may have more pixels than points.
    const Size points = ctx_.pointsSize(), surface = ctx_.pixelsSize();
    // A surface 1280 pixels high over 640 points gives 2, so a width of 3 pixels is stored as 1.5
    // points. Without a usable height on either side, pixels and points count as equal.
    const float pixelsPerPoint = points.height > 0 && surface.height > 0 ? surface.height / points.height : 1;
    lineWidth_ = std::max(pixels, 1.0f) / pixelsPerPoint;
    widthIn_ = LineWidthIn::Target;
}

void Primitives::drawLine(Vec2 a, Vec2 b) {
    scratch().addSegment(t_, a, b, lineWidth_, color_, widthIn_);
    flushShape();
}

void Primitives::drawLines(const Vec2* points, std::size_t count) {
    scratch().addSegments(t_, points, count, lineWidth_, color_, widthIn_);
    flushShape();
}

void Primitives::drawPoly(const Vec2* points, std::size_t count, bool closed) {
    scratch().addPolyline(t_, points, count, closed, lineWidth_, color_, widthIn_);
    flushShape();
}

void Primitives::drawSolidPoly(const Vec2* points, std::size_t count) {
    scratch().addPolygon(t_, points, count, color_);
    flushShape();
}

void Primitives::drawCircle(Vec2 centre, float radius, int segments) {
    scratch().addCircleOutline(t_, centre, radius, segments, lineWidth_, color_);
    flushShape();
}

void Primitives::drawSolidCircle(Vec2 centre, float radius, int segments) {
    scratch().addDisc(t_, centre, radius, segments, color_);
    flushShape();
}

}  // namespace engine
