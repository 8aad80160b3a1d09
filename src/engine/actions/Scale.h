#pragma once
// Scales the target to a scale, or by a factor of the scale it has when the
// action starts, on each axis.

#include "engine/actions/Action.h"

namespace engine {

class ScaleTo : public ActionInterval {
  public:
    bool init(float duration, float scale) { return init(duration, scale, scale); }
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float goalX_ = 1, goalY_ = 1;  // the end scale, or the factor for ScaleBy
    float startX_ = 1, startY_ = 1;
    float deltaX_ = 0, deltaY_ = 0;
};

class ScaleBy : public ScaleTo {
  public:
    void startWithTarget(Node* target) override;
};

}  // namespace engine
