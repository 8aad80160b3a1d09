// The player's movement in one physics sub-step: horizontal motion, each
// mode's vertical velocity, and the launches by pads, rings and boosts.
// Velocities are doubles, and each product marked `toFloat` is rounded to
// single precision before it is widened again. The scripts that finish the
// twenty levels (`LevelScriptsTest`) and the paths the fixture levels pin
// are made against exactly these roundings: one more or less moves a jump
// by a fraction of a unit, which adds up over a level.

#include <algorithm>
#include <cmath>

#include "gameplay/player/motion/CollisionBody.h"
#include "gameplay/player/motion/PlayerMotion.h"

namespace gameplay {

namespace {

// Every step's time runs at this share of a frame unit in the vertical motion.
constexpr double kTimeScale = 0.9;

// Ground modes: mini factor and gravity share.
constexpr double kGroundMiniFactor = 0.8;
constexpr double kFlyingMiniFactor = 0.85;
constexpr double kBallGravity = 0.6;
constexpr double kRobotGravity = 0.9;
// Flying modes always fall by the normal speed's gravity.
constexpr float kFlyingGravity = static_cast<float>(kBaseGravity);

constexpr double kRobotJumpShare = 0.5;
constexpr double kSlopeJumpCap = 1.399999976158142;
constexpr double kSlopeJumpShare = 0.25;
constexpr double kBallJumpShare = 0.6000000238418579;
constexpr double kMaxFallSpeed = 15;
constexpr double kRobotFallSpeed = 4;
constexpr float kRobotBoostRate = 0.1f;

// Flying caps at normal size (divided by the mini factor).
constexpr double kFlyUpperCap = 8;
constexpr double kFlyLowerCap = -6.4;
constexpr double kShipThrust = -1;
constexpr double kShipDrift = 0.8;
constexpr double kShipFall = 1.2;
constexpr double kShipHeldFalling = 0.5;
constexpr double kShipRate = 0.4;
constexpr double kUfoJump = 7;
constexpr double kUfoMiniJump = 8;
constexpr double kUfoSlopeShare = 0.5;
constexpr double kUfoFalling = 0.8;
constexpr double kUfoRising = 1.2;
constexpr double kUfoRate = 0.5;

constexpr double kPadSpeed = 16;
constexpr double kRingBallShare = 0.699999988079071;

double toFloat(double value) {
    return static_cast<double>(static_cast<float>(value));
}

}  // namespace

// updateJump() runs before the move, so the displacement uses the velocity of this same sub-step.
// A locked player still refreshes previousPosition and lastYVel, so its measured motion is zero.
void PlayerMotion::update(float step, PlayerHost& host) {
    if (isDead) return;
    previousPosition = position;
    lastYVel = 0;
    if (!isLocked) {
        float t = step * static_cast<float>(kTimeScale);
        updateJump(t, host);
        auto dx = static_cast<float>(static_cast<double>(step) * playerXVelocity * timeMod);
        float dy;
        if (dartMode) {
            // The dart's height change comes from the horizontal one: 45 degrees at normal size,
            // twice as steep when mini. The absolute value keeps the button's direction when the
            // player runs backwards.
            dy = std::abs(dx) * static_cast<float>(flipMod()) * (upKeyDown ? 1.0f : -1.0f);
            if (isMini()) dy *= 2;
        } else {
            dy = static_cast<float>(yVelocity * static_cast<double>(t));
        }
        // A displacement, not a velocity: followVelocity() compares it with the change in position
        // to tell a step from a teleport.
        lastYVel = dy;
        position += {dx, dy};
    }
    // Cleared after the jump step, so a specialGroundHit() between two updates can still silence
    // the robot's fall event in the next one.
    pushedFromEdge = false;
}

// A ground player launches, rises in a jump, or falls and stands, then the method returns; a
// flying one gets its mode's pull and then the clamp. `flip` is read once, so a gravity flip
// during the step does not change the signs used here.
void PlayerMotion::updateJump(float t, PlayerHost& host) {
    const double flip = flipMod();
    if (isGroundMode()) {
        const double m = isMini() ? kGroundMiniFactor : 1;
        const double h = rollMode ? kBallGravity : (robotMode ? kRobotGravity : 1);
        const float g = rollMode ? kFlyingGravity : static_cast<float>(gravity);
        // A held button makes the cube jump again as soon as canJump returns; the robot needs a
        // fresh press.
        const bool want = upKeyDown && (!robotMode || upKeyPressed);
        if (want && canJump) {
            isJumping = true;
            onGround = false;
            canJump = false;
            upKeyPressed = false;
            releasedSinceJump = false;
            robotBoostTime = 0;
            yVelocity = toFloat(jumpAccel * (robotMode ? kRobotJumpShare : 1) * flip * m);
            // Multiplied by flip, a positive slope speed points away from the player's floor under
            // either gravity. A launch of 10 with a slope speed of 20 gains 5, and the cap of
            // about 1.4 times the launch cuts 15 back to 14.
            if ((onSlope || wasOnSlope) && slopeYVel * flip > 0) {
                double cap = toFloat(yVelocity * kSlopeJumpCap);
                double s = rollMode ? slopeYVel : getModifiedSlopeYVel();
                yVelocity += toFloat(s * kSlopeJumpShare);
                yVelocity = gravityFlipped ? std::max(yVelocity, cap) : std::min(yVelocity, cap);
            }
            jumpFlag = true;
            hasJumped = true;
            host.incrementJumps(*this);
            tell(host, PlayerEvent::Jumped);
            if (rollMode) {
                // The launch speed was signed with the gravity before this flip, so it drives the
                // ball off its old floor. The ball share then scales whatever velocity the flip
                // leaves.
                flipGravity(!gravityFlipped, true, host);
                yVelocity *= kBallJumpShare;
                groundParticleSide = false;
                upKeyDown = false;  // the ball needs a new press
            } else if (robotMode) {
                tell(host, PlayerEvent::RobotJumpLoop);
            } else {
                rotationRunning = true;
                tell(host, PlayerEvent::RotationStarted);
            }
        } else if (isJumping) {
            if (robotMode && upKeyDown && !releasedSinceJump && robotBoostTime < kRobotBoostLimit) {
                robotBoostTime += t * kRobotBoostRate;  // held: no gravity yet
            } else {
                yVelocity -= toFloat(g * static_cast<double>(t) * flip * h);
            }
            if (playerIsFalling()) {
                isJumping = false;
                onGround = false;
                if (robotMode) tell(host, PlayerEvent::RobotFall);
            }
        } else {
            if (playerIsFalling()) canJump = false;  // walked off an edge
            // Gravity pulls a standing player too, and hitGround() zeroes the result on contact.
            // That is why onGround is dropped only past a fall speed of 4 below: the small pull of
            // one step must not count as leaving the ground.
            yVelocity -= toFloat(g * static_cast<double>(t) * flip * h);
            yVelocity =
                gravityFlipped ? std::min(yVelocity, kMaxFallSpeed) : std::max(yVelocity, -kMaxFallSpeed);
            if (playerIsFalling()) {
                if (isCube() && !rotationRunning && !onSlope && !didStick) {
                    rotationRunning = true;
                    tell(host, PlayerEvent::RotationStarted);
                }
                if (yVelocity * flip < -kRobotFallSpeed) {
                    if (robotMode && onGround && !pushedFromEdge) tell(host, PlayerEvent::RobotFall);
                    onGround = false;
                }
            }
        }
        return;
    }

    const double m = isMini() ? kFlyingMiniFactor : 1;
    const double upper = kFlyUpperCap / m;
    const double lower = kFlyLowerCap / m;
    const float g = kFlyingGravity;
    // A boost may exceed the caps. The flag holds until the velocity is back strictly inside them,
    // and the clamp at the end is skipped until then, so the excess fades instead of being cut.
    // The range is -6.4 to 8 at normal size and mirrors to -8 to 6.4 under flipped gravity.
    const bool inside = gravityFlipped ? (yVelocity > -upper && yVelocity < -lower)
                                       : (yVelocity > lower && yVelocity < upper);
    if (inside) boosted = false;

    if (flyMode) {
        double w;
        if (upKeyDown && !boosted) {
            w = kShipThrust;
        } else if (boosted) {
            // A negative share lifts and a positive one pulls to the floor. A boosted ship gets
            // whichever opposes its motion, which brings it back toward the caps whether or not
            // the button is held.
            bool awayFromFloor = gravityFlipped ? yVelocity <= 0 : yVelocity >= 0;
            w = awayFromFloor ? kShipDrift : kShipThrust;
        } else {
            w = kShipDrift;
        }
        if (!upKeyDown && !playerIsFalling()) w = kShipFall;
        double f = (upKeyDown && playerIsFalling()) ? kShipHeldFalling : kShipRate;
        yVelocity -= toFloat(g * static_cast<double>(t) * flip * w * f / m);
        if (upKeyDown) onGround = false;
    } else if (birdMode) {
        if (upKeyPressed && upKeyDown) {
            upKeyPressed = false;
            double target = toFloat((isMini() ? kUfoMiniJump : kUfoJump) * flip * m);
            // The burst can only raise the speed away from the floor; a UFO already rising faster
            // keeps its velocity, yet the press is spent and the event still sent.
            if (gravityFlipped ? target < yVelocity : target > yVelocity) {
                yVelocity = target;
                // A burst of 7 with a slope speed of 4 becomes 9; with 8 it would be 11 and is
                // held to about 9.8. Unless the UFO is boosted, the clamp at the end still limits
                // the result to 8 at normal size.
                if ((onSlope || wasOnSlope) && slopeYVel > 0)
                    yVelocity =
                        std::min(target + slopeYVel * kUfoSlopeShare, toFloat(target * kSlopeJumpCap));
            }
            tell(host, PlayerEvent::UfoBurst);
        }
        double share = playerIsFalling() ? kUfoFalling : kUfoRising;
        yVelocity -= toFloat(g * static_cast<double>(t) * flip * share * kUfoRate / m);
        if (upKeyDown) onGround = false;
    } else if (dartMode) {
        // update() derives the dart's displacement from dx, so this value does not move it; it
        // gives other readers of yVelocity the current direction and speed.
        yVelocity = timeMod * playerXVelocity * flip * (upKeyDown ? 1 : -1);
    }

    if ((flyMode || birdMode) && !boosted) {
        double low = gravityFlipped ? -upper : lower;
        double high = gravityFlipped ? -lower : upper;
        yVelocity = std::clamp(yVelocity, low, high);
    }
}

// A factor of 1 gives 16, 12.8 when mini, and 9.6 for a full-size ball. `boosted` is not set here,
// so the next updateJump() clamps a ship or UFO that was not already boosted to its caps.
void PlayerMotion::propellPlayer(float factor, PlayerHost& host) {
    onGround = false;
    canJump = false;
    isJumping = true;
    jumpFlag = true;
    // Pads use the ground mini factor in every mode.
    double m = isMini() ? kGroundMiniFactor : 1;
    yVelocity = toFloat(factor * kPadSpeed * flipMod() * m);
    padFactor = factor;
    if (rollMode) yVelocity *= kBallJumpShare;
    rotationRunning = true;
    tell(host, PlayerEvent::PadLaunch);
    if (robotMode) tell(host, PlayerEvent::RobotJumpStart);
    lastGroundPos = position;
}

void PlayerMotion::ringJump(PlayerHost& host) {
    // The press is spent below, so one press sets off one ring, and holding the button through a
    // second ring does nothing.
    if (!touchedRing || !upKeyPressed || !upKeyDown) return;
    CollisionBody* ring = touchedRing;
    int type = ring->getType();
    isJumping = true;
    onGround = false;
    canJump = false;
    upKeyPressed = false;
    double m = isMini() ? kGroundMiniFactor : 1;
    double v = static_cast<float>(jumpAccel);
    switch (type) {
        case RingType::Gravity:
            v *= 0.8;
            break;
        case RingType::GravityJump:
            if (flyMode) v *= 0.7;
            break;
        case RingType::LowJump:
            v *= flyMode ? 0.37 : birdMode ? 0.42 : rollMode ? 0.77 : 0.72;
            break;
        default:
            if (robotMode) v *= 0.9;
            break;
    }
    // This flip comes before the velocity, so that flipMod() below gives the new gravity's sign
    // and the player jumps away from its new floor.
    if (type == RingType::GravityJump) host.flipGravity(*this, !gravityFlipped, true);
    yVelocity = toFloat(v * flipMod() * m);
    rotationRunning = true;
    tell(host, PlayerEvent::RingJump);
    lastGroundPos = position;
    hasRingJumped = true;
    if (rollMode) {
        yVelocity *= kRingBallShare;
        upKeyDown = false;
    }
    // Here the flip follows the velocity, which keeps the old gravity's sign and sends the player
    // toward its new floor. Swapping the order would reverse the launch.
    if (type == RingType::Gravity) host.flipGravity(*this, !gravityFlipped, true);
    if (robotMode) tell(host, PlayerEvent::RobotJumpStart);
    ring->activatedByPlayer();
    ring->powerOffObject();
    touchedRing = nullptr;
    host.incrementJumps(*this);
}

// Takes v already signed and scaled, as exitSlope() passes it. Setting `boosted` lets a flying
// player keep a speed beyond its caps.
void PlayerMotion::boostPlayer(double v, PlayerHost& host) {
    onGround = false;
    canJump = false;
    isJumping = true;
    jumpFlag = true;
    boosted = true;
    yVelocity = v;
    if (isCube()) {
        rotationRunning = true;
        tell(host, PlayerEvent::BoostTurn);
    }
    lastGroundPos = position;
}

void PlayerMotion::pushDown() {
    yVelocity = 0;
    onGround = false;
    canJump = false;
}

// The speed of 5 toward the floor is past the robot's limit of 4, so the next falling step of
// updateJump() drops onGround; pushedFromEdge keeps that from sending a fall event.
void PlayerMotion::specialGroundHit() {
    yVelocity = -5 * flipMod();
    if (isCube() || robotMode) rotationRunning = false;
    pushedFromEdge = true;
}

void PlayerMotion::hitGround(bool noEffects, PlayerHost& host) {
    yVelocity = 0;
    onGround = true;
    canJump = true;
    groundParticleSide = true;
    // Contact can repeat on every step, so jumpFlag limits the jump landing to the first contact
    // after a launch. Flying modes clear the flag without the event.
    if (!isFlying() && jumpFlag) {
        landedFlag = true;
        tell(host, PlayerEvent::JumpLanded);
    }
    jumpFlag = false;
    lastGroundPos = position;
    rotationRunning = false;
    if (!noEffects) tell(host, PlayerEvent::Landed);
    if (robotMode) tell(host, PlayerEvent::RobotRun);
}

engine::Point followVelocity(const PlayerMotion& player, float step, bool resetPending) {
    if (resetPending) return {};
    // The horizontal part is computed from the speed, the vertical part measured from positions,
    // so only the latter needs the teleport test below.
    auto dx = static_cast<float>(player.timeMod * player.playerXVelocity * step);
    float dy = player.position.y - player.previousPosition.y;
    // A jump of position that no step made (a teleport, a restart).
    if (std::abs(dy - player.lastYVel) > step * 16) dy = 0;
    return {dx, dy};
}

}  // namespace gameplay
