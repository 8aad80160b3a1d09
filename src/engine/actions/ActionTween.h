#pragma once
// Tweens a named float of the target from one value to another. The target
// implements ActionTweenDelegate and is told each value with its key; a
// target that does not is left alone.

#include <string>

#include "engine/actions/Action.h"

namespace engine {

class ActionTweenDelegate {
  public:
    virtual ~ActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

class ActionTween : public ActionInterval {
  public:
    bool init(float duration, const std::string& key, float from, float to);
    void startWithTarget(Node* target) override;
    void stop() override;
    // Reports from + (to - from) x t.
    void update(float t) override;
    const std::string& getKey() const { return key_; }

  private:
    std::string key_;
    float from_ = 0;
    float delta_ = 0;
    ActionTweenDelegate* delegate_ = nullptr;  // the target, seen through its delegate side
};

}  // namespace engine
