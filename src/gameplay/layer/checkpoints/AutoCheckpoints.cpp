/*
 * Decides when player 1 gets an automatic checkpoint, calling the host to create, store or mark
 * it. Landings act at once, while flight holds a candidate in pending_ until the player has
 * outflown it.
 */
#include "gameplay/layer/checkpoints/AutoCheckpoints.h"

#include "platform/toolbox/Clock.h"

namespace gameplay {

namespace {
// The spacing at the normal horizontal speed.
constexpr double kBaseSpacing = 450;

}  // namespace

AutoCheckpoints::AutoCheckpoints(Host host, Clock clock) : host_(std::move(host)), clock_(std::move(clock)) {
    if (!clock_) clock_ = platform::currentTimeSeconds;
}

float AutoCheckpoints::spacing(const PlayerMotion& player) {
    return static_cast<float>(player.playerXVelocity / kBaseXVelocity * kBaseSpacing);
}

void AutoCheckpoints::reset() {
    pending_.reset();
    flyingCounter_ = 0;
    coolDown_ = false;
}

void AutoCheckpoints::updateCheckpointTest(PlayerMotion& player) {
    // Cleared only after the call, because tryPlaceCheckpoint reads it.
    if (player.landedFlag) {
        tryPlaceCheckpoint(player);
        player.landedFlag = false;
    }
    if (player.isFlying() && ++flyingCounter_ > kFlyingInterval - 1) {
        flyingCounter_ = 0;
        tryPlaceCheckpoint(player);
    }
    if (coolDown_ && clock_() - coolDownStart_ > kCoolDown) coolDown_ = false;
}

bool AutoCheckpoints::placedJustBefore() {
    // Expires the cool-down here too, so the answer doesn't depend on a recent
    // updateCheckpointTest.
    if (coolDown_ && clock_() - coolDownStart_ > kCoolDown) coolDown_ = false;
    return coolDown_;
}

void AutoCheckpoints::tryPlaceCheckpoint(PlayerMotion& player) {
    const float d = spacing(player);
    const float x = player.position.x;
    const CheckpointObject* last = host_.last();
    if (player.isFlying()) {
        if (!pending_) {
            // With spacing 450 and the last checkpoint at 1000, a candidate taken at 1460 is
            // stored once x passes 1910. Moving it out empties pending_, so a later attempt can
            // create the next.
            if (!last || x > last->player1.position.x + d) pending_ = host_.create();
        } else if (x > pending_->player1.position.x + d) {
            host_.store(std::move(pending_));
        }
        return;
    }
    if (!player.jumpFlag && !player.landedFlag) return;
    player.jumpFlag = false;
    if (last && x - last->player1.position.x <= d) return;
    coolDown_ = true;
    coolDownStart_ = clock_();
    host_.mark();
}

}  // namespace gameplay
