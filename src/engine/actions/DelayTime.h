#pragma once
// Waits. A zero delay ends on the next frame.

#include "engine/actions/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
  public:
    bool init(float duration) { return initWithDuration(duration); }
};

}  // namespace engine
