#pragma once
// Changes the target's own colour (children keep theirs) from its value
// when the action starts: to a colour, or by an amount per channel.

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class TintTo : public ActionInterval {
  public:
    bool init(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Color3B end_;
    Color3B start_;
    float deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
};

class TintBy : public TintTo {
  public:
    bool init(float duration, int deltaR, int deltaG, int deltaB);
    void startWithTarget(Node* target) override;

  private:
    int byR_ = 0, byG_ = 0, byB_ = 0;
};

}  // namespace engine
