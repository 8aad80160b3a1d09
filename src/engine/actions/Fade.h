#pragma once
// Changes the target's own opacity (children keep theirs) from its value
// when the action starts: to a value, fully in, or fully out.

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

class FadeTo : public ActionInterval {
  public:
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    uint8_t end_ = 255;
    uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
  public:
    bool init(float duration) { return FadeTo::init(duration, 255); }
};

class FadeOut : public FadeTo {
  public:
    bool init(float duration) { return FadeTo::init(duration, 0); }
};

}  // namespace engine
