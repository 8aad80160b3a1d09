#pragma once
// One frame of a running level, written once for the play layer and the
// editor's test run: the players' turns at the frame's top, then the physics
// sub-steps (a pending speed, the input, the move triggers, each player's
// update and collision pass, the x-triggers), then the ball bump, the
// players' places and the end of their turns. The layer that runs the level
// is the `LevelStepHost`; what it records, keeps or shows along the way (an
// input record, checkpoints, a trail, a death that ends the run) is its
// policy, in the hooks below. The speed a portal asks for and the routing of
// a button to the players are rules of the same run, kept here too.

#include <vector>

#include "gameplay/layer/modes/LevelModes.h"
#include "gameplay/player/visuals/PlayerVisuals.h"

namespace gameplay {

class CollisionPass;
class CollisionReport;
class PlayerPictures;
class ZVEffectManager;

// The physics sub-steps of one frame of dt seconds: at least four, and one
// for every quarter of a 1/60 s frame, so that a long frame never moves a
// player further than a quarter frame between collision checks.
struct SubSteps {
    int count = 4;
    float frames = 0;   // each sub-step's length in 1/60 s units
    float seconds = 0;  // and in seconds
    static SubSteps forFrame(float dt);
};

class LevelStepHost : public ModeHost {
  public:
    // The effect manager whose move triggers the sub-steps advance.
    virtual ZVEffectManager& stepEffects() = 0;
    // The moves of one sub-step applied to the level's objects.
    virtual void processMoveActionsStep() = 0;
    // The triggers waiting for player 1's x that it has passed.
    virtual void checkSpawnObjects() = 0;
    // What the pictures know of the frame beyond the motion.
    virtual VisualFrame pictureFrame() const = 0;
    // What the level does with what one collision pass met, right after it:
    // each client's policy (play's coins, keys, sweeps, mirror and death; the
    // editor's damage).
    virtual void applyCollisions(PlayerObject& player, const CollisionReport& report) = 0;

    // The policy.
    // The input of one sub-step (not while a restart is pending): play's
    // input record takes its time, writes the presses and plays a replay's.
    virtual void updateReplay(float seconds) {}
    // After player 1's step: play's automatic practice checkpoints.
    virtual void updateCheckpointTest(PlayerObject& player1) {}
    // After each sub-step: the editor's trail points.
    virtual void updateTrail(float seconds) {}
    // The run has ended in this sub-step: the frame's other sub-steps are
    // not run (the editor's run ends at a death).
    virtual bool runStopped() const { return false; }
    // After the sub-steps, before the ball bump: play's end-portal flight
    // and the objects that keep a state through the frame.
    virtual void subStepsDone(float dt) {}
    // `turned` has just turned over on the other ball: play shows it.
    virtual void dualBallBumped(PlayerObject& turned) {}
};

class LevelStep {
  public:
    LevelStep(LevelStepHost& host, LevelModes& modes, CollisionPass& collisions, PlayerPictures& pictures)
        : host_(host), modes_(modes), collisions_(collisions), pictures_(pictures) {}

    // The top of every frame, whether or not the level runs: the director
    // has just run the actions with this frame's time, and the players'
    // turns take it at the same point.
    void advanceTurns(float dt);
    // The level's frame of dt seconds.
    void update(float dt);

    // Now, or at the start of the next sub-step: a speed portal's touch asks
    // for its speed then.
    void updateTimeMod(float speed, bool now);
    // A button reaches player 1 and, in dual mode, player 2; in a two-player
    // level each side reaches its own player only (the sides can be swapped).
    void pushButton(int button, bool playerOneSide);
    void releaseButton(int button, bool playerOneSide);

    // Set by `updateTimeMod` without now; applied and cleared at the top of
    // the next sub-step, and cleared by a restart. Snapshots copy it.
    float pendingSpeed = 0;

  private:
    void subStep(const SubSteps& step);
    void stepPlayer(PlayerObject& player, float frames);
    std::vector<PlayerObject*> buttonPlayers(bool playerOneSide) const;

    LevelStepHost& host_;
    LevelModes& modes_;
    CollisionPass& collisions_;
    PlayerPictures& pictures_;
};

}  // namespace gameplay
