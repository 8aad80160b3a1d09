/*
 * Builds a rotated rectangle from centre, size and angle, and prepares two scaled edge axes for an
 * overlap test by projection. calculateWithCenter fills the corners first and then runs
 * computeAxes, since the axes and origins that overlaps1Way reads come from the corners. Slerp2D
 * stands apart and blends two angles.
 */
#include "objects/hitbox/OBB2D.h"

#include <algorithm>
#include <cmath>

namespace objects {

using engine::Vec2;

void OBB2D::calculateWithCenter(Vec2 centre, float width, float height, float angle) {
    Vec2 x = Vec2(std::cos(angle), std::sin(angle)) * (width / 2);
    Vec2 y = Vec2(-std::sin(angle), std::cos(angle)) * (height / 2);
    centre_ = centre;
    corners_[0] = centre - x - y;
    corners_[1] = centre + x - y;
    corners_[2] = centre + x + y;
    corners_[3] = centre - x + y;
    computeAxes();
}

void OBB2D::computeAxes() {
    axes_[0] = corners_[1] - corners_[0];
    axes_[1] = corners_[3] - corners_[0];
    for (int i = 0; i < 2; ++i) {
        float lengthSq = axes_[i].dot(axes_[i]);
        // Dividing by the squared length makes the box span exactly 1 along each axis. With width
        // 4 the edge (4, 0) becomes (0.25, 0), so sides at x 2 and 6 project to 0.5 and 1.5.
        axes_[i] = axes_[i] / lengthSq;
        origins_[i] = corners_[0].dot(axes_[i]);
    }
}

bool OBB2D::overlaps1Way(const OBB2D& other) const {
    for (int i = 0; i < 2; ++i) {
        double tMin = other.corners_[0].dot(axes_[i]);
        double tMax = tMin;
        for (int c = 1; c < 4; ++c) {
            double t = other.corners_[c].dot(axes_[i]);
            tMin = std::min(tMin, t);
            tMax = std::max(tMax, t);
        }
        // Boxes that just touch still count as overlapping, since only a strict gap returns false.
        if (tMin > origins_[i] + 1 || tMax < origins_[i]) return false;
    }
    return true;
}

engine::Rect OBB2D::getBoundingRect() const {
    return engine::Rect::enclosing(corners_);
}

namespace {

// A rotation by twice its angle; interpolating these turns along the shorter arc.
struct Spinor {
    float real, imaginary;
    static Spinor ofAngle(float a) { return {std::cos(a / 2), std::sin(a / 2)}; }
    float angle() const { return 2 * std::atan2(imaginary, real); }
    static Spinor slerp(Spinor s1, Spinor s2, float t);
};

constexpr float kNearlyParallel = 0.0001f;

Spinor Spinor::slerp(Spinor s1, Spinor s2, float t) {
    float c = s1.real * s2.real + s1.imaginary * s2.imaginary;
    // A spinor and its negative stand for the same turn; the flip picks the nearer one. From 0 to
    // 350 degrees, t 0.5 gives -5.
    if (c < 0) {
        c = -c;
        s2 = {-s2.real, -s2.imaginary};
    }
    float k1, k2;
    // sin(w) nears zero for almost equal angles, so linear weights avoid dividing by it.
    if (1 - c > kNearlyParallel) {
        float w = std::acos(c);
        k1 = std::sin((1 - t) * w) / std::sin(w);
        k2 = std::sin(t * w) / std::sin(w);
    } else {
        k1 = 1 - t;
        k2 = t;
    }
    return {k1 * s1.real + k2 * s2.real, k1 * s1.imaginary + k2 * s2.imaginary};
}

}  // namespace

float Slerp2D(float a, float b, float t) {
    return Spinor::slerp(Spinor::ofAngle(a), Spinor::ofAngle(b), t).angle();
}

}  // namespace objects
