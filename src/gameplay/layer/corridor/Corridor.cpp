/*
 * Turns a vehicle's height and a reference y into the corridor's numbers: the top and the camera
 * follow from the grid-snapped bottom, so `place` computes that first, while the strips' targets
 * depend only on the corridor's and the window's heights.
 */
#include "gameplay/layer/corridor/Corridor.h"

#include <algorithm>
#include <cmath>

#include "gameplay/player/motion/PlayerMotion.h"

namespace gameplay {

namespace {
constexpr float kGridStep = 30;
constexpr float kEdgeInset = 10;
constexpr float kTopInset = 20;
}  // namespace

float getGroundHeightForMode(int portalType) {
    switch (portalType) {
        case PortalType::Ship:
        case PortalType::Ufo:
        case PortalType::Wave:
            return kFlyCorridor;
        case PortalType::Ball:
            return kRollCorridor;
        default:
            return kNoCorridor;
    }
}

void Corridor::place(float ref, float h, float H) {
    // With ref 300 and h 320, (300 - 160 + 10) / 30 is 5, so the bottom is 150, the top 450 and
    // the camera's target 300.
    bottom = std::max(kCorridorFloor, std::floor((ref - h / 2 + kEdgeInset) / kGridStep) * kGridStep);
    top = bottom + h - kTopInset;
    cameraTargetY = bottom + h / 2 - kEdgeInset;
    floorTarget = H / 2 - h / 2 + kEdgeInset - kGroundY + 1;
    ceilingTarget = H / 2 + h / 2 - kEdgeInset - (H - kGroundY) - 1;
    cameraY = cameraTargetY - H / 2;
}

void Corridor::clear() {
    shown = false;
    bottom = kCorridorFloor;
    floorTarget = -kGroundY - 1;
    ceilingTarget = kGroundY + 1;
}

}  // namespace gameplay
