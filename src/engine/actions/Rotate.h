#pragma once
// Turns the target, in clockwise degrees: by an angle, or to an angle the
// short way round.

#include "engine/actions/Action.h"

namespace engine {

// The angle a turn by `angle` from `start` has reached at progress t.
float turnedBy(float start, float angle, float t);

class RotateBy : public ActionInterval {
  public:
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float angle_ = 0;
    float start_ = 0;
};

class RotateTo : public ActionInterval {
  public:
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float end_ = 0;
    float start_ = 0;
    float diff_ = 0;  // at most half a turn either way
};

}  // namespace engine
