#include "gameplay/layer/collision/CollisionPass.h"

#include <cmath>

#include "gameplay/layer/PlayLayer.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "objects/kinds/TeleportPortalObject.h"

namespace gameplay {

namespace {

using objects::GameObjectType;
using T = GameObjectType;

constexpr float kPadPortalOffset = -10;
constexpr float kTeleportViewMargin = 120;
constexpr float kSmoothTeleportViewMargin = 300;
constexpr float kTeleportEaseSeconds = 0.5f;
constexpr float kGravityPadFactor = 0.8f;
constexpr engine::Color3B kTeleportEntryColor{0, 255, 255}, kTeleportExitColor{255, 200, 0};
constexpr float kTeleportCircleSize = 50;
constexpr float kTeleportStrikeWidth = 4, kTeleportStrikeSeconds = 0.2f;
constexpr int kTeleportStrikeDisplacement = 100;
constexpr float kSlopeSweepFactor = 2;
constexpr int kPulseTriggerId = 1006;
constexpr int kMoveTriggerId = 901;
constexpr int kSpawnTriggerId = 1268;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

bool isPortalThatShines(T t) {
    int v = static_cast<int>(t);
    return (v >= 3 && v <= 6) || (v >= 16 && v <= 19) || v == 26 || v == 27;
}

float lowPadFactor(const PlayerMotion& m) {
    if (m.flyMode) return 0.35f;
    if (m.birdMode) return 0.4f;
    if (m.rollMode) return 0.7f;
    return 0.65f;
}

}  // namespace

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
    // The player's box turns with its icon.
    const PlayerVisuals* visuals = layer_.pictures_.of(player.getID());
    return turnedPlayerBox(rect, visuals ? visuals->getRotation() : 0);
}

objects::OBB2D turnedPlayerBox(const engine::Rect& rect, float degrees) {
    return objects::OBB2D({rect.getMidX(), rect.getMidY()}, rect.size.width, rect.size.height,
                          -degrees * kRadiansPerDegree);
}

void CollisionPass::checkCollisions(PlayerObject& player, float step) {
    PlayerMotion& m = player.motion();
    m.preCollision();
    const float sizeOffset = m.isMini() ? m.groundHeight * (1 - m.playerScale) * 0.5f : 0;
    if (!clampToFloor(player, sizeOffset)) return;
    if (!clampToCorridor(player, sizeOffset)) return;

    const int s = sectionForPos(m.position.x);
    for (int i = s - 1; i <= s + 1; ++i) {
        const std::vector<LevelObject*>* section = layer_.sections_.section(i);
        if (!section) continue;
        for (LevelObject* entry : *section) {
            objects::GameObject* o = entry->object();
            T type = entry->type();
            if (type == T::Decoration || o->getGroupDisabled() || o->activation().isDestroyed) continue;
            if (type == T::Solid || type == T::Breakable) {
                solids_.push_back(entry);
                continue;
            }
            if (type == T::Hazard) {
                hazards_.push_back(entry);
                continue;
            }
            if (activatedByPlayer(o, player.getID())) continue;
            if (!overlaps(player, *entry, m.getObjectRect())) continue;
            touchObject(player, *entry, step);
            if (layer_.resetTriggered_ || m.isDead) {
                solids_.clear();
                hazards_.clear();
                return;
            }
        }
    }

    bool moving = m.lastGroundObject && m.didStick;
    for (auto it = solids_.rbegin(); it != solids_.rend(); ++it) {
        LevelObject* solid = *it;
        if (solid->object()->getGroupDisabled()) continue;
        if (moving && solid->object()->getGroupCount() > 0) moving = !m.testForMoving(step, solid);
        if (solid->getObjectRect().intersectsRect(m.getObjectRect()))
            m.collidedWithObject(step, solid, layer_);
        if (m.isDead) break;
    }
    solids_.clear();

    if (!m.isDead && !layer_.playbackMode_) {
        const engine::Rect rect = m.getObjectRect();
        for (LevelObject* hazard : hazards_) {
            if (hazard->object()->getGroupDisabled()) continue;
            if (overlaps(player, *hazard, rect)) {
                layer_.destroyPlayer(&player);
                break;
            }
        }
    }
    hazards_.clear();
    if (!m.isDead) m.postCollision(step, layer_);
}

