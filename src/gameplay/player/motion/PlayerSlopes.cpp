// How the player stands on, slides along, hits and leaves slopes. A slope's
// flat faces and side walls are thin blocks; its surface places the player,
// tilts it and gives it a vertical slope speed that becomes a launch when
// the player runs off the end.

#include <algorithm>
#include <cmath>

#include "gameplay/player/motion/CollisionBody.h"
#include "gameplay/player/motion/PlayerMotion.h"

namespace gameplay {

namespace {

constexpr double kSafeTime = 0.1;
constexpr float kSwitchLift = 20;
constexpr float kCeilingDeathDepth = 2;
constexpr float kCeilingPushOut = 2;
constexpr float kSinkReach = 5;  // times the step
constexpr float kClimbShare = 1.4f;
constexpr float kAngleShare = 0.8f;
constexpr float kMaxAngleShare = 1.1f;
constexpr float kFlyingSlopeShare = 0.75f;
constexpr float kFlyingPush = 2;
constexpr double kEntryRamp = 0.1;
constexpr float kEntryRampRate = 10;
constexpr float kEntryRampFloor = 0.4f;

}  // namespace

// Returns true when the caller must not treat the slope as a surface. The slope already held as
// current skips these tests, so its own wall and flat face cannot stop a player riding it.
bool PlayerMotion::preSlopeCollision(float step, CollisionBody* slope, PlayerHost& host) {
    if (currentSlope && currentSlope->getM_ID() == slope->getM_ID()) return false;
    const engine::Rect r = slope->getObjectRect();
    const engine::Rect player = getObjectRect();
    const bool outran = slope->getRealPosition().x - slope->getLastPosition().x >
                        timeMod * static_cast<float>(playerXVelocity) * step;
    bool handled = false;
    float inset = 0;
    // A wall or flat face is a thin block: like any block it acts only on a
    // player whose box overlaps it. The collision pass offers a slope from
    // a box twice its size, so a player up to half a slope away reaches here.
    auto strip = [&](const engine::Rect& rect) {
        if (getObjectRect().intersectsRect(rect)) collidedWithObject(step, slope, rect, host);
        handled = true;
    };
    if (slope->slopeWallLeft() && position.x < r.getMinX()) {
        strip(engine::Rect(r.getMinX(), r.getMinY(), 1, r.size.height));
    } else if (!slope->slopeWallLeft() && outran && position.x > r.getMaxX()) {
        // The right side counts only when the slope moves right faster than the player and so can
        // catch it from behind. The inset then keeps the flat face off this wall's column.
        strip(engine::Rect(r.getMaxX() - 1, r.getMinY() + 1, 1, r.size.height - 2));
        inset = 1;
    }
    if (slope->slopeFloorTop() && position.y >= r.getMaxY())
        strip(engine::Rect(r.getMinX() + inset, r.getMaxY() - 1, r.size.width - 2 * inset, 1));
    else if (!slope->slopeFloorTop() && position.y <= r.getMinY() + 1)
        strip(engine::Rect(r.getMinX() + inset, r.getMinY(), r.size.width - 2 * inset, 1));

    if (!handled) {
        slopeSeen = false;
        if (!onSlope) {
            if (!currentSlope) {
                currentSlope = slope;
            } else {
                auto upFloorBottom = [](const CollisionBody* s) {
                    return s->getUpSlope() && !s->slopeFloorTop();
                };
                float currentX = currentSlope->getObjectRect().getMinX();
                // If either slope is an upward one with its surface on top, the new slope wins
                // only when the current one is of that kind and starts further left. Otherwise the
                // leftmost slope wins.
                if (upFloorBottom(currentSlope) || upFloorBottom(slope)) {
                    if (upFloorBottom(currentSlope) && currentX < r.getMinX()) currentSlope = slope;
                } else if (r.getMinX() < currentX) {
                    currentSlope = slope;
                }
            }
        }
    }
    // A handled side ends the test even if its strip missed the player, so someone beside the wall
    // or behind the flat face is not lifted onto the surface.
    return handled || !r.intersectsRect(player);
}

// Works out the centre height that would rest the player on the surface, decides whether there is
// contact, and only then records the slope state that exitSlope() later turns into a launch.
// `forced` skips preSlopeCollision() and widens the contact tolerance by the slope's own movement.
void PlayerMotion::collidedWithSlope(float step, CollisionBody* slope, bool forced, PlayerHost& host) {
    if (!slope) return;
    if (!forced && preSlopeCollision(step, slope, host)) return;

    const engine::Rect r = slope->getObjectRect();
    const engine::Rect player = getObjectRect();
    const float halfH = player.size.height / 2;
    const float xSpeed = timeMod * static_cast<float>(playerXVelocity);
    const bool outran = slope->getRealPosition().x - slope->getLastPosition().x > xSpeed * step;
    const bool floorTop = slope->slopeFloorTop();
    const bool already = onSlope || wasOnSlope;
    const float flip = static_cast<float>(flipMod());

    // In effect, w means the surface falls, in the sense of the player's gravity, as the player
    // runs along it: a down slope normally, an up slope when flipped. A slope that outruns the
    // player reverses this, because the player slides back along it.
    bool w = slope->getUpSlope() != outran;
    if (!gravityFlipped) w = !w;

    if (already && slopeYVel * flip > 0 && w && floorTop == lastSlopeFloorTop &&
        gravityFlipped == lastSlopeFloorTop)
        return;

    // Vertical speed along the surface: a slope 60 wide and 30 high at speed 5 gives 2.5. While
    // the player is being carried up, a slope with a smaller value cannot take over.
    const float climb = r.size.height / (r.size.width / xSpeed);
    if (already && slopeYVel * flip > 0 && climb < lastClimbSpeed) return;

    const float verticalMove = slope->getRealPosition().y - slope->getLastPosition().y;
    const bool movedAway = gravityFlipped ? verticalMove > 0 : verticalMove < 0;
    // Reach that keeps the player on a surface dropping away: 1 on a falling slope, 4 once riding.
    // If that slope also sinks by 3 in a step of 1, the reach is 7; the added part is limited to 5
    // times the step.
    float o = w ? 1.0f : 0.0f;
    if (already) o *= 4;
    if (forced || movedAway) o += std::min(std::abs(verticalMove), kSinkReach * step);

    const float feet = position.y - flip * (halfH / std::cos(slopeAngle) + o);
    if (!already) {
        if (!player.intersectsRect(
                engine::Rect(r.getMinX(), r.getMinY() + 1, r.size.width, r.size.height - 2)))
            return;
    } else if (gravityFlipped ? feet < r.getMinY() : feet > r.getMaxY()) {
        return;
    }

    // Riding one slope and meeting another that faces the other way means being squeezed. The lift
    // moves the contact height 20 scaled units deeper, so that a light touch between the two does
    // not count as a crush.
    const bool switching = already && slope->getM_ID() != currentSlopeId && floorTop != lastSlopeFloorTop;
    const float lift = switching ? kSwitchLift * playerScale : 0;
    // Centre-to-surface distance for a box tilted with the slope: a height of 30 on 45 degrees
    // gives about 21.2 instead of 15.
    const float k = player.size.height / std::cos(slope->getSlopeAngle()) * 0.5f;
    bool far = false;
    bool near = false;
    float h;
    if (floorTop) {
        float l = slope->slopeYPos(position.x) - k + lift;
        float farLimit = r.getMinY() - halfH + lift;
        if (!(l > farLimit)) {
            l = farLimit;
            far = true;
        }
        near = r.getMaxY() <= l;
        h = std::min(l, r.getMaxY());
    } else {
        float l = slope->slopeYPos(position.x) + k - lift;
        float farLimit = r.getMaxY() + halfH - lift;
        // Levels the player off at the end of the slope. With a top of 60 and that same box, a
        // surface height of 58 would put the centre at 79.2; the limit holds it at 75, flat on the
        // top edge.
        if (!(l < farLimit)) {
            l = farLimit;
            far = true;
        }
        near = r.getMinY() >= l;
        h = std::max(l, r.getMinY());
    }

    // True when the surface is overhead for the player's current gravity.
    const bool ceiling = floorTop != gravityFlipped;
    bool contact;
    if (ceiling) {
        float margin = w ? 0 : ((isFlying() && upKeyDown) ? (already ? 2.0f : 1.0f) : o);
        bool past = gravityFlipped ? position.y < h : position.y > h;
        bool within = gravityFlipped ? position.y < h + margin : position.y > h - margin;
        contact = past || (!already && !switching && !(isFlying() && w) && within);
        if (contact && (isCube() || robotMode)) {
            // Cubes and robots do not ride overhead slopes: they are pushed out during the safe
            // time, killed when more than 2 units deep, and otherwise just lose jump and ground.
            // The return leaves the slope state untouched.
            if (isSafeMode(kSafeTime) || isSafeFlip(kSafeTime)) {
                position.y = h;
                yVelocity = gravityFlipped ? std::max(yVelocity, 2.0) : std::min(yVelocity, -2.0);
            } else if ((position.y - h) * flip > kCeilingDeathDepth) {
                killFromCollision(host);
            }
            canJump = false;
            onGround = false;
            return;
        }
    } else {
        // A player below the surface is in contact regardless. This decides who may also snap down
        // from slightly above: newcomers who are not jumping away on a falling slope, or, on a
        // rising one, anyone it was forced on or moved away from.
        bool candidate =
            w ? (!switching && !already && (!isJumping || (isFlying() && !(flyMode && upKeyDown))))
              : (forced || movedAway);
        bool below = gravityFlipped ? position.y > h : position.y < h;
        bool close = gravityFlipped ? h - position.y < o : position.y - h < o;
        bool ufoOk = !birdMode || (gravityFlipped ? yVelocity >= 0 : yVelocity <= 0);
        contact = below || (candidate && close && ufoOk);
    }

    if (contact && (switching || slope->getDamaging() || dartMode)) {
        killFromCollision(host);
        return;
    }
    if (!contact) return;
    if (already) {
        bool sameClamp = (far && farClamp) || (near && nearClamp);
        // Resting at an unchanged height must not land again, as hitGround() would zero the
        // velocity and repeat its events.
        if (h == lastTargetHeight || (verticalMove != 0 && sameClamp)) return;
    }

    lastSlopeFloorTop = floorTop;
    lastSlope = slope;
    currentSlope = slope;
    slopeExtraTolerance = k - halfH;
    lastTargetHeight = h;
    currentSlopeId = slope->getM_ID();
    slopeWith = w;
    farClamp = far;
    nearClamp = near;
    const float previousAngle = slopeAngle;
    slopeAngle = slope->getSlopeAngle() * flip;
    if (!w) slopeAngle = -slopeAngle;
    if (outran) slopeAngle = -slopeAngle;
    position.y = h;
    onSlope = true;
    // Passing straight on to another slope keeps the first entry time, so the launch ramp does not
    // start over.
    if (!already) slopeEntryTime = clkTimer;

    if (ceiling) {
        bool skip = (isFlying() || rollMode) && !upKeyDown && w && already;
        if (!skip) {
            yVelocity = gravityFlipped ? std::max(yVelocity, 0.0) : std::min(yVelocity, 0.0);
            canJump = false;
            onGround = false;
            updateCollide(false, slope->getM_ID());
        }
        if (isFlying() && !upKeyDown && w) {
            double push = -kCeilingPushOut * flip;
            if (gravityFlipped ? yVelocity < push : yVelocity > push) yVelocity = push;
        }
    } else {
        // A flyer holding up on a rising floor slope must not land, since hitGround() would cancel
        // its climb; it gets at least 2 units of speed off the surface instead.
        bool skip = isFlying() && upKeyDown && !w;
        if (!skip) {
            hitGround(false, host);
            updateCollide(true, slope->getM_ID());
            groundSlope = slope;
            if (gravityFlipped ? verticalMove < 0 : verticalMove > 0) platformSpeed = verticalMove / step;
        }
        if (isFlying() && upKeyDown && !w) {
            double push = kFlyingPush * flip;
            if (gravityFlipped ? yVelocity > push : yVelocity < push) yVelocity = push;
        }
    }

    lastClimbSpeed = climb;
    // The angle share favours gentle slopes up to 1.1. At 45 degrees and a climb of 5 it is about
    // 1.02, giving 7.1; for a slope half as high as wide and a climb of 2.5 it is capped, giving
    // 3.85.
    slopeYVel = climb * kClimbShare * std::min(kAngleShare / slope->getSlopeAngle(), kMaxAngleShare);
    if (w && !(outran && slope->getUpSlope() == gravityFlipped)) slopeYVel = -slopeYVel;
    slopeYVel *= flip;
    if (isFlying() || rollMode) slopeYVel *= kFlyingSlopeShare;
    // The icon follows the surface frame by frame; only a ball's roll changes here.
    if (rollMode && slopeAngle != previousAngle) tell(host, PlayerEvent::SlopeRoll);
}

// A slope only just touched gives a partial launch: 0.02 after entry the share is the floor of
// 0.4, at 0.07 it is 0.7, and from 0.1 on it is full.
float PlayerMotion::getModifiedSlopeYVel() const {
    double t = clkTimer - slopeEntryTime;
    float f = t < kEntryRamp ? std::max(kEntryRampRate * static_cast<float>(t), kEntryRampFloor) : 1.0f;
    return slopeYVel * f;
}

// A falling overhead slope may only speed the player up toward its floor; if it already moves that
// way faster than v, the boost would slow it and is refused.
bool PlayerMotion::isBoostValid(double v) const {
    if (!gravityFlipped && lastSlopeFloorTop && slopeWith) return yVelocity > v;
    if (gravityFlipped && !lastSlopeFloorTop && slopeWith) return yVelocity < v;
    return true;
}

void PlayerMotion::exitSlope(PlayerHost& host) {
    const float s = slopeYVel;
    const bool launch =
        (s < 0 && yVelocity > s && lastSlopeFloorTop) || (s > 0 && yVelocity < s && !lastSlopeFloorTop);
    // `launch` already requires the player to be slower than the slope speed. A cube or robot in
    // mid-jump also keeps its jump speed rather than the slope's.
    if (launch && (!isJumping || isFlying() || rollMode)) {
        double v = getModifiedSlopeYVel();
        if (isBoostValid(v)) boostPlayer(v, host);
    } else if ((gravityFlipped ? s > 0 : s < 0) && !isJumping && !upKeyDown && !upKeyPressed &&
               gravityFlipped == lastSlopeFloorTop) {
        onGround = false;
        // Running off the bottom of a falling floor slope keeps the descent speed, so the path
        // continues the slope's line instead of starting a fall from rest.
        yVelocity = -lastClimbSpeed * flipMod();
        canJump = false;
        rotationRunning = true;
        tell(host, PlayerEvent::RotationStarted);
    }
    // Cleared last, because the launch and the descent above read these values.
    lastClimbSpeed = 0;
    slopeYVel = 0;
    slopeAngle = 0;
    lastSlope = nullptr;
}

}  // namespace gameplay
