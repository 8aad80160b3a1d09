#pragma once
// The player vehicle as the play layer holds it: a node carrying the copyable
// motion state (physics, modes, collision answers) and the few values the
// layer keeps per player (its id, its shown position, its checkpoint record).
// The icon sprites, particles, streaks and trails hang off this node later;
// the layer only moves the node to the motion's position.

#include <functional>

#include "engine/nodes/Node.h"
#include "gameplay/player/motion/PlayerMotion.h"

namespace gameplay {

// One player's state inside a practice checkpoint.
struct PlayerCheckpoint {
    engine::Point position;
    float yVelocity = 0;
    bool gravityFlipped = false;
    bool flyMode = false, rollMode = false, birdMode = false, dartMode = false, robotMode = false;
    bool canJump = false;
    int ghostType = 0;
    bool scaled = false;
    float timeMod = kDefaultSpeed;
};

class PlayerObject : public engine::Node {
  public:
    static PlayerObject* create(int id);
    using engine::Node::init;
    bool init(int id);

    PlayerMotion& motion() { return motion_; }
    const PlayerMotion& motion() const { return motion_; }
    int getID() const { return id_; }
    bool isDead() const { return motion_.isDead; }

    // Moves the node to where the motion stands.
    void syncPosition() { setPosition(motion_.position); }
    engine::Point getRealPlayerPos() const { return realPlayerPos_; }
    void setRealPlayerPos(engine::Point p) { realPlayerPos_ = p; }
    engine::Point getLastP() const { return lastP_; }
    void setLastP(engine::Point p) { lastP_ = p; }

    // The other player's clock, kept positions, place, gravity, vehicle,
    // speed, size and vertical speed, then its button.
    void copyAttributes(const PlayerObject& other, PlayerHost& host);
    // Player 2 entering dual mode beside player 1, with gravity the other way.
    void spawnFromPlayer(const PlayerObject& other, PlayerHost& host);

    int getGhostType() const { return ghostType_; }
    void toggleGhostEffect(int type) { ghostType_ = type; }

    // While the level flips, the position kept is the one before the flip.
    PlayerCheckpoint saveToCheckpoint(bool levelFlipping = false) const;
    // The mode comes back last, through `restoreMode` when given (the play
    // layer rebuilds its corridor that way), else straight on the motion.
    using ModeRestore = std::function<void(PlayerObject& player, const PlayerCheckpoint& record)>;
    void loadFromCheckpoint(const PlayerCheckpoint& record, PlayerHost& host,
                            const ModeRestore& restoreMode = {});

  private:
    PlayerMotion motion_;
    int id_ = 1;
    int ghostType_ = 0;
    engine::Point realPlayerPos_;
    engine::Point lastP_;
};

}  // namespace gameplay