bool CollisionPass::clampToFloor(PlayerObject& player, float sizeOffset) {
    PlayerMotion& m = player.motion();
    const float floorY = kFloorY - sizeOffset;
    if (m.position.y < floorY && !m.isFlying() && !layer_.dualMode_) {
        if (m.gravityFlipped) {
            if (m.isSafeFlip(kSafeFlipTime)) {
                m.holdOnHeadSide(floorY, layer_);
                m.updateCollide(false, 0);
                m.onSlope = false;
                return false;
            }
            layer_.destroyPlayer(&player);
            return false;
        }
        if (!m.isJumping) {
            m.position.y = floorY;
            m.hitGround(false, layer_);
            m.updateCollide(true, 0);
            m.onSlope = false;
        }
    } else if (m.position.y > kCeilingKillY + sizeOffset) {
        layer_.destroyPlayer(&player);
        return false;
    }
    return true;
}

bool CollisionPass::clampToCorridor(PlayerObject& player, float sizeOffset) {
    PlayerMotion& m = player.motion();
    const bool dual = layer_.dualMode_;
    if (!(m.isFlying() || m.rollMode || dual)) return true;
    const float corridorTop = layer_.corridor_.top;
    const float corridorBottom = layer_.corridor_.bottom;
    const float top = dual ? layer_.getMaxPortalY() : corridorTop;
    const float bottom = dual ? layer_.getMinPortalY() : corridorBottom;
    const float half = m.groundHeight * 0.5f;
    const bool grounded = dual && (m.isCube() || m.robotMode);
    const bool grace = m.isSafeFlip(kCorridorGrace) || m.isSafeMode(kCorridorGrace);

    float limit = top - half + sizeOffset;
    if (m.position.y > limit) {
        if (m.wasOnSlope && m.position.y > limit + half) {
            layer_.destroyPlayer(&player);
            return false;
        }
        bool pushed = false;
        if (grounded && !m.gravityFlipped) {
            if (!grace) {
                layer_.destroyPlayer(&player);
                return false;
            }
            m.pushDown();
            pushed = true;
        }
        m.position.y = limit;
        if (!pushed && m.yVelocity > 0) m.hitGround(!m.gravityFlipped || top < corridorTop - 0.5f, layer_);
        m.updateCollide(m.gravityFlipped, 0);
        if (top < corridorTop - 0.5f && m.yVelocity >= 0) m.specialGroundHit();
        m.onSlope = false;
        return true;
    }
    limit = bottom + half - sizeOffset;
    if (m.position.y < limit) {
        if (m.wasOnSlope && m.position.y < limit - half) {
            layer_.destroyPlayer(&player);
            return false;
        }
        bool pushed = false;
        if (grounded && m.gravityFlipped) {
            if (!grace) {
                layer_.destroyPlayer(&player);
                return false;
            }
            m.pushDown();
            pushed = true;
        }
        m.position.y = limit;
        if (!pushed) m.hitGround(m.gravityFlipped || bottom > corridorBottom + 0.5f, layer_);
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
    auto setPortal = [&](LevelObject* portal) {
        m.portalP = portal->object()->getPosition();
        m.portalObject = portal;
    };
    switch (type) {
        case T::FlipGravityPortal:
            if (!m.gravityFlipped) layer_.playGravityEffect(true);
            setPortal(&entry);
            layer_.flipGravity(&player, true, false);
            break;
        case T::NormalGravityPortal:
            if (m.gravityFlipped) layer_.playGravityEffect(false);
            setPortal(&entry);
            layer_.flipGravity(&player, false, false);
            break;
        case T::FlyPortal:
        case T::BirdPortal:
        case T::DartPortal:
            layer_.playerWillSwitchMode(&player, o);
            layer_.switchToFlyMode(&player, o, false, static_cast<int>(type));
            break;
        case T::RollPortal:
            layer_.playerWillSwitchMode(&player, o);
            layer_.switchToRollMode(&player, o, false);
            break;
        case T::RobotPortal:
            layer_.playerWillSwitchMode(&player, o);
            layer_.switchToRobotMode(&player, o, false);
            break;
        case T::NormalModePortal:
            layer_.playerWillSwitchMode(&player, o);
            setPortal(&entry);
            layer_.willSwitchToMode(0, &player);
            break;
        case T::NormalSizePortal:
        case T::SmallSizePortal:
            setPortal(&entry);
            m.togglePlayerScale(type == T::SmallSizePortal, layer_);
            break;
        case T::JumpPad:
        case T::LowJumpPad:
            m.portalP = o->getPosition() + engine::Vec2(0, kPadPortalOffset);
            markActivatedByPlayer(o, player.getID());
            m.portalObject = &entry;
            m.propellPlayer(type == T::JumpPad ? 1.0f : lowPadFactor(m), layer_);
            break;
        case T::GravityPad: {
            bool flipped = !o->isFacingDown();
            if (m.gravityFlipped == flipped) break;
            layer_.playGravityEffect(flipped);
            m.portalP = o->getPosition() + engine::Vec2(0, kPadPortalOffset);
            markActivatedByPlayer(o, player.getID());
            m.portalObject = &entry;
            m.propellPlayer(kGravityPadFactor, layer_);
            layer_.flipGravity(&player, flipped, true);
            break;
        }
        case T::JumpRing:
        case T::LowJumpRing:
        case T::GravityRing:
        case T::GravityJumpRing:
            m.touchedRing = &entry;
            o->powerOnObject();
            if (!m.isFlying()) m.ringJump(layer_);
            break;
        case T::MirrorOnPortal:
        case T::MirrorOffPortal:
            setPortal(&entry);
            layer_.toggleFlipped(type == T::MirrorOnPortal, false);
            o->playShineEffect();
            o->triggerActivated();
            break;
        case T::Modifier: {
            if (!o->activation().touchTriggered) break;
            const int id = o->getObjectKey();
            const int triggerId = o->getM_ID();
            if (id == kPulseTriggerId || id == kMoveTriggerId || id == kSpawnTriggerId) {
                // These fire once per attempt.
                if (!layer_.effects_.hasBeenTriggered(triggerId)) {
                    layer_.effects_.storeTriggeredID(triggerId);
                    o->triggerObject();
                }
            } else {
                layer_.effects_.storeTriggeredID(triggerId);
                o->triggerObject();
            }
            o->triggerActivated();
            break;
        }
        case T::SecretCoin:
        case T::UserCoin:
            if (layer_.practiceMode_) break;
            o->triggerObject();
            markActivatedByPlayer(o, player.getID());
            entry.destroyObject();
            if (!layer_.hasUniqueCoin(o)) layer_.pickupItem(o);
            break;
        case T::Key:
            o->triggerObject();
            markActivatedByPlayer(o, player.getID());
            entry.destroyObject();
            break;
        case T::DualOnPortal:
            setPortal(&entry);
            layer_.toggleDualMode(o, true, &player, false);
            o->playShineEffect();
            o->triggerActivated();
            break;
        case T::DualOffPortal:
            setPortal(&entry);
            layer_.toggleDualMode(o, false, &player, false);
            o->playShineEffect();
            o->triggerActivated();
            break;
        case T::Slope:
            m.collidedWithSlope(step, &entry, false, layer_);
            break;
        case T::TeleportPortal:
            teleport(player, entry);
            break;
        default:
            break;
    }
    if (isPortalThatShines(type)) {
        o->playShineEffect();
        markActivatedByPlayer(o, player.getID());
    }
}

void CollisionPass::teleport(PlayerObject& player, LevelObject& entry) {
    PlayerMotion& m = player.motion();
    objects::GameObject* o = entry.object();
    auto* portal = dynamic_cast<objects::TeleportPortalObject*>(o);
    m.portalP = o->getPosition();
    m.portalObject = &entry;
    if (!portal) return;
    m.position.y = o->getRealPosition().y + portal->getPortalTargetY();
    o->playShineEffect();
    markActivatedByPlayer(o, player.getID());
    PlayerVisuals* visuals = layer_.pictures_.of(player.getID());
    if (visuals) visuals->spawnPortalCircle(m, kTeleportEntryColor, kTeleportCircleSize);
    if (objects::TeleportPortalObject* exit = portal->getTargetPortal()) {
        m.portalP = exit->getPosition();
        m.portalObject = layer_.entryFor(exit);
        exit->playShineEffect();
        if (visuals) {
            visuals->spawnPortalCircle(m, kTeleportExitColor, kTeleportCircleSize);
            visuals->resetStreak();
            visuals->placeStreakPoint(m);
        }
        layer_.screenFx_.lightningFlash(o->getPosition(), exit->getPosition(), layer_.getPlayer1GlowColor(),
                                        kTeleportStrikeWidth, kTeleportStrikeSeconds,
                                        kTeleportStrikeDisplacement);
    }
    if (portal->getSmoothEase()) layer_.camera_.easeTimer = kTeleportEaseSeconds;
    const float v = portal->getSmoothEase() ? kSmoothTeleportViewMargin : kTeleportViewMargin;
    const float camY = layer_.camera_.pos.y;
    if (m.position.y > camY + layer_.camera_.window().height + v || m.position.y < camY - v) {
        m.playerTeleported();
        layer_.camera_.snapY = true;
    }
}

}  // namespace gameplay
