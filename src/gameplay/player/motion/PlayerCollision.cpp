// How the player answers a solid block or a moving platform once the
// collision pass has found an overlap: landing, ceilings, riding and leaving
// platforms, being crushed, dying from the side. The feet are the side
// toward gravity; flipMod turns every offset toward them.

#include <algorithm>
#include <cmath>

#include "gameplay/player/motion/CollisionBody.h"
#include "gameplay/player/motion/PlayerMotion.h"

namespace gameplay {

namespace {

// How far past the feet an edge may lie and still count as ground. With the centre at 100 and a
// half height of 15, the feet are at 85, so a block top up to 95 can be landed on.
constexpr float kFeetTolerance = 10;
constexpr float kFlyingFeetTolerance = 6;
constexpr float kFastPlatform = 5;
// Share of the player's box used for the death test: a 30 by 30 player dies only when its middle 9
// by 9 overlaps.
constexpr float kInnerBox = 0.3f;
constexpr float kSlopeUnderScaleX = 1.2f;
constexpr float kSlopeUnderScaleY = 1.1f;
constexpr float kAboveSlopeMargin = 2;
constexpr double kSafeFlipTime = 0.1;
constexpr float kSqueezeShare = 0.8f;
constexpr float kStickReach = 5;  // times the step
constexpr float kLaunchSpeed = 5;
constexpr float kLaunchChange = 1;
constexpr float kMaxLaunch = 20;

// The standard jumps from block to block at each speed: the x distance for a
// rise of 30, a drop of 30 and a rise of 60, and the tolerance.
struct SnapRow {
    float speed;
    float up30;
    float up30Mini;
    float down30;
    float up60;
    float tolerance;
};
// At normal speed and full size, for example, a block 30 higher fits when it lies 120 further on,
// give or take 1.
constexpr SnapRow kSnapTable[] = {
    {state::speedFactor(state::SpeedIndex::Slow), 90, 90, 120, 60, 1},
    {state::speedFactor(state::SpeedIndex::Normal), 120, 90, 150, 90, 1},
    {state::speedFactor(state::SpeedIndex::Fast), 150, 90, 195, 120, 2},
    {state::speedFactor(state::SpeedIndex::Fastest), 180, 90, 225, 135, 2},
};
// Used when the player's speed equals no row of the table; its own speed of 0 is never compared.
constexpr SnapRow kSnapFallback{0, 120, 120, 150, 90, 1};

// "Toward" means pressing against the feet: upward under normal gravity, downward when flipped. An
// object without vertical movement fails both this test and the next.
bool movedTowardFeet(const CollisionBody& object, bool flipped) {
    float dy = object.getRealPosition().y - object.getLastPosition().y;
    return flipped ? dy < 0 : dy > 0;
}

bool movedAwayFromFeet(const CollisionBody& object, bool flipped) {
    float dy = object.getRealPosition().y - object.getLastPosition().y;
    return flipped ? dy > 0 : dy < 0;
}

// The rect grown by `amount` on the side that faces the player's feet.
engine::Rect extendTowardFeet(engine::Rect rect, float amount, bool flipped) {
    // The origin is the lower edge, so flipped gravity moves it down before the height grows. A
    // rect from 0 to 30 grown by 5 spans 0 to 35, or -5 to 30 when flipped.
    if (flipped) rect.origin.y -= amount;
    rect.size.height += amount;
    return rect;
}

}  // namespace

// Prepares the state for one collision pass and has to run before it. Contacts of 0 mean none yet,
// and the slope flag moves to `wasOnSlope` so that leaving a slope can be noticed afterwards.
void PlayerMotion::preCollision() {
    topContact = 0;
    bottomContact = 0;
    wasOnSlope = onSlope;
    onSlope = false;
    // Snapping is open only to a player who enters the pass in the air; `snapFrom` keeps the block
    // of the earlier landing while `snapObject` may change.
    snapOpen = !onGround;
    snapFrom = snapObject;
    // A slope outlives one pass: the first raises `slopeSeen`, and if the flag is still up at the
    // next, the slope is dropped.
    if (slopeSeen)
        currentSlope = nullptr;
    else
        slopeSeen = true;
}

void PlayerMotion::storeCollision(bool top, int id) {
    // The level's floor and corridor edges count as id 0, so standing on the
    // floor keeps the bottom log filled like standing on a block.
    int& last = top ? lastTopId : lastBottomId;
    // Skips only direct repeats: 4, 4, 7, 4 is logged as 4, 7, 4. That is enough, since the log is
    // only searched for membership and emptiness.
    if (id == last) return;
    last = id;
    (top ? topLog : bottomLog).push_back(id);
}

void PlayerMotion::updateCollideTop(float y, int id) {
    // Keeps the ceiling nearest the player: of contacts at 120 and 110 the lower one stays, or the
    // higher one under flipped gravity.
    if (topContact == 0 || (gravityFlipped ? y > topContact : y < topContact)) topContact = y;
    storeCollision(true, id);
}

void PlayerMotion::updateCollideBottom(float y, int id) {
    // The mirror of the top contact: the highest floor wins under normal gravity and the lowest
    // when flipped.
    if (bottomContact == 0 || (gravityFlipped ? y < bottomContact : y > bottomContact)) bottomContact = y;
    storeCollision(false, id);
}

// Takes the contact from the player's own edge, so the position must be settled first. At y 100
// with a height of 30 the bottom contact is 85, or 115 when flipped.
void PlayerMotion::updateCollide(bool bottom, int id) {
    float half = getObjectRect().size.height * 0.5f;
    if (bottom)
        updateCollideBottom(position.y - half * flipMod(), id);
    else
        updateCollideTop(position.y + half * flipMod(), id);
}

void PlayerMotion::resetCollisionLog() {
    topLog.clear();
    bottomLog.clear();
    // -1 rather than 0, because 0 is the id of the floor and must count as new.
    lastTopId = -1;
    lastBottomId = -1;
}

bool PlayerMotion::killFromCollision(PlayerHost& host) {
    // During playback this collision does not kill, and the caller gets false as if nothing had
    // been hit.
    if (host.isPlaybackMode()) return false;
    host.destroyPlayer(*this);
    return true;
}

bool PlayerMotion::collidedWithObject(float step, CollisionBody* object, PlayerHost& host) {
    return collidedWithObject(step, object, engine::Rect{}, host);
}

// Sorts an overlap into landing, head contact, breaking or death. An edge within tolerance, now or
// at the previous position, makes it a contact; otherwise the inner box decides. True means the
// player was settled, held or killed, or a block was broken. False can still come with a changed
// position, when a platform merely pushed the player.
bool PlayerMotion::collidedWithObject(float step, CollisionBody* object, const engine::Rect& givenRect,
                                      PlayerHost& host) {
    // True without an object too, so `!custom` guards the later reads of the object's type and
    // position.
    const bool custom = givenRect.size.width != 0 || givenRect.size.height != 0 || !object;
    const engine::Rect rect = (givenRect.size.width != 0 || givenRect.size.height != 0 || !object)
                                  ? givenRect
                                  : object->getObjectRect();
    const int id = object ? object->getM_ID() : 0;
    const float flip = static_cast<float>(flipMod());
    const engine::Rect player = getObjectRect();
    const float halfH = player.size.height / 2;
    const float y = position.y;
    const float prevY = previousPosition.y;

    // Signed toward the head, so the same sums work for both gravities: +10 normally and -10 when
    // flipped.
    float c = (isFlying() ? kFlyingFeetTolerance : kFeetTolerance) * flip;
    if (wasOnSlope) c += slopeExtraTolerance * flip;

    bool fast = false;
    bool rising = false;
    bool falling = false;
    if (object && object->getLastPosition() != object->getRealPosition()) {
        if (movedTowardFeet(*object, gravityFlipped)) {
            // A platform that rose 3 in a step of 0.5 has speed 6: that counts as fast and widens
            // the tolerance from 10 to 16. `postCollision` passes a step of 0, but only for
            // objects moving away from the feet, which do not reach this division.
            platformSpeed = (object->getRealPosition().y - object->getLastPosition().y) / step;
            fast = std::abs(platformSpeed) > kFastPlatform;
            c += std::abs(platformSpeed) * flip;
            rising = true;
        } else {
            // Covers every other move, a purely sideways one included.
            falling = true;
        }
    }

    bool head = false;
    // The dart has no landing or ceiling contact; it goes straight to the death test.
    if (!dartMode) {
        bool slopeUnder = false;
        // A current slope counts if the player is or was on it, or if the object's centre lies
        // between its ends. `custom` is tested before the object's position because there may be
        // no object.
        if ((onSlope || wasOnSlope ||
             (currentSlope &&
              (custom || (object->getRealPosition().x > currentSlope->getObjectRect().getMinX() &&
                          object->getRealPosition().x < currentSlope->getObjectRect().getMaxX())))) &&
            currentSlope) {
            slopeUnder =
                player.intersectsRect(currentSlope->getObjectRect(kSlopeUnderScaleX, kSlopeUnderScaleY));
        }
        const bool breakable = !custom && object->getType() == BodyType::Breakable;
        auto slopeSurface = [&] { return currentSlope->slopeYPos(rect.getMidX()); };

        // Testing the previous position as well catches a fast fall. With centres at 112 and then
        // 100, the limits are 107 and 95, so a block top at 104 still counts as under the feet.
        const float feetNow = y - halfH * flip + c;
        const float feetBefore = prevY - halfH * flip + c;
        if (!gravityFlipped ? (rect.getMinY() >= feetNow || rect.getMinY() >= feetBefore)
                            : (rect.getMaxY() <= feetNow || rect.getMaxY() <= feetBefore)) {
            head = true;
            if (!breakable) updateCollideTop(gravityFlipped ? rect.getMaxY() : rect.getMinY(), id);
        }

        const float headNow = y + halfH * flip - c;
        const float headBefore = prevY + halfH * flip - c;
        auto innerBoxHits = [&] { return getObjectRect(kInnerBox, kInnerBox).intersectsRect(rect); };
        // The position is set first because the snap and the contact log both read it. A contact
        // on the head side is not stored as ground, so a flying player does not ride a ceiling.
        auto settle = [&](float newY, bool noEffects, bool stand) {
            position.y = newY;
            checkSnapJumpToObject(object);
            hitGround(noEffects, host);
            if (!head && stand) {
                updateCollide(true, id);
                lastGroundObject = object;
            }
            if (isFlying() && rising && head) yVelocity = platformSpeed;
        };

        // The object lies under the player.
        if (!gravityFlipped || isFlying() || rollMode) {
            // When gravity is flipped, the object below is on the head side, so the head limits
            // replace the feet limits.
            float limitNow = gravityFlipped ? headNow : feetNow;
            float limitBefore = gravityFlipped ? headBefore : feetBefore;
            if (rect.getMaxY() <= limitNow || rect.getMaxY() <= limitBefore) {
                // The block's top is no more than 2 above the slope's surface, so the slope
                // carries the player and the block must not catch them.
                bool aboveSlope = slopeUnder && rect.getMaxY() <= slopeSurface() + kAboveSlopeMargin;
                // A flipped bird meets this block with its head and breaks it once the inner box
                // overlaps; a lighter touch goes on to the rules below.
                if (gravityFlipped && birdMode && breakable) {
                    if (innerBoxHits()) {
                        object->destroyObject();
                        return true;
                    }
                }
                // A player moving upward passes the block by, unless a slope or a fast platform is
                // involved.
                if ((yVelocity <= 0 || wasOnSlope || fast || slopeUnder) && !(slopeUnder && aboveSlope)) {
                    settle(rect.getMaxY() + halfH, gravityFlipped && isFlying(), true);
                    return true;
                }
                // The platform catches up with a player still moving upward. It lifts them onto
                // its top and keeps the greater speed: 3 against a platform's 6 becomes 6, while 8
                // stays 8.
                if (!gravityFlipped && !head && rising && rect.getMaxY() > y - halfH) {
                    position.y = rect.getMaxY() + halfH;
                    hitGround(false, host);
                    updateCollide(true, id);
                    lastGroundObject = object;
                    yVelocity = std::max(static_cast<double>(static_cast<float>(yVelocity)),
                                         static_cast<double>(platformSpeed));
                    return false;
                }
                if (gravityFlipped && head && falling && rect.getMaxY() > y - halfH) {
                    position.y = rect.getMaxY() + halfH;
                    hitGround(isFlying(), host);
                    yVelocity = std::max(static_cast<double>(static_cast<float>(yVelocity)),
                                         static_cast<double>(platformSpeed + 1));
                    return false;
                }
                // A contact within tolerance that fits no rule ends here, before the death test.
                return false;
            }
        }

        // The object lies over the player.
        if (gravityFlipped || isFlying() || rollMode) {
            // Mirror of the block above, with the limits exchanged and the speeds compared the
            // other way.
            float limitNow = gravityFlipped ? feetNow : headNow;
            float limitBefore = gravityFlipped ? feetBefore : headBefore;
            if (rect.getMinY() >= limitNow || rect.getMinY() >= limitBefore) {
                bool aboveSlope = slopeUnder && rect.getMinY() >= slopeSurface() - kAboveSlopeMargin;
                if (!gravityFlipped && birdMode && breakable) {
                    // A bird that only brushes the block leaves it whole and is not stopped by it.
                    if (!innerBoxHits()) return false;
                    object->destroyObject();
                    return true;
                }
                if ((yVelocity >= 0 || wasOnSlope || fast || slopeUnder) && !(slopeUnder && aboveSlope)) {
                    settle(rect.getMinY() - halfH, !gravityFlipped && isFlying(), true);
                    return true;
                }
                if (gravityFlipped && !head && rising && rect.getMinY() < y + halfH) {
                    position.y = rect.getMinY() - halfH;
                    hitGround(false, host);
                    updateCollide(true, id);
                    lastGroundObject = object;
                    yVelocity = std::min(static_cast<double>(static_cast<float>(yVelocity)),
                                         static_cast<double>(platformSpeed));
                    return false;
                }
                if (!gravityFlipped && head && falling && rect.getMinY() < y + halfH) {
                    position.y = rect.getMinY() - halfH;
                    hitGround(false, host);
                    yVelocity = std::min(static_cast<double>(static_cast<float>(yVelocity)),
                                         static_cast<double>(platformSpeed - 1));
                    return false;
                }
                return false;
            }
        }
    }

    // Death test: only an overlapping inner box counts.
    if (!getObjectRect(kInnerBox, kInnerBox).intersectsRect(rect)) return false;
    // When `isSafeFlip` allows it, a block on the head side holds the player instead of killing
    // them.
    if (head && isSafeFlip(kSafeFlipTime)) {
        holdOnHeadSide(gravityFlipped ? rect.getMaxY() + halfH : rect.getMinY() - halfH, host);
        return true;
    }
    if (!custom && object->getType() == BodyType::Breakable) {
        object->destroyObject();
        return true;
    }
    return killFromCollision(host);
}

// Evens out standard jumps: if the new block lies one table distance from the last, the player is
// shifted toward the same offset they had on that block.
void PlayerMotion::checkSnapJumpToObject(CollisionBody* object) {
    if (!object || !snapOpen) return;
    const engine::Point q = object->getRealPosition();
    CollisionBody* previous = snapFrom;
    bool snapped = false;
    if (previous && previous->getM_ID() != object->getM_ID() && previous->getType() == BodyType::Solid) {
        const engine::Point p = previous->getRealPosition();
        const SnapRow* row = &kSnapFallback;
        // The comparison is exact, so `timeMod` must hold one of the table's own factors to pick
        // its row.
        for (const SnapRow& candidate : kSnapTable)
            if (candidate.speed == timeMod) row = &candidate;
        const float flip = static_cast<float>(flipMod());
        const float tol = row->tolerance;
        auto fits = [&](float dx, float dy) {
            return std::abs(q.x - (p.x + dx)) <= tol && std::abs(q.y - (p.y + dy * flip)) <= tol;
        };
        if (fits(isMini() ? row->up30Mini : row->up30, 30) || fits(row->down30, -30) || fits(row->up60, 60)) {
            auto target = static_cast<float>(q.x + snapOffset);
            // The shift is at most the tolerance. With an offset of -4 and a block at 220 the
            // target is 216, but from 217.5 a tolerance of 1 allows only 216.5.
            position.x = std::clamp(target, position.x - tol, position.x + tol);
            snapped = true;
            snapOpen = false;
        }
    }
    // The landing's first block is kept unless a later one of the same step snaps.
    if (snapped || snapObject == snapFrom) {
        snapObject = object;
        // Measured after the shift, so the example stores -3.5 for the next jump.
        snapOffset = static_cast<double>(position.x) - static_cast<double>(q.x);
    }
}

void PlayerMotion::holdOnHeadSide(float y, PlayerHost& host) {
    position.y = y;
    hitGround(true, host);
    // Cleared after `hitGround`, so that touching the head side does not leave the player grounded
    // or able to jump.
    onGround = false;
    canJump = false;
}

// Remembers a platform moving away from the feet but still within reach, for `postCollision` to
// stick to. The last match of the step wins.
bool PlayerMotion::testForMoving(float step, CollisionBody* object) {
    if (!object || !movedAwayFromFeet(*object, gravityFlipped)) return false;
    engine::Rect reach = extendTowardFeet(object->getObjectRect(), kStickReach * step, gravityFlipped);
    if (!getObjectRect().intersectsRect(reach)) return false;
    movingCandidate = object;
    return true;
}

void PlayerMotion::crush(PlayerHost& host, bool restoreInPlayback) {
    if (restoreInPlayback || !host.isPlaybackMode()) position = previousPosition;
    // A replay's squeeze is only flagged: the replay goes on.
    if (host.isPlaybackMode())
        tookDamage = true;
    else
        host.destroyPlayer(*this);
}

// Settles what single collisions cannot decide, so it must run after all of them: leaving a slope,
// being squeezed, following platforms and being launched.
void PlayerMotion::postCollision(float step, PlayerHost& host) {
    if (!onSlope && wasOnSlope) exitSlope(host);

    const engine::Rect player = getObjectRect();
    if (topContact != 0 && bottomContact != 0) {
        float gap = std::abs(topContact - bottomContact);
        // A ceiling already behind both the current and the previous position was passed through,
        // and is no squeeze.
        bool passed = gravityFlipped ? (bottomContact > position.y && bottomContact > previousPosition.y)
                                     : (topContact < position.y && topContact < previousPosition.y);
        // A player 30 high is crushed when floor and ceiling are less than 24 apart.
        if (gap != 0 && !passed && gap < kSqueezeShare * player.size.height) crush(host, false);
    }

    if (!topLog.empty() && !bottomLog.empty()) {
        for (int id : topLog) {
            // The same id in both logs means one object was met as floor and as ceiling, which is
            // treated as a squeeze.
            if (std::find(bottomLog.begin(), bottomLog.end(), id) == bottomLog.end()) continue;
            crush(host, true);
            return;
        }
    }

    const float reach = kStickReach * step;
    CollisionBody* ground = lastGroundObject;
    bool moved = ground && !onSlope && movedAwayFromFeet(*ground, gravityFlipped);
    if (bottomLog.empty() || moved) {
        didStick = false;
        // Cleared before the retry below, which stores the ground again if the player lands.
        lastGroundObject = nullptr;
        if (moved) {
            engine::Rect rect = ground->getObjectRect();
            float feet = position.y - player.size.height / 2 * static_cast<float>(flipMod());
            float edge = gravityFlipped ? rect.getMinY() : rect.getMaxY();
            // Positive when the platform has pulled away. With feet at 97, an edge at 95 and a
            // step of 0.5, the gap of 2 is under the reach of 2.5, so the player follows.
            float gap = (feet - edge) * static_cast<float>(flipMod());
            if (gap < reach) {
                CollisionBody* target = nullptr;
                // The old platform is preferred; the candidate takes over when the player has
                // moved beyond its edge.
                if (player.intersectsRect(extendTowardFeet(rect, reach, gravityFlipped)))
                    target = ground;
                else if (movingCandidate)
                    target = movingCandidate;
                if (target) {
                    didStick = true;
                    collidedWithObject(0, target, host);
                }
            }
        }
    }

    if (groundSlope) {
        CollisionBody* slope = groundSlope;
        bool slopeMoved = movedAwayFromFeet(*slope, gravityFlipped);
        if (slopeMoved || bottomLog.empty()) {
            groundSlope = nullptr;
            if (slopeMoved) {
                didStick = true;
                collidedWithSlope(0, slope, true, host);
            }
        }
    }

    // Throws the player when a platform that was pushing them stops or changes speed. From 8 to 0
    // a resting player gets 8, from 30 the launch is capped at 20, and one already faster keeps
    // their speed.
    float p = lastPlatformSpeed;
    if (p != 0 && std::abs(p - platformSpeed) > kLaunchChange &&
        (gravityFlipped ? p < -kLaunchSpeed : p > kLaunchSpeed)) {
        p = std::clamp(p, -kMaxLaunch, kMaxLaunch);
        bool reached = gravityFlipped ? yVelocity <= p : yVelocity >= p;
        if (!reached) boostPlayer(p, host);
        // Forgotten even without a boost, so the player does not stick to what launched them.
        groundSlope = nullptr;
        lastGroundObject = nullptr;
    }

    movingCandidate = nullptr;
    // Copied before it is cleared, so the next step can compare the two speeds.
    lastPlatformSpeed = platformSpeed;
    platformSpeed = 0;
}

}  // namespace gameplay
