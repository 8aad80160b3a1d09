#pragma once
// The play layer's small ring of gravity-flip sweeps: at most as many run at
// once as there are bands, and further flips meanwhile show none.

#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace engine {
class Node;
}

namespace gameplay {

class GravityEffectSprite;

class GravitySweeps {
  public:
    static constexpr int kCount = 4, kLowMemoryCount = 2;
    static constexpr float kSweepTime = 0.4f, kOffscreen = 95;

    GravitySweeps(engine::Node* layer, int count);
    ~GravitySweeps();
    // False when nothing was shown (performance mode, all bands busy).
    bool playGravityEffect(bool toFlipped);
    void gravityEffectFinished();
    void reset() { *active_ = 0; }
    int getActiveCount() const { return *active_; }

  private:
    engine::Weak<engine::Node> layer_;
    std::vector<engine::Ref<GravityEffectSprite>> sprites_;
    int next_ = 0;
    std::shared_ptr<int> active_ = std::make_shared<int>(0);
};

}  // namespace gameplay
