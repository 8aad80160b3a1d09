#pragma once
// The player vehicle's motion: every value its physics and collision
// response read and write, as a plain copyable struct apart from its
// sprites. The stepping layer calls `update` once per physics sub-step and
// the collision answers right after, through a small host interface; the
// solver copies it to look ahead.

#include <cstdint>
#include <vector>

#include "engine/base/Types.h"
#include "gameplay/player/motion/PlayerHost.h"
#include "gameplay/player/motion/PlayerTurn.h"
#include "state/levels/SpeedChange.h"

namespace gameplay {

class CollisionBody;

enum class PlayerMode : uint8_t { Cube, Ship, Ball, Ufo, Wave, Robot };

// The portal object types that switch a mode.
namespace PortalType {
inline constexpr int None = 0;  // no vehicle's: switching to it leaves every vehicle
inline constexpr int Ship = 5;
inline constexpr int Cube = 6;
inline constexpr int Ball = 16;
inline constexpr int Ufo = 19;
inline constexpr int Wave = 26;
inline constexpr int Robot = 27;

// The vehicle a level's start mode begins in: 1 ship, 2 ball, 3 UFO, 4 wave,
// 5 robot; 0 and anything else a cube.
constexpr int forStartMode(int startMode) {
    constexpr int kByStartMode[] = {Cube, Ship, Ball, Ufo, Wave, Robot};
    return startMode >= 1 && startMode <= 5 ? kByStartMode[startMode] : Cube;
}
}  // namespace PortalType

// The ring object types.
namespace RingType {
inline constexpr int Jump = 11;
inline constexpr int LowJump = 12;
inline constexpr int Gravity = 13;
inline constexpr int GravityJump = 29;
}  // namespace RingType

// The buttons a player answers to; only the jump button moves it.
enum class PlayerButton : int { Jump = 1 };

inline constexpr float kNormalScale = 1.0f;
inline constexpr float kMiniScale = 0.6f;
inline constexpr float kDefaultSpeed = state::speedFactor(state::SpeedIndex::Normal);
// The normal speed's horizontal velocity, jump and gravity. The flying modes
// and the ball's turn fall by this gravity at every speed.
inline constexpr double kBaseXVelocity = state::xVelocity(state::SpeedIndex::Normal);
inline constexpr double kBaseJumpAccel = 11.180031776428223;
inline constexpr double kBaseGravity = 0.9581990242004395;
// Seconds a robot's held jump keeps boosting it upwards.
inline constexpr float kRobotBoostLimit = 1.5f;
// A gravity pad's launch as a share of a jump pad's.
inline constexpr float kGravityPadFactor = 0.8f;

struct PlayerMotion {
    // Each flag's note says what sets it and what clears it. A restart
    // (`resetObject`) clears every field but the few it names.

    // --- Motion
    engine::Point position;
    engine::Point previousPosition;  // at the start of the current step
    double yVelocity = 0;
    double playerXVelocity = kBaseXVelocity;
    double jumpAccel = kBaseJumpAccel;
    double gravity = kBaseGravity;
    float timeMod = kDefaultSpeed;
    float playerScale = kNormalScale;
    // Set and cleared by `flipGravity` (portals, gravity pads and rings, the ball's jump).
    bool gravityFlipped = false;
    // Set by `hitGround`; cleared by every jump, launch, fall off an edge,
    // mode change, teleport and lock.
    bool onGround = false;
    // Set by `hitGround`; cleared with `onGround`, and by a gravity flip and
    // a held head-side touch, which are no ground to jump from.
    bool canJump = false;
    // Set by a jump, a pad, a ring or a boost; cleared once the rise turns
    // into a fall.
    bool isJumping = false;
    // Set while the jump button is held (`pushButton` to `releaseButton`);
    // the ball's jump and ring and the level's end let go of it.
    bool upKeyDown = false;
    // Set by a press; cleared by the jump, ring or UFO burst that uses it
    // and by the release, so one press acts once.
    bool upKeyPressed = false;
    // Set by a release; cleared by the next jump. A robot boosts until it.
    bool releasedSinceJump = false;
    // Set by `boostPlayer`; cleared once the flying speed is back within its
    // caps, which do not apply while it is set.
    bool boosted = false;
    float robotBoostTime = 0;
    // Set by a jump, a pad, a boost or an off-ground gravity flip; cleared
    // by the landing (`hitGround`) and a switch to a flying mode, and by the
    // automatic checkpoints once they have read it.
    bool jumpFlag = false;
    // Set by a landing that ends a jump; cleared by the automatic checkpoints.
    bool landedFlag = false;
    // Set by `lockPlayer` at the level's end; only a restart clears it.
    bool isLocked = false;
    // Set by the host when the player dies; only a restart clears it.
    bool isDead = false;
    // Set where a death is only flagged: `PlayerHost::destroyPlayer`'s
    // default, a replay's squeeze, and every death of the editor's run (the
    // pass's report and one met outside it). The editor's run clears it at
    // each frame's top; play never reads it.
    bool tookDamage = false;
    float lastYVel = 0;
    engine::Point lastGroundPos;
    engine::Point portalP;
    CollisionBody* portalObject = nullptr;  // the last portal, pad or ring touched
    float padFactor = 1;                    // of the last pad launch
    CollisionBody* touchedRing = nullptr;
    double clkTimer = 0;
    float groundHeight = 30;
    engine::Size objectBox{30, 30};
    double lastFlipTime = 0;
    float lastModeTime = 0;
    // Set by the first gravity flip; only a restart clears it.
    bool hasFlipped = false;
    // Set by the first mode change; only a restart clears it.
    bool hasChangedMode = false;
    // Set by `specialGroundHit`; cleared at the end of the next `update`.
    bool pushedFromEdge = false;
    // Set by a landing: the drag dust sits under the feet; cleared by the
    // ball's jump, which turns it over.
    bool groundParticleSide = true;
    // Set when a turn starts (a jump, a launch, a ring, a boost, a fall off
    // an edge); cleared by the landing and by a mode change.
    bool rotationRunning = false;
    // The angle the hit box turns by and the pictures show, with the turns
    // under way. Each event the motion tells turns it first; the stepping
    // layer advances it with the frame's time, restarts it with the player
    // and eases it at the frame's end. A restart of the motion keeps it.
    PlayerTurn turn;
    // Set while a restart, a copy or a checkpoint's restore writes the
    // fields, so no change is shown as an effect; cleared when it is done.
    bool restoring = false;

