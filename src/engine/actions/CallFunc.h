#pragma once
// Calls a function at once; CallFuncN passes it the target. The function may
// remove the target or stop the action that runs it.

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class CallFunc : public ActionInstant {
  public:
    bool init(std::function<void()> function);
    void update(float t) override;

  private:
    std::function<void()> function_;
};

class CallFuncN : public ActionInstant {
  public:
    bool init(std::function<void(Node*)> function);
    void update(float t) override;

  private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
