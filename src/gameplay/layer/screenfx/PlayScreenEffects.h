#pragma once
// The play layer's screen effects: the particle pools lent to objects, the
// gravity-flip sweeps, the speed-change streaks and the lightning strikes
// with their flash. Devices short of memory (or running frame tricks) get
// half the pools and sweeps.

#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "gameplay/screenfx/GravitySweeps.h"
#include "gameplay/screenfx/ParticlePools.h"

namespace engine {
class Node;
}

namespace gameplay {

class PlayScreenEffects {
  public:
    // The sweeps and streaks go into `playLayer`, particles and strikes into
    // `gameLayer`; the flash node is made here and added to `playLayer`.
    void build(engine::Node* playLayer, engine::Node* gameLayer, bool reduced);

    ParticlePools* pools() { return pools_.get(); }
    const ParticlePools* pools() const { return pools_.get(); }
    const GravitySweeps* sweeps() const { return sweeps_.get(); }
    engine::Node* flashNode() const { return flashNode_.get(); }

    void playGravityEffect(bool toFlipped);
    void playSpeedParticle(float speed);
    // The size change's strike onto `point`, from above the camera's view.
    void lightningFlash(engine::Vec2 point, engine::Color3B colour, float cameraY);
    // A strike from one point to another, then the flash.
    void lightningFlash(engine::Vec2 from, engine::Vec2 to, engine::Color3B colour, float width,
                        float duration, int displacement);
    // A new attempt: one-off bursts show again and no sweep is running.
    void reset();

  private:
    engine::Weak<engine::Node> playLayer_, gameLayer_;
    engine::Ref<engine::Node> flashNode_;
    std::unique_ptr<ParticlePools> pools_;
    std::unique_ptr<GravitySweeps> sweeps_;
};

}  // namespace gameplay
