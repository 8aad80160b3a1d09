#pragma once
// The time that gesture speeds are measured with (seconds, monotonic). Tests
// replace it so that a swipe's speed does not depend on how fast they run.

#include <functional>

namespace ui {

class TouchClock {
  public:
    static double now();
    // Null restores the steady clock.
    static void set(std::function<double()> clock);
};

}  // namespace ui
