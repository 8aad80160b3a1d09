#include "ui/scroll/TouchClock.h"

#include <chrono>

#include "platform/toolbox/Clock.h"

namespace ui {

namespace {
std::function<double()>& clock() {
    static std::function<double()> c;
    return c;
}
}  // namespace

double TouchClock::now() {
    if (clock()) return clock()();
    // A fixed game clock measures gestures too; the window keeps the steady clock.
    if (platform::hasFixedClock()) return platform::currentTimeSeconds();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void TouchClock::set(std::function<double()> c) {
    clock() = std::move(c);
}

}  // namespace ui
