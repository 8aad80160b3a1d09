#pragma once
// The rules of the icon's turning, apart from any node: the speed factor of
// timed turns, the nearest quarter turn, and the eased step toward a target
// angle for grounded and flying icons.

#include "engine/base/Types.h"
#include "gameplay/player/motion/PlayerMotion.h"

namespace gameplay {

namespace rotation {

inline constexpr float kCubeTurnTime = 0.43333334f, kMiniCubeTurnTime = 0.33333334f;
// A launch off a slope or a platform turns the cube back, twice as slowly.
inline constexpr float kBoostTurnTime = 0.8666667f, kMiniBoostTurnTime = 0.6666667f;
inline constexpr float kBallRollDegrees = 120, kBallRollTime = 0.2f;
inline constexpr float kBallEasedDegrees = -340, kBallEasedTime = 0.8f, kBallEasedRate = 1.2f;
inline constexpr float kMiniRollShare = 0.8f;
inline constexpr float kToRad = 0.017453292f, kRadToDeg = 57.29578f;

// Distance per frame unit at the speed, against speed 0.9.
float speedFactor(float speed);
// t itself for flying and robot icons; otherwise t + 90 n nearest to the current angle.
float convertToClosestRotation(const PlayerMotion& m, float current, float t);
// One smoothing step toward target degrees for a grounded or sloped icon.
float stepToward(const PlayerMotion& m, float current, float target, float dt, bool justOffSlope);
// One smoothing step of a flying icon along its motion; `moved` is the
// motion since the last kept position. Returns current when it barely moved.
float shipStep(const PlayerMotion& m, float current, engine::Vec2 moved, float dt);

}  // namespace rotation

}  // namespace gameplay
