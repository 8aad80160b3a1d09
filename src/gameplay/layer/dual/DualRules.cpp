/*
 * Decides how two players affect each other from their mode flags, gravity, positions and scales.
 * Nothing here changes a player: `dualBallToTurn` hands back the ball to turn and leaves the
 * turning to its caller. The corridor rule works on heights that `getGroundHeightForMode` gives.
 */
#include "gameplay/layer/dual/DualRules.h"

#include <cmath>

#include "gameplay/layer/corridor/Corridor.h"

namespace gameplay {

namespace {
// Balls this much apart beyond their radii still touch.
constexpr float kDualBumpMargin = 5;
}  // namespace

int corridorModeOf(const PlayerMotion& player) {
    if (player.isFlying()) return PortalType::Ship;
    return player.rollMode ? PortalType::Ball : PortalType::Cube;
}

bool portalLinksGravity(int portalType, const PlayerMotion& other) {
    switch (portalType) {
        case PortalType::Ship:
            return other.flyMode;
        case PortalType::Ball:
            return other.rollMode;
        case PortalType::Ufo:
            return other.birdMode;
        case PortalType::Robot:
            return other.robotMode;
        case PortalType::Cube:
            return other.isCube();
        default:
            return false;
    }
}

bool flipLinksGravity(const PlayerMotion& a, const PlayerMotion& b) {
    return a.flyMode == b.flyMode && a.rollMode == b.rollMode && a.birdMode == b.birdMode &&
           a.robotMode == b.robotMode;
}

float dualCorridorHeight(float h, float h2) {
    // A ball's 260 is compared as 290: a ball with a ship (260, 320) gives 320, two balls (260,
    // 260) give 290.
    const float counted = h == kRollCorridor ? kNoCorridor : h;
    if (counted < h2) return h2;
    return h == kRollCorridor ? kNoCorridor : h;
}

PlayerMotion* dualBallToTurn(PlayerMotion& a, PlayerMotion& b) {
    if (!a.rollMode || !b.rollMode || a.gravityFlipped != b.gravityFlipped) return nullptr;
    const float r1 = a.playerScale * kPlayerSize * 0.5f;
    const float r2 = b.playerScale * kPlayerSize * 0.5f;
    // Two full-size balls have radii of 15, so their centres must be less than 35 apart in y; x is
    // not compared.
    if (std::abs(a.position.y - b.position.y) >= r1 + r2 + kDualBumpMargin) return nullptr;
    if (!a.onGround && !b.onGround) return nullptr;
    return a.onGround ? &b : &a;
}

}  // namespace gameplay
