/*
 * Limits positions to the level area and centres them in grid cells.
 */
#include "editor/ui/snapping/GridSnap.h"

#include <algorithm>
#include <cmath>

#include "objects/core/GameObject.h"

namespace editor {

engine::Vec2 GridSnap::limitedPosition(engine::Vec2 p) {
    return {std::clamp(p.x, kMinX, kMaxX), std::clamp(p.y, kMinY, kMaxY)};
}

engine::Vec2 GridSnap::snappedPosition(engine::Vec2 p, float g) {
    // With g 30, x 47 gives 45 and y -5 gives -15, since floor rounds down below zero too.
    return limitedPosition({(std::floor(p.x / g) + 0.5f) * g, (std::floor(p.y / g) + 0.5f) * g});
}

bool GridSnap::shouldSnap(const objects::GameObject* object) {
    return static_cast<int>(object->getRotation()) % 90 == 0;
}

}  // namespace editor
