#pragma once
// Practice mode's automatic checkpoints for player 1: one where it lands
// after a jump, and while flying one every 20 sub-steps, which is kept only
// once the player has flown a further stretch past it. The stretch grows with
// the speed. A death just after a ground checkpoint takes that one back.

#include <functional>
#include <memory>

#include "gameplay/layer/checkpoints/CheckpointObject.h"
#include "gameplay/player/motion/PlayerMotion.h"

namespace gameplay {

class AutoCheckpoints {
  public:
    static constexpr int kFlyingInterval = 20;  // sub-steps
    static constexpr double kCoolDown = 0.1;    // seconds of the game's clock

    // What it asks of the play layer.
    struct Host {
        std::function<std::unique_ptr<CheckpointObject>()> create;
        std::function<void(std::unique_ptr<CheckpointObject>)> store;
        std::function<void()> mark;
        std::function<const CheckpointObject*()> last;
    };
    using Clock = std::function<double()>;

    explicit AutoCheckpoints(Host host, Clock clock = {});

    // Once a sub-step, after the collisions.
    void updateCheckpointTest(PlayerMotion& player);
    // A new attempt or a change of vehicle: the held checkpoint goes.
    void dropPending() { pending_.reset(); }
    void reset();
    // The player died: true when a ground checkpoint was placed in the cool-down.
    bool placedJustBefore();

    // The distance between checkpoints at the player's speed.
    static float spacing(const PlayerMotion& player);
    const CheckpointObject* pending() const { return pending_.get(); }

  private:
    void tryPlaceCheckpoint(PlayerMotion& player);

    Host host_;
    Clock clock_;
    std::unique_ptr<CheckpointObject> pending_;
    int flyingCounter_ = 0;
    bool coolDown_ = false;
    double coolDownStart_ = 0;
};

}  // namespace gameplay
