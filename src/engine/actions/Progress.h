#pragma once
// Changes the percentage (0 to 100) of a progress display, such as a radial
// progress node; a target that is not a ProgressTarget is left alone.

#include "engine/actions/Action.h"

namespace engine {

class ProgressTarget {
  public:
    virtual ~ProgressTarget() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percentage) = 0;
};

// From the given percentage to another.
class ProgressFromTo : public ActionInterval {
  public:
    bool init(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    float from_ = 0;
    float to_ = 100;
    ProgressTarget* progress_ = nullptr;  // the target, seen through its progress side
};

// From the target's percentage at the start to the given one.
class ProgressTo : public ProgressFromTo {
  public:
    bool init(float duration, float percentage);
    void startWithTarget(Node* target) override;
};

}  // namespace engine
