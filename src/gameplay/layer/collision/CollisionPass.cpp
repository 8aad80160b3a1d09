/*
 * Works out what one player meets in one sub-step, changes the player's motion accordingly and
 * lists the contacts for the host to act on afterwards. checkCollisions clamps the player to the
 * floor and the corridor first, and either clamp can end the pass. The sweep then lets touchObject
 * act on portals, pads, rings and the like as they are met, while solids and hazards wait in two
 * member lists until it is over. Deaths go through die; those met inside the motion arrive by way
 * of MotionHost, with the cause and object noted before the motion answers an object or settles.
 */
#include "gameplay/layer/collision/CollisionPass.h"

#include <cmath>

#include "gameplay/layer/sections/LevelObject.h"
#include "gameplay/layer/sections/SectionIndex.h"
#include "gameplay/player/PlayerObject.h"
#include "objects/kinds/TeleportPortalObject.h"

namespace gameplay {

namespace {

using objects::GameObjectType;
using T = GameObjectType;

constexpr float kPadPortalOffset = -10;
constexpr float kSlopeSweepFactor = 2;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

// The ranges are over the enum's numeric values, so renumbering GameObjectType changes which
// portals touchObject marks as used by the player.
bool isPortalThatShines(T t) {
    int v = static_cast<int>(t);
    return (v >= 3 && v <= 6) || (v >= 16 && v <= 19) || v == 26 || v == 27;
}

// Scales a low pad's push against the 1.0 of a full jump pad. The first mode that matches wins,
// and a player in none of the three gets 0.65.
float lowPadFactor(const PlayerMotion& m) {
    if (m.flyMode) return 0.35f;
    if (m.birdMode) return 0.4f;
    if (m.rollMode) return 0.7f;
    return 0.65f;
}

}  // namespace

// Both tests are needed: a large rect can hold the centre with its corners far off. With a rect
// from 0 to 30 on both axes, a centre at (34, 33) and radius 6, the corner (30, 30) is 5 away, so
// they overlap. A corner exactly one radius away does not count.
bool objectIntersectsCircle(const engine::Rect& r, const objects::GameObject* object) {
    const engine::Point c = object->getRealPosition();
    const float radius = object->getObjectRadius();
    if (r.containsPoint(c)) return true;
    const engine::Point corners[] = {{r.getMaxX(), r.getMaxY()},
                                     {r.getMaxX(), r.getMinY()},
                                     {r.getMinX(), r.getMinY()},
                                     {r.getMinX(), r.getMaxY()}};
    for (engine::Point p : corners)
        if (std::hypot(p.x - c.x, p.y - c.y) < radius) return true;
    return false;
}

// A radius above zero decides alone and the box is never looked at. Otherwise the upright boxes
// must meet first, and only an oriented object goes on to the turned-box test. Slopes are tested
// with a box scaled by 2 each way, so collidedWithSlope is also called for a player merely near
// one and has the final say.
bool CollisionPass::overlaps(PlayerObject& player, LevelObject& entry, const engine::Rect& rect) const {
    objects::GameObject* o = entry.object();
    if (o->getObjectRadius() > 0) return objectIntersectsCircle(rect, o);
    engine::Rect box = entry.type() == T::Slope ? o->getObjectRect(kSlopeSweepFactor, kSlopeSweepFactor)
                                                : o->getObjectRect();
    if (!box.intersectsRect(rect)) return false;
    if (o->box().isOriented) return o->getOrientedBox().overlaps(playerBox(player, rect));
    return true;
}

objects::OBB2D CollisionPass::playerBox(PlayerObject& player, const engine::Rect& rect) const {
    // The player's box turns by the motion's angle, which its icon shows.
    return turnedPlayerBox(rect, player.motion().turn.angle());
}

objects::OBB2D turnedPlayerBox(const engine::Rect& rect, float degrees) {
    // The sign is reversed because degrees here count clockwise: 90 becomes about -1.571 radians.
    // The box turns about the rect's midpoint, so its centre stays put.
    return objects::OBB2D({rect.getMidX(), rect.getMidY()}, rect.size.width, rect.size.height,
                          -degrees * kRadiansPerDegree);
}

void CollisionPass::MotionHost::destroyPlayer(PlayerMotion& player) {
    // Does not reach the host's own destroyPlayer: the death is only reported here, and the host
    // deals with it once the pass has returned.
    pass_.die(player, pass_.motionCause_, pass_.motionObject_);
}

// The contact is added whether or not the death kills. Callers must therefore look at isDead to
// know whether the player lives, not at the report.
void CollisionPass::die(PlayerMotion& m, DeathCause cause, LevelObject* by) {
    Contact death{ContactKind::Death, by};
    death.cause = cause;
    report_.add(death);
    if (host_.deathKills()) m.isDead = true;
}

const CollisionReport& CollisionPass::checkCollisions(PlayerObject& player, float step) {
    report_.clear();
    PlayerMotion& m = player.motion();
    m.preCollision();
    const float sizeOffset = m.sizeOffset();
    // A clamp that returns false skips the sweep, the solids, the hazards and postCollision for
    // this sub-step.
    if (!clampToFloor(player, sizeOffset)) return report_;
    if (!clampToCorridor(player, sizeOffset)) return report_;

    // The section index is taken once, from the x the player has after the clamps, and the sweep
    // covers it and one neighbour on each side: at section 7 it visits 6, 7 and 8.
    const int s = sectionForPos(m.position.x);
    for (int i = s - 1; i <= s + 1; ++i) {
        const std::vector<LevelObject*>* section = host_.collisionSection(i);
        if (!section) continue;
        for (LevelObject* entry : *section) {
            objects::GameObject* o = entry->object();
            T type = entry->type();
            // Checked as each object is reached, so a group that a touch trigger switched off
            // earlier in this sweep already counts as disabled here.
            if (type == T::Decoration || o->getGroupDisabled() || o->activation().isDestroyed) continue;
            if (type == T::Solid || type == T::Breakable) {
                // Solids and hazards are put off until portals, pads and triggers have acted, so
                // they are tested against the player's final mode, size and gravity.
                solids_.push_back(entry);
                continue;
            }
            if (type == T::Hazard) {
                hazards_.push_back(entry);
                continue;
            }
            if (activatedByPlayer(o, player.getID())) continue;
            // The player's rect is asked for again for each object, since a size portal or
            // teleport met just before may have changed it.
            if (!overlaps(player, *entry, m.getObjectRect())) continue;
            touchObject(player, *entry, step);
            // The lists are members kept between passes, so leaving early must empty them or the
            // next pass would test this one's objects.
            if (host_.resetPending() || m.isDead) {
                solids_.clear();
                hazards_.clear();
                return report_;
            }
        }
    }

    // testForMoving is asked only while the player stuck to a ground object, only for solids that
    // belong to a group, and no more once it has answered true.
    bool moving = m.lastGroundObject && m.didStick;
    for (auto it = solids_.rbegin(); it != solids_.rend(); ++it) {
        LevelObject* solid = *it;
        // The group is checked again because a trigger touched after this solid was collected may
        // have disabled it.
        if (solid->object()->getGroupDisabled()) continue;
        if (moving && solid->object()->getGroupCount() > 0) moving = !m.testForMoving(step, solid);
        if (solid->getObjectRect().intersectsRect(m.getObjectRect())) {
            motionCause_ = DeathCause::Solid;
            motionObject_ = solid;
            m.collidedWithObject(step, solid, motionHost_);
        }
        if (m.isDead) break;
    }
    solids_.clear();

    // Hazards are not tested in playback. The rect is taken after the solids have placed the
    // player, and the first hazard hit ends the loop, so a pass reports at most one hazard death
    // even where deaths do not kill.
    if (!m.isDead && !host_.isPlaybackMode()) {
        const engine::Rect rect = m.getObjectRect();
        for (LevelObject* hazard : hazards_) {
            if (hazard->object()->getGroupDisabled()) continue;
            if (overlaps(player, *hazard, rect)) {
                die(m, DeathCause::Hazard, hazard);
                break;
            }
        }
    }
    hazards_.clear();
    if (!m.isDead) {
        // No single object is being answered while the motion settles, so a death from here on is
        // reported as a squeeze with no object.
        motionCause_ = DeathCause::Squeeze;
        motionObject_ = nullptr;
        m.postCollision(step, motionHost_);
    }
    return report_;
}

// Works on the player's centre: with a size offset of 5 the floor lies at 100 and the ceiling at
// 2195. Flying players and dual mode skip the floor test, as clampToCorridor bounds them instead.
// A false result does not prove a death: an upside-down player who flipped just before is held at
// the floor alive, and the pass still ends.
bool CollisionPass::clampToFloor(PlayerObject& player, float sizeOffset) {
    PlayerMotion& m = player.motion();
    const float floorY = kFloorY - sizeOffset;
    if (m.position.y < floorY && !m.isFlying() && !host_.inDualMode()) {
        if (m.gravityFlipped) {
            if (m.isSafeFlip(kSafeFlipTime)) {
                m.holdOnHeadSide(floorY, motionHost_);
                m.updateCollide(false, 0);
                m.onSlope = false;
                return false;
            }
            die(m, DeathCause::Floor, nullptr);
            return false;
        }
        // A player who is jumping is left where they are, so the landing does not cut off the
        // jump.
        if (!m.isJumping) {
            m.position.y = floorY;
            m.hitGround(false, motionHost_);
            m.updateCollide(true, 0);
            m.onSlope = false;
        }
    } else if (m.position.y > kCeilingKillY + sizeOffset) {
        die(m, DeathCause::Ceiling, nullptr);
        return false;
    }
    return true;
}

bool CollisionPass::clampToCorridor(PlayerObject& player, float sizeOffset) {
    PlayerMotion& m = player.motion();
    const bool dual = host_.inDualMode();
    if (!(m.isFlying() || m.rollMode || dual)) return true;
    const CorridorLimits corridor = host_.corridorLimits();
    const float corridorTop = corridor.top;
    const float corridorBottom = corridor.bottom;
    // Dual mode clamps to its own limits, but the corridor is kept for comparison: a limit more
    // than half a unit inside it gets the special ground hit. With a corridor top of 300, a dual
    // top of 270 does and one of 299.8 does not.
    const CorridorLimits limits =
        dual ? CorridorLimits{host_.getMinPortalY(), host_.getMaxPortalY()} : corridor;
    const float top = limits.top;
    const float bottom = limits.bottom;
    const float half = m.groundHeight * 0.5f;
    const bool grounded = dual && (m.isCube() || m.robotMode);
    const bool grace = m.isSafeFlip(kCorridorGrace) || m.isSafeMode(kCorridorGrace);

    // With a top of 300, a groundHeight of 30 and no size offset the centre stops at 285. A player
    // coming off a slope dies above 300, half a height further, instead of being put back.
    float limit = top - half + sizeOffset;
    if (m.position.y > limit) {
        if (m.wasOnSlope && m.position.y > limit + half) {
            die(m, DeathCause::Corridor, nullptr);
            return false;
        }
        bool pushed = false;
        // An upright cube or robot cannot rest against the ceiling in dual mode: it dies unless it
        // flipped or changed mode within the grace. If spared it is pushed down, and hitGround is
        // skipped so that this does not count as a landing.
        if (grounded && !m.gravityFlipped) {
            if (!grace) {
                die(m, DeathCause::Corridor, nullptr);
                return false;
            }
            m.pushDown();
            pushed = true;
        }
        m.position.y = limit;
        if (!pushed && m.yVelocity > 0)
            m.hitGround(!m.gravityFlipped || top < corridorTop - 0.5f, motionHost_);
        m.updateCollide(m.gravityFlipped, 0);
        if (top < corridorTop - 0.5f && m.yVelocity >= 0) m.specialGroundHit();
        m.onSlope = false;
        return true;
    }
    // The floor side mirrors the ceiling: here the upside-down cube or robot is the one at risk.
    // Unlike above, hitGround does not depend on the velocity.
    limit = bottom + half - sizeOffset;
    if (m.position.y < limit) {
        if (m.wasOnSlope && m.position.y < limit - half) {
            die(m, DeathCause::Corridor, nullptr);
            return false;
        }
        bool pushed = false;
        if (grounded && m.gravityFlipped) {
            if (!grace) {
                die(m, DeathCause::Corridor, nullptr);
                return false;
            }
            m.pushDown();
            pushed = true;
        }
        m.position.y = limit;
        if (!pushed) m.hitGround(m.gravityFlipped || bottom > corridorBottom + 0.5f, motionHost_);
        m.updateCollide(!m.gravityFlipped, 0);
        if (bottom > corridorBottom + 0.5f && m.yVelocity <= 0) m.specialGroundHit();
        m.onSlope = false;
    }
    return true;
}

void CollisionPass::touchObject(PlayerObject& player, LevelObject& entry, float step) {
    PlayerMotion& m = player.motion();
    objects::GameObject* o = entry.object();
    const T type = entry.type();
    motionCause_ = type == T::Slope ? DeathCause::Slope : DeathCause::None;
    motionObject_ = &entry;
    auto setPortal = [&](LevelObject* portal) {
        m.portalP = portal->object()->getPosition();
        m.portalObject = portal;
    };
    auto gravityContact = [&](ContactKind kind, bool flipped) {
        Contact c{kind, &entry};
        c.flipped = flipped;
        // Compares with the gravity before the change, so the contact must be recorded before
        // flipGravity runs. A portal that sets the gravity the player already has is reported with
        // turned false.
        c.turned = m.gravityFlipped != flipped;
        report_.add(c);
    };
    switch (type) {
        case T::FlipGravityPortal:
        case T::NormalGravityPortal: {
            const bool flipped = type == T::FlipGravityPortal;
            gravityContact(ContactKind::GravityPortal, flipped);
            setPortal(&entry);
            host_.flipGravity(&player, flipped, false);
            break;
        }
        case T::FlyPortal:
        case T::BirdPortal:
        case T::DartPortal:
            record(ContactKind::ModePortal, &entry);
            host_.playerWillSwitchMode(&player, o);
            host_.switchToFlyMode(&player, o, false, static_cast<int>(type));
            break;
        case T::RollPortal:
            record(ContactKind::ModePortal, &entry);
            host_.playerWillSwitchMode(&player, o);
            host_.switchToRollMode(&player, o, false);
            break;
        case T::RobotPortal:
            record(ContactKind::ModePortal, &entry);
            host_.playerWillSwitchMode(&player, o);
            host_.switchToRobotMode(&player, o, false);
            break;
        case T::NormalModePortal:
            record(ContactKind::ModePortal, &entry);
            host_.playerWillSwitchMode(&player, o);
            setPortal(&entry);
            host_.willSwitchToMode(0, &player);
            break;
        case T::NormalSizePortal:
        case T::SmallSizePortal:
            record(ContactKind::SizePortal, &entry);
            setPortal(&entry);
            m.togglePlayerScale(type == T::SmallSizePortal, motionHost_);
            break;
        case T::JumpPad:
        case T::LowJumpPad:
            record(ContactKind::Pad, &entry);
            m.portalP = o->getPosition() + engine::Vec2(0, kPadPortalOffset);
            markActivatedByPlayer(o, player.getID());
            m.portalObject = &entry;
            m.propellPlayer(type == T::JumpPad ? 1.0f : lowPadFactor(m), motionHost_);
            break;
        case T::GravityPad: {
            // A pad on the floor (not facing down) turns the player upside down.
            bool flipped = !o->isFacingDown();
            // A pad that would change nothing is neither reported nor marked as used, so it can
            // still act once the player's gravity differs.
            if (m.gravityFlipped == flipped) break;
            gravityContact(ContactKind::GravityPad, flipped);
            m.portalP = o->getPosition() + engine::Vec2(0, kPadPortalOffset);
            markActivatedByPlayer(o, player.getID());
            m.portalObject = &entry;
            // The push is given under the old gravity, and only then is the player flipped.
            m.propellPlayer(kGravityPadFactor, motionHost_);
            host_.flipGravity(&player, flipped, true);
            break;
        }
        case T::JumpRing:
        case T::LowJumpRing:
        case T::GravityRing:
        case T::GravityJumpRing:
            record(ContactKind::Ring, &entry);
            // Stored before ringJump runs. A flying player only has the ring noted and powered on,
            // with no jump from here.
            m.touchedRing = &entry;
            o->powerOnObject();
            if (!m.isFlying()) m.ringJump(motionHost_);
            break;
        case T::MirrorOnPortal:
        case T::MirrorOffPortal: {
            if (!host_.takesMirrorPortals()) break;
            setPortal(&entry);
            Contact c{ContactKind::MirrorPortal, &entry};
            c.flipped = type == T::MirrorOnPortal;
            report_.add(c);
            o->triggerActivated();
            break;
        }
        case T::Modifier:
            // Triggers and speed portals of this kind act only when touched.
            if (!o->activation().touchTriggered) break;
            record(ContactKind::TouchTrigger, &entry);
            host_.touchTriggered(o, player);
            o->triggerActivated();
            break;
        case T::SecretCoin:
        case T::UserCoin:
        case T::Key:
            // Only noted here; the host decides from the report whether the item is taken.
            record(ContactKind::Item, &entry);
            break;
        case T::DualOnPortal:
        case T::DualOffPortal:
            record(ContactKind::DualPortal, &entry);
            setPortal(&entry);
            host_.toggleDualMode(o, type == T::DualOnPortal, &player, false);
            o->triggerActivated();
            break;
        case T::Slope:
            record(ContactKind::Slope, &entry);
            m.collidedWithSlope(step, &entry, false, motionHost_);
            break;
        case T::TeleportPortal:
            teleport(player, entry);
            break;
        default:
            break;
    }
    // Marked per player, so the sweep passes over the portal for this player from now on while the
    // other can still use it.
    if (isPortalThatShines(type)) markActivatedByPlayer(o, player.getID());
}

void CollisionPass::teleport(PlayerObject& player, LevelObject& entry) {
    PlayerMotion& m = player.motion();
    objects::GameObject* o = entry.object();
    auto* portal = dynamic_cast<objects::TeleportPortalObject*>(o);
    m.portalP = o->getPosition();
    m.portalObject = &entry;
    if (!portal) return;
    // Only y changes and x is kept: a portal at y 200 with a target offset of 90 puts the player
    // at 290. The exit object supplies the effect's position, not the player's.
    m.position.y = o->getRealPosition().y + portal->getPortalTargetY();
    markActivatedByPlayer(o, player.getID());
    Contact c{ContactKind::Teleport, &entry};
    // Copied now because later contacts in the same pass may move the player again.
    c.at = m.position;
    objects::TeleportPortalObject* exit = portal->getTargetPortal();
    if (exit) {
        LevelObject* exitEntry = host_.collisionEntry(exit);
        m.portalP = exit->getPosition();
        m.portalObject = exitEntry;
        c.exit = exit;
        c.exitEntry = exitEntry;
    }
    report_.add(c);
    host_.teleported(player, entry, exit);
}

}  // namespace gameplay
