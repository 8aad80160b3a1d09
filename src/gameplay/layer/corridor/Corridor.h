#pragma once
// The corridor that the floor and the ceiling form around the flying modes
// and the ball: its bottom and top in level units, the camera y that shows
// it, and the screen positions of the two ground strips. The strips' own
// slide and fade animations belong to the ground visuals, which read the
// targets here; the numbers the collision pass needs are exact at once.

#include "engine/base/Types.h"

namespace gameplay {

// Corridor heights by portal type.
inline constexpr float kFlyCorridor = 320;
inline constexpr float kRollCorridor = 260;
inline constexpr float kNoCorridor = 290;
inline constexpr float kCorridorFloor = 90;
// The ground strips' top edge in their own layer.
inline constexpr float kGroundY = 90;

float getGroundHeightForMode(int portalType);

class Corridor {
  public:
    // Shows the corridor of height h around reference y.
    void animateIn(float referenceY, float h, float windowHeight);
    void animateOut();

    // Bottom and top of the view's floor and ceiling strips (dual mode's limits).
    float getMinPortalY(float cameraY) const { return kGroundY + floorLayerY + cameraY - 1; }
    float getMaxPortalY(float cameraY, float windowHeight) const {
        return cameraY + windowHeight - (kGroundY - ceilingLayerY) + 1;
    }
    // The floor strip follows the view while no corridor holds it.
    void followView(float cameraY);

    float bottom = kCorridorFloor;
    float top = 0;
    float cameraTargetY = 0;  // the corridor's middle
    float cameraY = 0;        // the camera y that shows it
    float floorTarget = 0, ceilingTarget = 0;
    float floorLayerY = 0, ceilingLayerY = kGroundY + 1;
    bool shown = false;
};

}  // namespace gameplay
