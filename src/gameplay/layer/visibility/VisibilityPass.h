#pragma once
// Culling: which objects of the sections around the view are shown this
// frame, with their colours and the fade at the screen's edges. Only the
// window of sections plus one on each side is touched; inner sections keep
// objects already active without a rectangle test.

#include <vector>

#include "engine/base/Types.h"

namespace gameplay {

class PlayLayer;
class LevelObject;

class VisibilityPass {
  public:
    static constexpr float kFadeFactor = 1.0f / 70;

    explicit VisibilityPass(PlayLayer& layer) : layer_(layer) { visible_.reserve(100); }
    void update();
    // 1 inside the screen, falling to 0 at its edges.
    float getRelativeMod(engine::Point p, float rightFactor, float leftFactor, float offset) const;
    void markFirstPass() { firstPass_ = true; }
    bool isFirstPass() const { return firstPass_; }
    int firstSection() const { return first_; }
    int lastSection() const { return last_; }
    const std::vector<LevelObject*>& visible() const { return lastVisible_; }

  private:
    PlayLayer& layer_;
    std::vector<LevelObject*> visible_;
    std::vector<LevelObject*> lastVisible_;
    int first_ = 0, last_ = -1;
    bool firstPass_ = true;
};

}  // namespace gameplay
