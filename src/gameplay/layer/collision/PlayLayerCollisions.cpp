// The play layer's side of the collision pass: the triggers that fire once
// an attempt and the camera's follow of a teleport, during the sweep; then,
// from the pass's report, what a played level does beyond the shared rules
// (pick-ups, the screen's sweeps, the mirror, shines, the teleport's
// pictures, the death).

#include "gameplay/layer/PlayLayer.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/TeleportPortalObject.h"

namespace gameplay {

namespace {

// How far outside the view, above or below, a teleport may put the player before the camera snaps;
// a smooth portal allows more.
constexpr float kTeleportViewMargin = 120;
constexpr float kSmoothTeleportViewMargin = 300;
constexpr float kTeleportEaseSeconds = 0.5f;
constexpr engine::Color3B kTeleportEntryColor{0, 255, 255}, kTeleportExitColor{255, 200, 0};
constexpr float kTeleportCircleSize = 50;
constexpr float kTeleportStrikeWidth = 4, kTeleportStrikeSeconds = 0.2f;
constexpr int kTeleportStrikeDisplacement = 100;

// Pulses, moves and spawns fire once an attempt however often they are touched.
bool firesOncePerAttempt(int objectKey) {
    return objectKey == objects::ObjectId::PulseTrigger || objectKey == objects::ObjectId::MoveTrigger ||
           objectKey == objects::ObjectId::SpawnTrigger;
}

// The portals that shine as they are used.
bool shines(ContactKind kind) {
    // Teleports are left out because showTeleport lights both of their ends itself.
    return kind == ContactKind::GravityPortal || kind == ContactKind::ModePortal ||
           kind == ContactKind::SizePortal || kind == ContactKind::MirrorPortal ||
           kind == ContactKind::DualPortal;
}

}  // namespace

// The id is stored for every trigger, but an earlier firing blocks only the kinds named in
// firesOncePerAttempt. The others fire again whenever the pass brings them here.
void PlayLayer::touchTriggered(objects::GameObject* trigger, PlayerObject&) {
    const int triggerId = trigger->getM_ID();
    if (firesOncePerAttempt(trigger->getObjectKey()) && effects_.hasBeenTriggered(triggerId)) return;
    effects_.storeTriggeredID(triggerId);
    trigger->triggerObject();
}

void PlayLayer::teleported(PlayerObject& player, LevelObject& entry, objects::GameObject*) {
    PlayerMotion& m = player.motion();
    auto* portal = dynamic_cast<objects::TeleportPortalObject*>(entry.object());
    if (!portal) return;
    // A smooth portal starts the ease timer even when the player lands inside the view and no snap
    // follows.
    if (portal->getSmoothEase()) camera_.easeTimer = kTeleportEaseSeconds;
    const float margin = portal->getSmoothEase() ? kSmoothTeleportViewMargin : kTeleportViewMargin;
    const float camY = camera_.pos.y;
    // With the view's bottom at 0, a height of 320 and the plain margin of 120, the camera snaps
    // for a player above 440 or below -120. A smooth portal raises the upper bound to 620.
    if (m.position.y > camY + camera_.window().height + margin || m.position.y < camY - margin) {
        m.playerTeleported();
        camera_.snapY = true;
    }
}

// Runs after the pass, so the player already has its final position and modes. Anything that needs
// the state at the moment of contact must come from the Contact itself.
void PlayLayer::applyCollisions(PlayerObject& player, const CollisionReport& report) {
    for (const Contact& c : report.contacts()) {
        switch (c.kind) {
            case ContactKind::GravityPortal:
            case ContactKind::GravityPad:
                // A portal that left gravity as it was still shines below but gets no screen
                // effect.
                if (c.turned) playGravityEffect(c.flipped);
                break;
            case ContactKind::MirrorPortal:
                toggleFlipped(c.flipped, false);
                break;
            case ContactKind::Item:
                collectItem(player, *c.object);
                break;
            case ContactKind::Teleport:
                showTeleport(player, c);
                break;
            case ContactKind::Death:
                destroyPlayer(&player);
                break;
            default:
                break;
        }
        if (shines(c.kind)) c.object->object()->playShineEffect();
    }
}

// In practice a coin is left wholly untouched, while a key still works. Otherwise the object
// fires, is marked for this player and is destroyed; a coin already held goes through all of that
// too and only misses the pickup.
void PlayLayer::collectItem(PlayerObject& player, LevelObject& item) {
    objects::GameObject* o = item.object();
    const bool coin = item.type() != objects::GameObjectType::Key;
    // Practice runs take no coins.
    if (coin && practiceMode_) return;
    o->triggerObject();
    markActivatedByPlayer(o, player.getID());
    item.destroyObject();
    if (coin && !hasUniqueCoin(o)) pickupItem(o);
}

void PlayLayer::showTeleport(PlayerObject& player, const Contact& teleport) {
    const PlayerMotion& m = player.motion();
    objects::GameObject* o = teleport.object->object();
    PlayerVisuals* visuals = pictures_.of(player.getID());
    o->playShineEffect();
    // The player may have no visuals, so the circles and the streak are optional; the shines and
    // the lightning are not.
    if (visuals)
        visuals->spawnPortalCircle(m, o->getPosition(), teleport.object, kTeleportEntryColor,
                                   kTeleportCircleSize);
    objects::GameObject* exit = teleport.exit;
    if (!exit) return;
    exit->playShineEffect();
    if (visuals) {
        visuals->spawnPortalCircle(m, exit->getPosition(), teleport.exitEntry, kTeleportExitColor,
                                   kTeleportCircleSize);
        // The streak is cut before its next point is placed, so that no trail is drawn across the
        // jump. That point is where the teleport put the player, not where the rest of the pass
        // left them.
        visuals->resetStreak();
        visuals->placeStreakPoint(m, teleport.at);
    }
    screenFx_.lightningFlash(o->getPosition(), exit->getPosition(), getPlayer1GlowColor(),
                             kTeleportStrikeWidth, kTeleportStrikeSeconds, kTeleportStrikeDisplacement);
}

}  // namespace gameplay
