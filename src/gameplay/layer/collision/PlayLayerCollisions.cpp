// The play layer's answers to the collision pass: what a touched trigger,
// coin or teleport does in a played level beyond the shared rules (the
// triggers that fire once an attempt, pick-ups, the teleport's flash and
// the camera's follow).

#include "gameplay/layer/PlayLayer.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/TeleportPortalObject.h"

namespace gameplay {

namespace {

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

}  // namespace

void PlayLayer::touchTriggered(objects::GameObject* trigger, PlayerObject&) {
    const int triggerId = trigger->getM_ID();
    if (firesOncePerAttempt(trigger->getObjectKey()) && effects_.hasBeenTriggered(triggerId)) return;
    effects_.storeTriggeredID(triggerId);
    trigger->triggerObject();
}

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

void PlayLayer::teleportEntered(PlayerObject& player, LevelObject& entry) {
    entry.object()->playShineEffect();
    if (PlayerVisuals* visuals = pictures_.of(player.getID()))
        visuals->spawnPortalCircle(player.motion(), kTeleportEntryColor, kTeleportCircleSize);
}

void PlayLayer::teleported(PlayerObject& player, LevelObject& entry, objects::GameObject* exit) {
    PlayerMotion& m = player.motion();
    objects::GameObject* o = entry.object();
    auto* portal = dynamic_cast<objects::TeleportPortalObject*>(o);
    if (!portal) return;
    PlayerVisuals* visuals = pictures_.of(player.getID());
    if (exit) {
        exit->playShineEffect();
        if (visuals) {
            visuals->spawnPortalCircle(m, kTeleportExitColor, kTeleportCircleSize);
            visuals->resetStreak();
            visuals->placeStreakPoint(m);
        }
        screenFx_.lightningFlash(o->getPosition(), exit->getPosition(), getPlayer1GlowColor(),
                                 kTeleportStrikeWidth, kTeleportStrikeSeconds, kTeleportStrikeDisplacement);
    }
    if (portal->getSmoothEase()) camera_.easeTimer = kTeleportEaseSeconds;
    const float margin = portal->getSmoothEase() ? kSmoothTeleportViewMargin : kTeleportViewMargin;
    const float camY = camera_.pos.y;
    if (m.position.y > camY + camera_.window().height + margin || m.position.y < camY - margin) {
        m.playerTeleported();
        camera_.snapY = true;
    }
}

}  // namespace gameplay
