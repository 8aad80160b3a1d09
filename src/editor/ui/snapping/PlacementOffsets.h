#pragma once
// Objects smaller than a grid cell sit against one edge of it. Each such id
// has a fixed offset from the cell centre; a subset snaps to the nearer edge
// when dragged.

#include "engine/base/Types.h"

namespace objects {
class GameObject;
}

namespace editor {

class PlacementOffsets {
  public:
    // (0, 0) for an id without an offset.
    static engine::Vec2 offsetForKey(int objectId);
    static bool isSpecialSnapObject(int objectId);
    // The offset turned with the object's rotation and flips.
    static engine::Vec2 getRelativeOffset(const objects::GameObject* object);
    static engine::Vec2 positionWithoutOffset(const objects::GameObject* object);
    // Mirrors each offset component towards the cell edge nearer the object's
    // current position; `snapPosition` (0, 0) means the object's own cell.
    static engine::Vec2 applySpecialOffset(engine::Vec2 offset, const objects::GameObject* object,
                                           engine::Vec2 snapPosition, float gridStep);
    static int listedCount();
};

}  // namespace editor
