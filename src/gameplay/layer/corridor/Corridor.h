#pragma once
// The corridor that the floor and the ceiling form around the flying modes
// and the ball: its bottom and top in level units, the camera y that shows
// it, and the screen positions the two ground strips move to. The strips'
// moves are the play layer's actions; the numbers the collision pass needs
// are exact at once.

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

struct Corridor {
    // The corridor of height h around reference y in a window H high.
    void place(float referenceY, float h, float windowHeight);
    // No corridor: the strips' targets leave the view.
    void clear();

    float bottom = kCorridorFloor;
    float top = 0;
    float cameraTargetY = 0;                                          // the corridor's middle
    float cameraY = 0;                                                // the camera y that shows it
    float floorTarget = -kGroundY - 1, ceilingTarget = kGroundY + 1;  // none shown: both strips away
    float storedFloorTarget = 0;                                      // the floor target last shown
    // Set when play brings the ground strips to a corridor (`animateInGround`);
    // cleared by `clear`, when they leave it.
    bool shown = false;
    bool floorAnimRunning = false;  // the floor strip's move (action tag 17) holds it
};

}  // namespace gameplay