    // --- Mode
    // Each set by its portal or a start's mode; cleared by any other mode's
    // (`switchedToMode`) or a restart.
    bool flyMode = false;
    bool birdMode = false;
    bool rollMode = false;
    bool dartMode = false;
    bool robotMode = false;
    // Set and cleared with the level's dual mode (`LevelModes::toggleDualMode`);
    // kept through a restart.
    bool dualMode = false;
    // Set once when the player is made; kept through a restart.
    bool isSecondPlayer = false;
    // Set by the mode rules (`LevelModes::toggleDualMode`) while they bring
    // player 2 in: its restart shows no blink and no circles. Cleared once
    // player 2 has taken player 1's place; a restart keeps it.
    bool disableEffects = false;

    // --- Collision state
    float topContact = 0;  // 0: none met this step
    float bottomContact = 0;
    std::vector<int> topLog;
    std::vector<int> bottomLog;
    int lastTopId = -1;
    int lastBottomId = -1;
    CollisionBody* lastGroundObject = nullptr;
    // The standard jump snap: the block the last landing met and the
    // player's x from it. Only a landing writes them; standing on (every
    // later step) keeps them, or the takeoff spot would stand in.
    CollisionBody* snapObject = nullptr;
    double snapOffset = 0;
    // Set by preCollision when the step begins in the air; cleared when a
    // block of this step's landing snaps: side by side blocks are each tried
    // against snapFrom, the last landing's block.
    bool snapOpen = false;
    CollisionBody* snapFrom = nullptr;
    CollisionBody* movingCandidate = nullptr;
    // Set by `postCollision` when it carries the player with a block or
    // slope that moved away from its feet; cleared when the step met no
    // ground below or the last ground moved.
    bool didStick = false;
    float platformSpeed = 0;
    float lastPlatformSpeed = 0;
    // Set by the first jump, and the first ring jump, of an attempt, for the
    // hints of the first levels; only a restart clears them.
    bool hasJumped = false;
    bool hasRingJumped = false;

    // --- Slope state
    // Set by a slope's contact; cleared at the start of each step
    // (`preCollision`) and by the floor and corridor clamps.
    bool onSlope = false;
    // `onSlope` of the step before; written by `preCollision`.
    bool wasOnSlope = false;
    // Cleared by a slope contact that did not hold the player; set again by
    // the next `preCollision`, which forgets the current slope only when it
    // stayed set for a whole step.
    bool slopeSeen = false;
    CollisionBody* currentSlope = nullptr;
    CollisionBody* lastSlope = nullptr;
    CollisionBody* groundSlope = nullptr;
    int currentSlopeId = -1;
    // Written by each slope contact: whether the slope's floor is its top.
    bool lastSlopeFloorTop = false;
    // Written by each slope contact: moving along the surface in the climbing
    // sense; a gravity flip on a slope turns it over.
    bool slopeWith = false;
    // Written by each slope contact: whether it was held at the slope's far
    // or near end.
    bool farClamp = false;
    bool nearClamp = false;
    float lastTargetHeight = 0;
    float lastClimbSpeed = 0;
    float slopeAngle = 0;
    float slopeExtraTolerance = 0;
    double slopeEntryTime = 0;
    float slopeYVel = 0;

