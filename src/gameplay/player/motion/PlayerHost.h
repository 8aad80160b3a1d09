#pragma once
// What the player's motion asks of the layer that steps it: the play layer,
// the editor's playtest, the menu background and the level solver each
// implement it. Every hook has a harmless default, so a bare host steps a
// player on its own (gravity flips go to the player itself, deaths are only
// flagged).

namespace gameplay {

struct PlayerMotion;
class CollisionBody;

// Moments the sprites, particles and sounds follow; the motion itself does
// not depend on them.
enum class PlayerEvent {
    Jumped,
    RotationStarted,
    Landed,
    UfoBurst,
    PadLaunch,
    RingJump,
    RobotJumpStart,
    RobotJumpLoop,  // a jump from the ground blends straight into the jump loop
    RobotFall,      // blends into the fall loop
    BoostTurn,      // a boosted cube turns back half a turn, slowly
    SlopeRoll,      // a ball met a slope of another angle: it rolls at the slope's pace
    RobotRun,
    GravityFlipped,         // with its portal circle
    GravityFlippedQuietly,  // an instant flip, or one being restored: no circle
    ModeChanged,
    SizeChanged,
    SpeedChanged,  // to a different speed, not while restoring: the speed particles
    SpeedSet,      // after every speed setting: the robot's pace and the ball's roll
    StreakPoint,   // the button went down or up: a wave turns a corner of its trail
    JumpLanded,    // a grounded vehicle came down from a jump, pad, ring or flip: its streak stops
};

class PlayerHost {
  public:
    virtual ~PlayerHost() = default;

    // The play layer: the pictures show its effects and read its reset.
    virtual bool isPlayLayer() const { return false; }
    // Replays never kill on solids, slopes or hazards.
    virtual bool isPlaybackMode() const { return false; }
    // A solid, a slope or a squeeze killed the player. The host's policy
    // carries it out: play's death and restart, the editor's run that ends
    // at once; the default only flags it (`tookDamage`).
    virtual void destroyPlayer(PlayerMotion& player);
    // Whether a gravity flip off the ground counts as a jump, so that its
    // landing places play's automatic checkpoint and ends the streak's jump.
    virtual bool flipCountsAsJump() const { return false; }
    // A level restart that shows no effects (the flip streak stays off).
    virtual bool isCleanReset() const { return false; }
    // The layer is putting the level back to its start: portal and size
    // effects stay off meanwhile.
    virtual bool getIsResetting() const { return false; }
    // The jump button went down or up; the play layer writes it into the
    // attempt's input record.
    virtual void recordAction(bool press, PlayerMotion& player) {}

    // Gravity changes of rings go through the layer so that dual mode can
    // link both players; the default flips this player only.
    virtual void flipGravity(PlayerMotion& player, bool flipped, bool instant);
    virtual void incrementJumps(PlayerMotion& player) {}
    virtual void playerEvent(PlayerMotion& player, PlayerEvent event) {}
};

// A host with every default: the player on its own.
class NullHost : public PlayerHost {};

}  // namespace gameplay
