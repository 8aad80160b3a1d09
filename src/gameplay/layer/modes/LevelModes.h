#pragma once
// The vehicle and dual-mode rules of a running level, written once for the
// play layer and the editor's test run: which portal places the corridor and
// how high it is, a vehicle portal's switch, dual mode on and off, the
// gravity link of two players, two touching balls, and the level's start
// settings. The layer that runs the level is the `ModeHost`; what it does
// with a corridor (strips sliding in, or a band at once) and what it shows
// is its own policy.

#include <vector>

#include "gameplay/layer/collision/CollisionHost.h"

namespace state {
class LevelSettingsObject;
}

namespace gameplay {

class ModeHost : public CollisionHost {
  public:
    virtual PlayerObject& player1() = 0;
    virtual PlayerObject& player2() = 0;
    // A two-player level: each player has its own button and its own gravity.
    virtual bool isTwoPlayer() const = 0;
    // The start position object the run started from, or null.
    virtual objects::GameObject* startPosition() const = 0;
    virtual void updateTimeMod(float speed, bool now) = 0;

    // The policy.
    // A corridor of this height around this y: play slides its ground strips
    // and the camera there, the editor's run keeps the band at once.
    virtual void animateInDualGround(float referenceY, float height, bool instant) = 0;
    // No corridor any more.
    virtual void animateOutGround(bool instant) = 0;
    // Player 2 joins the level (before it takes player 1's place) and leaves it.
    virtual void spawnPlayer2() = 0;
    virtual void removePlayer2() = 0;
    // What shows: `player` leaves dual mode (before the other takes its place),
    // and dual mode has come on or gone off.
    virtual void playExitDualEffect(PlayerObject* player) {}
    virtual void dualModeShown(bool on, bool instant) {}
    // The flying vehicles' glitter.
    virtual void toggleGlitter(bool on) {}
};

// The state the rules keep; plain, so snapshots and checkpoints copy it
// whole (a checkpoint's restore then comes back through the switches from
// it). The start of the editor's test run clears all of it.
struct ModeState {
    // Set by `toggleDualMode` on: the dual portal, a start's settings and a
    // checkpoint's restore; cleared by it off: the portal that ends dual
    // mode, a restart and the end of the editor's test run.
    bool dualMode = false;
    // The portal that placed the corridor last: set by every vehicle and
    // dual portal (`playerWillSwitchMode`, then the switch, which in dual
    // mode puts the dual portal back) and by a checkpoint's restore; cleared
    // by a restart.
    objects::GameObject* cameraPortal = nullptr;
    // In dual mode, the dual portal that keeps the corridor: set when dual
    // mode comes on through a portal and by a checkpoint's restore; cleared
    // when dual mode goes off and by a restart.
    objects::GameObject* dualModeCamera = nullptr;
};

class LevelModes {
  public:
    explicit LevelModes(ModeHost& host) : host_(host) {}

    ModeState& state() { return state_; }
    const ModeState& state() const { return state_; }
    bool dualMode() const { return state_.dualMode; }

    // Player 1, and player 2 in dual mode.
    std::vector<PlayerObject*> activePlayers() const;
    PlayerObject* getOtherPlayer(PlayerObject* player) const;

    void playerWillSwitchMode(PlayerObject* player, objects::GameObject* portal);
    void switchToFlyMode(PlayerObject* player, objects::GameObject* portal, int type);
    void switchToRollMode(PlayerObject* player, objects::GameObject* portal);
    void switchToRobotMode(PlayerObject* player, objects::GameObject* portal);
    // Leaves every vehicle but the portal type's (0 leaves all).
    void willSwitchToMode(int type, PlayerObject* player);
    void updateDualGround(PlayerObject* player, int type, bool instant);
    // The y the corridor is placed around for this portal.
    float corridorReferenceY(objects::GameObject* portal) const;
    void toggleDualMode(objects::GameObject* portal, bool on, PlayerObject* player, bool instant);
    void flipGravity(PlayerObject* player, bool flipped, bool instant);
    // Two balls with the same gravity that touch: the one in the air turns
    // over. Answers the one that turned, or null.
    PlayerObject* dualBallBump();
    void setupLevelStart(const state::LevelSettingsObject& settings);

  private:
    void switchToMode(PlayerObject* player, objects::GameObject* portal, int type);

    ModeHost& host_;
    ModeState state_;
};

}  // namespace gameplay
