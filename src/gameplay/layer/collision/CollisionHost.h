#pragma once
// What one collision pass asks of the level it runs in. The play layer and
// the editor's test run both answer it, so a portal, pad, ring, slope or
// hazard acts by one rule in both; where the two differ (what a death does,
// coins, the mirror, the screen's effects) is the host's own policy.

#include <vector>

#include "gameplay/player/motion/PlayerHost.h"

namespace objects {
class GameObject;
}

namespace gameplay {

class LevelObject;
class PlayerObject;

// The flying modes' corridor: the floor's and the ceiling's y in level units.
struct CorridorLimits {
    float bottom = 0;
    float top = 0;
};

class CollisionHost : public PlayerHost {
  public:
    // The objects filed in one section, or null for a section outside the level.
    virtual const std::vector<LevelObject*>* collisionSection(int index) = 0;
    // The record of an object the pass did not find by its section (a teleport's exit).
    virtual LevelObject* collisionEntry(objects::GameObject* object) = 0;
    // The pass of this sub-step ends: the level is restarting.
    virtual bool resetPending() const = 0;

    virtual bool inDualMode() const = 0;
    // The corridor of the flying modes, and the one dual mode keeps.
    virtual CorridorLimits corridorLimits() const = 0;
    virtual CorridorLimits dualLimits() const = 0;

    // The rules' side of the level: modes, gravity and dual mode.
    virtual void destroyPlayer(PlayerObject* player) = 0;
    virtual void flipGravity(PlayerObject* player, bool flipped, bool instant) = 0;
    virtual void playerWillSwitchMode(PlayerObject* player, objects::GameObject* portal) = 0;
    virtual void switchToFlyMode(PlayerObject* player, objects::GameObject* portal, bool instant,
                                 int type) = 0;
    virtual void switchToRollMode(PlayerObject* player, objects::GameObject* portal, bool instant) = 0;
    virtual void switchToRobotMode(PlayerObject* player, objects::GameObject* portal, bool instant) = 0;
    // Leaves every vehicle but the portal type's (0 leaves all).
    virtual void willSwitchToMode(int type, PlayerObject* player) = 0;
    virtual void toggleDualMode(objects::GameObject* portal, bool on, PlayerObject* player, bool instant) = 0;
    // A touch-triggered trigger or speed portal the player touched fires; the
    // pass then marks it triggered.
    virtual void touchTriggered(objects::GameObject* trigger, PlayerObject& player) = 0;

    // The policy: what only a played level does. The defaults do nothing.
    // A gravity portal or pad turns the player: the screen shows it.
    virtual void gravityEffect(bool toFlipped) {}
    // Whether mirror portals act, and a mirror portal that turns the level.
    virtual bool takesMirrorPortals() const { return false; }
    virtual void mirrorPortal(bool flipped) {}
    // A coin or key touched.
    virtual void collectItem(PlayerObject& player, LevelObject& item) {}
    // A teleport moved the player: first while the entry is its portal, then
    // once the exit is (null without an exit).
    virtual void teleportEntered(PlayerObject& player, LevelObject& entry) {}
    virtual void teleported(PlayerObject& player, LevelObject& entry, objects::GameObject* exit) {}
    // Portals shine when they are used.
    virtual bool showsPortalEffects() const { return false; }
};

}  // namespace gameplay
