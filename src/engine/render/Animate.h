#pragma once
// The frame-animation action: shows an animation's frames on a sprite at
// their times, for the animation's number of loops.

#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
  public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return animation_.get(); }

  private:
    Ref<Animation> animation_;
    std::vector<float> splitTimes_;  // where each frame starts, as a fraction of one pass
    Sprite* sprite_ = nullptr;       // the target, when it is a sprite
    Ref<Object> originalFrame_;
    std::size_t nextFrame_ = 0;
    unsigned executedLoops_ = 0;
};

}  // namespace engine
