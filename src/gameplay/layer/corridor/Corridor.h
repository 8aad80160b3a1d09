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

// One strip's slide: from where it stood toward its target, eased in and out.
struct StripSlide {
    float from = 0;
    float seconds = 0;
    float elapsed = 0;
    float rate = 1;
    bool running = false;
    void start(float position, float duration, float easeRate);
    // The strip's position on the way to `target`; ends the slide when done.
    float at(float target);
};

class Corridor {
  public:
    // Shows the corridor of height h around reference y; the strips slide
    // there over `seconds` (0: at once).
    void animateIn(float referenceY, float h, float windowHeight, float seconds = 0);
    // The strips leave over `seconds` (0: at once).
    void animateOut(float seconds = 0);
    // Time passes for the strips' slides.
    void advance(float dt);

    // Bottom and top of the view's floor and ceiling strips (dual mode's limits).
    float getMinPortalY(float cameraY) const { return kGroundY + floorLayerY + cameraY - 1; }
    float getMaxPortalY(float cameraY, float windowHeight) const {
        return cameraY + windowHeight - (kGroundY - ceilingLayerY) + 1;
    }
    // Places the strips for the view at cameraY: the floor follows the view
    // while no raised corridor holds it.
    void followView(float cameraY);
    bool sliding() const { return floorSlide_.running || ceilingSlide_.running; }

    float bottom = kCorridorFloor;
    float top = 0;
    float cameraTargetY = 0;                                          // the corridor's middle
    float cameraY = 0;                                                // the camera y that shows it
    float floorTarget = -kGroundY - 1, ceilingTarget = kGroundY + 1;  // none shown: both strips away
    float floorLayerY = 0, ceilingLayerY = kGroundY + 1;
    bool shown = false;

  private:
    StripSlide floorSlide_, ceilingSlide_;
};

}  // namespace gameplay
