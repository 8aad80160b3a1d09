#pragma once
// The editor's grid: cell centres, the limits of the level area, and which
// objects snap.

#include "engine/base/Types.h"

namespace objects {
class GameObject;
}

namespace editor {

class GridSnap {
  public:
    static constexpr float kMinX = 1, kMaxX = 90000, kMinY = -90, kMaxY = 1890;
    // x in [1, 90000], y in [-90, 1890].
    static engine::Vec2 limitedPosition(engine::Vec2 p);
    // The centre of the cell holding p, within the limits.
    static engine::Vec2 snappedPosition(engine::Vec2 p, float gridStep);
    // Objects turned by a whole multiple of 90 degrees snap.
    static bool shouldSnap(const objects::GameObject* object);
};

}  // namespace editor