    // --- Queries
    bool isFlying() const { return flyMode || birdMode || dartMode; }
    bool isGroundMode() const { return !isFlying(); }
    bool isCube() const { return !isFlying() && !rollMode && !robotMode; }
    bool isMini() const { return playerScale != kNormalScale; }
    // How much lower a mini player stands on a floor or under a ceiling than
    // a full-size one: its box is smaller by the scale.
    float sizeOffset() const { return isMini() ? groundHeight * (1 - playerScale) * 0.5f : 0; }
    int flipMod() const { return gravityFlipped ? -1 : 1; }
    PlayerMode mode() const;
    bool isSafeFlip(double t) const { return hasFlipped && clkTimer - lastFlipTime < t; }
    bool isSafeMode(double t) const { return hasChangedMode && clkTimer - lastModeTime < t; }
    bool playerIsFalling() const;
    // The hit rect: the object box at the player's scale about its centre.
    engine::Rect getObjectRect() const;
    engine::Rect getObjectRect(float scaleX, float scaleY) const;

    // --- Input and lifecycle
    void pushButton(PlayerHost& host, PlayerButton button = PlayerButton::Jump);
    void releaseButton(PlayerHost& host, PlayerButton button = PlayerButton::Jump);
    bool buttonDown(PlayerButton button) const { return button == PlayerButton::Jump && upKeyDown; }
    void resetObject(engine::Point start);
    void lockPlayer(PlayerHost& host);
    void playerTeleported();
    // Takes the other player's place, gravity, vehicle, speed, size and
    // vertical speed (the pictures follow through the host), then its button.
    void copyAttributes(const PlayerMotion& other, PlayerHost& host);
    // Player 2 entering dual mode: the other's copy with gravity and
    // vertical speed turned the other way.
    void spawnFromPlayer(const PlayerMotion& other, PlayerHost& host);

    // --- Modes, size, speed and gravity
    void toggleFlyMode(bool on, PlayerHost& host);
    void toggleBirdMode(bool on, PlayerHost& host);
    void toggleRollMode(bool on, PlayerHost& host);
    void toggleDartMode(bool on, PlayerHost& host);
    void toggleRobotMode(bool on, PlayerHost& host);
    void switchedToMode(int portalType, PlayerHost& host);
    // Leaves every other vehicle, then takes the portal type's (a cube takes none).
    void enterVehicle(int portalType, PlayerHost& host);
    void togglePlayerScale(bool mini, PlayerHost& host);
    void updateTimeMod(float speed, PlayerHost& host);
    void flipGravity(bool flipped, bool instant, PlayerHost& host);
    void hardFlipGravity(PlayerHost& host);

    // --- Physics
    void update(float step, PlayerHost& host);
    void updateJump(float t, PlayerHost& host);
    void propellPlayer(float factor, PlayerHost& host);
    void ringJump(PlayerHost& host);
    void boostPlayer(double v, PlayerHost& host);
    void pushDown();
    void specialGroundHit();
    void hitGround(bool noEffects, PlayerHost& host);

    // --- Collision response: solids and platforms
    void preCollision();
    void updateCollide(bool bottom, int id);
    void updateCollideTop(float y, int id);
    void updateCollideBottom(float y, int id);
    void resetCollisionLog();
    // True when the object was landed on, touched from the head side or killed.
    bool collidedWithObject(float step, CollisionBody* object, PlayerHost& host);
    bool collidedWithObject(float step, CollisionBody* object, const engine::Rect& rect, PlayerHost& host);
    void checkSnapJumpToObject(CollisionBody* object);
    // Within the grace after a gravity flip, what the head meets holds the
    // player at y instead of killing it. It is no ground to jump from: with
    // the button held, the jump would go straight back into it.
    void holdOnHeadSide(float y, PlayerHost& host);
    bool testForMoving(float step, CollisionBody* object);
    void postCollision(float step, PlayerHost& host);

    // --- Collision response: slopes
    void collidedWithSlope(float step, CollisionBody* slope, bool forced, PlayerHost& host);
    bool preSlopeCollision(float step, CollisionBody* slope, PlayerHost& host);
    float getModifiedSlopeYVel() const;
    bool isBoostValid(double v) const;

  private:
    // Tells the host of a moment after the turn has answered it.
    void tell(PlayerHost& host, PlayerEvent event);
    void switchFlyingMode(bool& flag, bool on, int portalType, PlayerHost& host);
    void setModeFlag(bool& flag, bool on, int portalType, PlayerHost& host);
    // A death met by the collision response; false when a replay ignores it.
    bool killFromCollision(PlayerHost& host);
    void crush(PlayerHost& host, bool restoreInPlayback);
    void exitSlope(PlayerHost& host);
    void storeCollision(bool top, int id);
};

// Player 1's movement in the current sub-step as the move triggers that
// follow it see it: x at the player's speed, y measured from the player's
// previous position (so every sub-step hands out one sub-step's movement).
// A jump of position that was no motion (a teleport, a restart) gives 0;
// both are 0 while a death waits for its reset.
engine::Point followVelocity(const PlayerMotion& player, float step, bool resetPending);

}  // namespace gameplay
