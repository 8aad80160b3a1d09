/*
 * Computes the icon's next angle from the player's mode and motion. No angle is stored here: the
 * caller passes the current one in degrees and gets the next one back. Ground icons aim at a
 * quarter turn and ease toward it, while flying icons ease toward the direction they move in. Both
 * easings go through Slerp2D, which works in radians.
 */
#include "gameplay/player/motion/PlayerRotation.h"

#include <algorithm>
#include <cmath>

#include "objects/hitbox/OBB2D.h"

namespace gameplay::rotation {

namespace {
constexpr float kBaseRate = 0.175f;
constexpr float kGroundedShare = 3;
constexpr float kShipShare = 0.5f;

struct SpeedRow {
    float speed;
    float factor;
};
constexpr SpeedRow kSpeedFactors[] = {{state::speedFactor(state::SpeedIndex::Slow), 1.2405638f},
                                      {state::speedFactor(state::SpeedIndex::Fast), 0.80424345f},
                                      {state::speedFactor(state::SpeedIndex::Fastest), 0.6657693f}};

float slerpDegrees(float current, float target, float t) {
    return objects::Slerp2D(current * kToRad, target * kToRad, t) * kRadToDeg;
}
}  // namespace

float speedFactor(float speed) {
    for (const SpeedRow& row : kSpeedFactors)
        if (row.speed == speed) return row.factor;
    return 1;
}

float convertToClosestRotation(const PlayerMotion& m, float current, float t) {
    if (m.isFlying() || m.robotMode) return t;
    int whole = static_cast<int>(current) % 360;
    float best = t;
    float bestDistance = 1e9f;
    // With t at 0 and the icon at 350, the candidate 360 is 10 away and wins, so the icon finishes
    // its turn instead of spinning back to 0.
    for (int n = -5; n <= 5; ++n) {
        float candidate = t + 90.0f * static_cast<float>(n);
        float d = std::fabs(candidate - static_cast<float>(whole));
        if (d < bestDistance) bestDistance = d, best = candidate;
    }
    return best;
}

float stepToward(const PlayerMotion& m, float current, float target, float dt, bool justOffSlope) {
    float rate = m.timeMod * kBaseRate;
    if (m.flyMode) rate *= kShipShare;
    bool grounded = (m.isCube() || m.robotMode) && m.onGround && !m.onSlope;
    if (grounded && !justOffSlope) rate *= kGroundedShare;
    // The cap keeps the rate at 1 or less per unit of dt, however high timeMod is.
    return slerpDegrees(current, target, std::min(rate * dt, dt));
}

float shipStep(const PlayerMotion& m, float current, engine::Vec2 moved, float dt) {
    if (m.onSlope) return current;
    float dx = moved.x, dy = -moved.y;
    // The direction of a tiny motion is mostly noise, so the icon holds its angle.
    if (dx * dx + dy * dy < 1.2f * dt) return current;
    float target = m.didStick ? 0 : std::atan2(dy, dx);
    float rate = 0.15f;
    if (m.birdMode) {
        target = std::max(target * -0.4f, -0.08f);
        rate = 0.07f;
    } else if (m.dartMode) {
        rate = m.isMini() ? 0.4f : 0.25f;
    }
    if (m.didStick) rate *= 0.25f;
    return objects::Slerp2D(current * kToRad, target, std::min(rate * dt, dt)) * kRadToDeg;
}

}  // namespace gameplay::rotation
