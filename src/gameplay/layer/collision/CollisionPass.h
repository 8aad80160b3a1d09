#pragma once
// One player's collision pass in one physics sub-step: the floor, the
// corridor of the flying modes, the sweep of the three sections around the
// player (portals, pads, rings, coins, touch triggers and teleports act at
// once), then the solids and the hazards. How the player answers a solid or
// a slope belongs to its motion. The play layer and the editor's test run
// both run it, each through its own `CollisionHost`.

#include <vector>

#include "engine/base/Types.h"
#include "gameplay/layer/collision/CollisionHost.h"
#include "objects/core/GameObject.h"
#include "objects/hitbox/OBB2D.h"

namespace gameplay {

class PlayerObject;
class LevelObject;

class CollisionPass {
  public:
    static constexpr float kFloorY = 105;
    static constexpr float kCeilingKillY = 2190;
    static constexpr double kSafeFlipTime = 0.1;
    static constexpr double kCorridorGrace = 0.2;

    explicit CollisionPass(CollisionHost& host) : host_(host) {}
    void checkCollisions(PlayerObject& player, float step);

  private:
    // False when the player died and the pass ends.
    bool clampToFloor(PlayerObject& player, float sizeOffset);
    bool clampToCorridor(PlayerObject& player, float sizeOffset);
    // False when the player died (a coin or portal may not kill, but the pass then ends anyway).
    void touchObject(PlayerObject& player, LevelObject& entry, float step);
    void teleport(PlayerObject& player, LevelObject& entry);
    bool overlaps(PlayerObject& player, LevelObject& entry, const engine::Rect& playerRect) const;
    // The player's hit rect as a box turned with its icon, for oriented objects.
    objects::OBB2D playerBox(PlayerObject& player, const engine::Rect& rect) const;

    CollisionHost& host_;
    std::vector<LevelObject*> solids_;
    std::vector<LevelObject*> hazards_;
};

// A round object (its circle about its real position) overlaps the player's
// rect: the rect holds the centre or a corner lies closer than the radius.
bool objectIntersectsCircle(const engine::Rect& playerRect, const objects::GameObject* object);

// A hit rect as a box turned clockwise by degrees on screen, as objects turn.
objects::OBB2D turnedPlayerBox(const engine::Rect& rect, float degrees);

}  // namespace gameplay
