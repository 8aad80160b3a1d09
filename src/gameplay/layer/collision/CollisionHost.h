#pragma once
// What one collision pass asks of the level it runs in during its sweep. The
// play layer and the editor's test run both answer it, so a portal, pad,
// ring, slope or hazard acts by one rule in both. Where the two differ (what
// a death does, coins, the mirror, the screen's effects) is the host's own
// policy, applied after the pass from its `CollisionReport`.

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
    // The corridor of the flying modes.
    virtual CorridorLimits corridorLimits() const = 0;
    // The floor's and the ceiling's y that dual mode keeps the players within.
    virtual float getMinPortalY() const = 0;
    virtual float getMaxPortalY() const = 0;

    // Whether a death the pass meets kills the player at once, which ends the
    // pass: not in a replay, nor while the level is locked or restarting, nor
    // in a test run that ignores damage. What else the death does is the
    // host's, from the pass's report.
    virtual bool deathKills() const = 0;

    // The rules' side of the level, called during the sweep because the rest
    // of it depends on them: modes, gravity and dual mode, served alike for
    // every host by the shared level modes.
    virtual void flipGravity(PlayerObject* player, bool flipped, bool instant) = 0;
    virtual void playerWillSwitchMode(PlayerObject* player, objects::GameObject* portal) = 0;
    virtual void switchToFlyMode(PlayerObject* player, objects::GameObject* portal, bool instant,
                                 int type) = 0;
    virtual void switchToRollMode(PlayerObject* player, objects::GameObject* portal, bool instant) = 0;
    virtual void switchToRobotMode(PlayerObject* player, objects::GameObject* portal, bool instant) = 0;
    // Leaves every vehicle but the portal type's (0 leaves all).
    virtual void willSwitchToMode(int type, PlayerObject* player) = 0;
    virtual void toggleDualMode(objects::GameObject* portal, bool on, PlayerObject* player, bool instant) = 0;
    // A touch-triggered trigger or speed portal the player touched fires at
    // once (in play a group it toggles is off for the rest of the sweep); the
    // pass then marks it triggered.
    virtual void touchTriggered(objects::GameObject* trigger, PlayerObject& player) = 0;

    // Whether mirror portals act at all (where they do not, the player passes
    // them by untouched).
    virtual bool takesMirrorPortals() const { return false; }
    // A teleport moved the player (exit null without one): the host's follow
    // of the player forgets the jump at once, before a landing later in the
    // sweep is recorded. Its pictures come from the report.
    virtual void teleported(PlayerObject& player, LevelObject& entry, objects::GameObject* exit) {}
};

}  // namespace gameplay
