#pragma once
// The animated monsters 918, 919, 1327 and 1328. Their hit boxes are fixed per
// id rather than taken from a frame; the part-animated body joins them once
// the sprite animation system is there.

#include "objects/core/GameObject.h"

namespace objects {

class AnimatedGameObject : public GameObject {
  public:
    static AnimatedGameObject* create(int id) { return engine::create<AnimatedGameObject>(id); }
    bool init(int id);
    void customSetup() override;

  private:
    void setupAnimatedSize();
};

}  // namespace objects
