/*
 * Changes the state of a player's vehicle between physics steps: button presses, mode, size, speed
 * and gravity switches, restarts, and copying one player onto another. Each change writes the
 * fields first and then goes through `tell`, which lets the turn react before the host hears of
 * it. The `restoring` flag is shared by these paths: while it is set, a flip keeps the vertical
 * speed and stays quiet, and a speed change is not announced as one. Mode switches run through one
 * flag setter that also clears the other vehicles, so at most one mode flag stays set.
 */
#include "gameplay/player/motion/PlayerMotion.h"

#include <cmath>

#include "gameplay/player/motion/CollisionBody.h"

namespace gameplay {

namespace {

// The three physics values of each speed setting.
struct SpeedRow {
    // The lookup key, compared exactly: a speed matches a row only if it is the same float that
    // `state::speedFactor` yields.
    float speed;
    double jumpAccel;
    double gravity;
    double xVelocity;
};
using state::SpeedIndex;
constexpr SpeedRow kSpeedTable[] = {
    {state::speedFactor(SpeedIndex::Slow), 10.620032, 0.940199, state::xVelocity(SpeedIndex::Slow)},
    {state::speedFactor(SpeedIndex::Normal), kBaseJumpAccel, kBaseGravity, kBaseXVelocity},
    {state::speedFactor(SpeedIndex::Fast), 11.420032, 0.957199, state::xVelocity(SpeedIndex::Fast)},
    {state::speedFactor(SpeedIndex::Fastest), 11.230032, 0.961199, state::xVelocity(SpeedIndex::Fastest)},
};
// Any other speed keeps jump and gravity and runs at the normal rate.
constexpr double kFallbackXVelocity = kBaseXVelocity;

constexpr float kWaveGroundHeight = 20;
constexpr float kGroundHeight = 30;
constexpr engine::Size kObjectBox{30, 30};
constexpr engine::Size kWaveObjectBox{10, 10};

}  // namespace

// Passes itself on as the host, so the events of the flip come back to the same layer that was
// asked for it.
void PlayerHost::flipGravity(PlayerMotion& player, bool flipped, bool instant) {
    player.flipGravity(flipped, instant, *this);
}

void PlayerHost::destroyPlayer(PlayerMotion& player) {
    player.tookDamage = true;
}

void PlayerMotion::tell(PlayerHost& host, PlayerEvent event) {
    turn.onEvent(*this, event);
    host.playerEvent(*this, event);
}

// The cube has no flag of its own: it is what remains when all five are false.
PlayerMode PlayerMotion::mode() const {
    if (flyMode) return PlayerMode::Ship;
    if (birdMode) return PlayerMode::Ufo;
    if (dartMode) return PlayerMode::Wave;
    if (rollMode) return PlayerMode::Ball;
    if (robotMode) return PlayerMode::Robot;
    return PlayerMode::Cube;
}

bool PlayerMotion::playerIsFalling() const {
    if (gravityFlipped) return yVelocity > 2 * gravity;
    float g = static_cast<float>(gravity);
    if (dualMode) g = -g;
    return yVelocity < 2 * g;
}

// The position is the centre of the box. A mini player with the 30 by 30 box at x 100 gets a width
// of 18 and a left edge at 91.
engine::Rect PlayerMotion::getObjectRect() const {
    float width = objectBox.width * playerScale;
    float height = objectBox.height * playerScale;
    return {position.x - width / 2, position.y - height / 2, width, height};
}

engine::Rect PlayerMotion::getObjectRect(float scaleX, float scaleY) const {
    return scaledRect(getObjectRect(), scaleX, scaleY);
}

void PlayerMotion::pushButton(PlayerHost& host, PlayerButton button) {
    if (isLocked) return;
    // Told before `upKeyDown` changes, and only when the button was up, so a repeated press adds
    // no second corner to the trail.
    if (!buttonDown(button)) tell(host, PlayerEvent::StreakPoint);
    if (button != PlayerButton::Jump) return;
    host.recordAction(true, *this);
    upKeyDown = true;
    upKeyPressed = true;
    // A ring takes the press before the ground does, so one press cannot cause both jumps.
    if (touchedRing) {
        ringJump(host);
        return;
    }
    if (isFlying()) return;  // the next step applies the press
    // A grounded vehicle jumps at once, with zero elapsed time, instead of waiting for the next
    // step.
    if (canJump) updateJump(0, host);
}

void PlayerMotion::releaseButton(PlayerHost& host, PlayerButton button) {
    if (buttonDown(button)) tell(host, PlayerEvent::StreakPoint);
    if (button != PlayerButton::Jump) return;
    host.recordAction(false, *this);
    upKeyDown = false;
    upKeyPressed = false;
    releasedSinceJump = true;
}

void PlayerMotion::resetObject(engine::Point start) {
    restoring = true;
    // Building a default player and assigning it whole clears the logs, the object pointers and
    // the held button too. A new field is therefore reset unless it is copied over here.
    PlayerMotion fresh;
    // What survives a restart: identity, dual link, the clock and whether
    // the layer wants the restart's effects.
    fresh.isSecondPlayer = isSecondPlayer;
    fresh.dualMode = dualMode;
    fresh.clkTimer = clkTimer;
    fresh.disableEffects = disableEffects;
    fresh.restoring = true;
    fresh.turn = turn;
    *this = fresh;
    position = start;
    // Both positions start equal, so the jump back to the start is not measured as movement.
    previousPosition = start;
    restoring = false;
}

void PlayerMotion::lockPlayer(PlayerHost& host) {
    isLocked = true;
    turn.stopTurns();
    // Releasing works although `isLocked` is already set, because only presses check the lock; the
    // host still gets its release record.
    releaseButton(host);
    onGround = false;
}

void PlayerMotion::playerTeleported() {
    onGround = false;
    lastGroundPos = {};
}

void PlayerMotion::copyAttributes(const PlayerMotion& other, PlayerHost& host) {
    restoring = true;
    // The clock must come before the flip below, which stamps `lastFlipTime` with it.
    clkTimer = other.clkTimer;
    position = other.position;
    // The previous position comes along, so the step measured from it stays
    // one step's movement (the groups that follow the player read it).
    previousPosition = other.previousPosition;
    lastYVel = other.lastYVel;
    flipGravity(other.gravityFlipped, true, host);
    const bool modeChanged = flyMode != other.flyMode || birdMode != other.birdMode ||
                             rollMode != other.rollMode || dartMode != other.dartMode ||
                             robotMode != other.robotMode;
    // The flags are written directly rather than through the toggles, which would halve the
    // vertical speed and tell of each vehicle left. The ground height and box, which the wave's
    // toggle normally sets, are therefore copied as well.
    flyMode = other.flyMode;
    birdMode = other.birdMode;
    rollMode = other.rollMode;
    dartMode = other.dartMode;
    robotMode = other.robotMode;
    groundHeight = other.groundHeight;
    objectBox = other.objectBox;
    if (modeChanged) tell(host, PlayerEvent::ModeChanged);
    timeMod = other.timeMod;
    playerXVelocity = other.playerXVelocity;
    jumpAccel = other.jumpAccel;
    gravity = other.gravity;
    tell(host, PlayerEvent::SpeedSet);
    togglePlayerScale(other.isMini(), host);
    yVelocity = other.yVelocity;
    restoring = false;
    upKeyDown = other.upKeyDown;
    upKeyPressed = other.upKeyPressed;
}

void PlayerMotion::spawnFromPlayer(const PlayerMotion& other, PlayerHost& host) {
    copyAttributes(other, host);
    flipGravity(!other.gravityFlipped, true, host);
    // This flip runs with `restoring` off and halves the speed, so the full value is written after
    // it: 8 on the other player becomes -8 here, not -4.
    yVelocity = -other.yVelocity;
    canJump = false;
    onGround = false;
    if (dartMode) tell(host, PlayerEvent::StreakPoint);
}

void PlayerMotion::setModeFlag(bool& flag, bool on, int portalType, PlayerHost& host) {
    lastModeTime = static_cast<float>(clkTimer);
    hasChangedMode = true;
    flag = on;
    // Clearing the others re-enters this method with `on` false, which stops the recursion there.
    // The new flag is already set by then, so the events of the vehicles being left see the new
    // mode.
    if (on) switchedToMode(portalType, host);
    tell(host, PlayerEvent::ModeChanged);
}

// Ship, UFO and wave share their first steps: no rotation, half the
// vertical speed, off the ground, no jump pending.
void PlayerMotion::switchFlyingMode(bool& flag, bool on, int portalType, PlayerHost& host) {
    // Without this return, touching a portal of the current mode would halve the speed again.
    // Going from ship to UFO halves it twice, once for leaving and once for entering: 8 becomes 4,
    // then 2.
    if (flag == on) return;
    setModeFlag(flag, on, portalType, host);
    rotationRunning = false;
    yVelocity *= 0.5;
    onGround = false;
    canJump = false;
    jumpFlag = false;
}

void PlayerMotion::toggleFlyMode(bool on, PlayerHost& host) {
    switchFlyingMode(flyMode, on, PortalType::Ship, host);
}

void PlayerMotion::toggleBirdMode(bool on, PlayerHost& host) {
    switchFlyingMode(birdMode, on, PortalType::Ufo, host);
}

void PlayerMotion::toggleRollMode(bool on, PlayerHost& host) {
    // Unlike the flying modes, the ball keeps its vertical speed, ground contact and pending jump.
    if (rollMode == on) return;
    setModeFlag(rollMode, on, PortalType::Ball, host);
    rotationRunning = false;
}

void PlayerMotion::toggleDartMode(bool on, PlayerHost& host) {
    if (dartMode == on) return;
    if (on) {
        switchFlyingMode(dartMode, true, PortalType::Wave, host);
        groundHeight = kWaveGroundHeight;
        objectBox = kWaveObjectBox;
    } else {
        // Leaving the wave skips the shared flying steps, so the vertical speed is not halved; the
        // normal ground height and box have to be put back.
        setModeFlag(dartMode, false, PortalType::Wave, host);
        groundHeight = kGroundHeight;
        objectBox = kObjectBox;
    }
}

void PlayerMotion::toggleRobotMode(bool on, PlayerHost& host) {
    if (robotMode == on) return;
    setModeFlag(robotMode, on, PortalType::Robot, host);
    if (on) robotBoostTime = kRobotBoostLimit;
    rotationRunning = false;
}

void PlayerMotion::switchedToMode(int portalType, PlayerHost& host) {
    if (portalType != PortalType::Ship) toggleFlyMode(false, host);
    if (portalType != PortalType::Ufo) toggleBirdMode(false, host);
    if (portalType != PortalType::Ball) toggleRollMode(false, host);
    if (portalType != PortalType::Wave) toggleDartMode(false, host);
    if (portalType != PortalType::Robot) toggleRobotMode(false, host);
}

void PlayerMotion::enterVehicle(int portalType, PlayerHost& host) {
    // All other vehicles are left first, so a change from ship to ball tells `ModeChanged` twice:
    // once with no flag set, then as a ball. If the vehicle is already the right one, nothing
    // happens.
    switchedToMode(portalType, host);
    switch (portalType) {
        case PortalType::Ship:
            toggleFlyMode(true, host);
            break;
        case PortalType::Ball:
            toggleRollMode(true, host);
            break;
        case PortalType::Ufo:
            toggleBirdMode(true, host);
            break;
        case PortalType::Wave:
            toggleDartMode(true, host);
            break;
        case PortalType::Robot:
            toggleRobotMode(true, host);
            break;
        default:
            break;
    }
}

void PlayerMotion::togglePlayerScale(bool mini, PlayerHost& host) {
    float scale = mini ? kMiniScale : kNormalScale;
    // Exact comparison works because the scale is only ever one of the two constants here.
    if (playerScale == scale) return;
    playerScale = scale;
    tell(host, PlayerEvent::SizeChanged);
}

void PlayerMotion::updateTimeMod(float speed, PlayerHost& host) {
    // Compared before `timeMod` is overwritten, or no change would ever be seen.
    const bool changed = !restoring && speed != timeMod;
    timeMod = speed;
    playerXVelocity = kFallbackXVelocity;
    for (const SpeedRow& row : kSpeedTable) {
        if (row.speed != speed) continue;
        jumpAccel = row.jumpAccel;
        gravity = row.gravity;
        playerXVelocity = row.xVelocity;
    }
    // Told after the change, so the streaks and the robot's pace see the new speed.
    if (changed) tell(host, PlayerEvent::SpeedChanged);
    tell(host, PlayerEvent::SpeedSet);
}

void PlayerMotion::flipGravity(bool flipped, bool instant, PlayerHost& host) {
    if (gravityFlipped == flipped) return;
    gravityFlipped = flipped;
    lastFlipTime = clkTimer;
    hasFlipped = true;
    // Zero means no contact, so what was met under the old gravity does not count for the rest of
    // the step.
    topContact = 0;
    bottomContact = 0;
    if (onSlope || wasOnSlope) slopeWith = !slopeWith;
    resetCollisionLog();
    if (!restoring) yVelocity *= 0.5;
    tell(host, instant || restoring ? PlayerEvent::GravityFlippedQuietly : PlayerEvent::GravityFlipped);
    // Balls and waves never get the jump flag from a flip, nor does a flip made while restoring.
    if (!rollMode && host.flipCountsAsJump() && !dartMode && !restoring) jumpFlag = true;
    // Whoever flips through a portal or pad has to write `portalP` beforehand, since it is read
    // here.
    lastGroundPos = portalP;
    canJump = false;
}

void PlayerMotion::hardFlipGravity(PlayerHost& host) {
    flipGravity(!gravityFlipped, true, host);
    // Replaces the halved speed with a push towards the new floor. `flipMod` already reflects the
    // flip: a player turned upside down gets 2, one turned upright gets -2.
    yVelocity = -2 * flipMod();
}

}  // namespace gameplay
