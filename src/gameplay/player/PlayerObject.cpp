/*
 * Carries a player's motion state on a node and copies it between players or in and out of
 * practice checkpoints. Restoring writes the plain values first, then the vehicle mode, and moves
 * the node last.
 */
#include "gameplay/player/PlayerObject.h"

namespace gameplay {

PlayerObject* PlayerObject::create(int id) {
    return engine::create<PlayerObject>(id);
}

bool PlayerObject::init(int id) {
    id_ = id;
    // Id 1 is the first player; any other id, such as 2, marks the motion as the second.
    motion_.isSecondPlayer = id != 1;
    return true;
}

void PlayerObject::copyAttributes(const PlayerObject& other, PlayerHost& host) {
    realPlayerPos_ = other.realPlayerPos_;
    lastP_ = other.lastP_;
    motion_.copyAttributes(other.motion_, host);
}

void PlayerObject::spawnFromPlayer(const PlayerObject& other, PlayerHost& host) {
    setOpacity(255);
    realPlayerPos_ = other.realPlayerPos_;
    lastP_ = other.lastP_;
    motion_.spawnFromPlayer(other.motion_, host);
}

PlayerCheckpoint PlayerObject::saveToCheckpoint(bool levelFlipping) const {
    PlayerCheckpoint c;
    c.position = levelFlipping ? realPlayerPos_ : motion_.position;
    // Narrowed to float, so a restored speed has float precision.
    c.yVelocity = static_cast<float>(motion_.yVelocity);
    c.gravityFlipped = motion_.gravityFlipped;
    c.flyMode = motion_.flyMode;
    c.rollMode = motion_.rollMode;
    c.birdMode = motion_.birdMode;
    c.dartMode = motion_.dartMode;
    c.robotMode = motion_.robotMode;
    c.canJump = motion_.canJump;
    c.ghostType = ghostType_;
    c.scaled = motion_.isMini();
    c.timeMod = motion_.timeMod;
    return c;
}

void PlayerObject::loadFromCheckpoint(const PlayerCheckpoint& c, PlayerHost& host,
                                      const ModeRestore& restoreMode) {
    // Stays set during the whole restore, so motion code can tell these switches from ones made in
    // play.
    motion_.restoring = true;
    motion_.position = c.position;
    // Equal to the new position, so the next collision pass does not see a jump from the old
    // place.
    motion_.previousPosition = c.position;
    motion_.yVelocity = c.yVelocity;
    motion_.flipGravity(c.gravityFlipped, false, host);
    motion_.canJump = c.canJump;
    ghostType_ = c.ghostType;
    motion_.togglePlayerScale(c.scaled, host);
    motion_.updateTimeMod(c.timeMod, host);
    // Last, so a flying mode's switch halves the vertical speed as a portal would.
    if (restoreMode) {
        restoreMode(*this, c);
    } else {
        // All five modes are set, false ones included, so a mode entered since the checkpoint is
        // switched off.
        motion_.toggleFlyMode(c.flyMode, host);
        motion_.toggleRollMode(c.rollMode, host);
        motion_.toggleBirdMode(c.birdMode, host);
        motion_.toggleDartMode(c.dartMode, host);
        motion_.toggleRobotMode(c.robotMode, host);
    }
    motion_.restoring = false;
    syncPosition();
}

}  // namespace gameplay
