#pragma once
// An oriented rectangle for objects rotated by other than right angles, with
// the separating-axis overlap test the collision pass uses.

#include <array>

#include "engine/base/Types.h"

namespace objects {

class OBB2D {
  public:
    OBB2D() = default;
    OBB2D(engine::Vec2 centre, float width, float height, float angle) {
        calculateWithCenter(centre, width, height, angle);
    }

    // Angle in radians, counter-clockwise.
    void calculateWithCenter(engine::Vec2 centre, float width, float height, float angle);
    // True when no axis of this box separates the other box from it.
    bool overlaps1Way(const OBB2D& other) const;
    bool overlaps(const OBB2D& other) const { return overlaps1Way(other) && other.overlaps1Way(*this); }
    engine::Rect getBoundingRect() const;

    const std::array<engine::Vec2, 4>& corners() const { return corners_; }
    engine::Vec2 centre() const { return centre_; }

  private:
    void computeAxes();

    std::array<engine::Vec2, 4> corners_{};
    std::array<engine::Vec2, 2> axes_{};
    std::array<double, 2> origins_{};
    engine::Vec2 centre_;
};

// Interpolates between two angles (radians) along the shorter arc.
float Slerp2D(float a, float b, float t);

}  // namespace objects
