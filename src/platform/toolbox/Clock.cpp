#include "platform/toolbox/Clock.h"

#include <sys/time.h>

namespace platform {

namespace {

std::function<double()>& source() {
    static std::function<double()> fixed;
    return fixed;
}

double wallSeconds() {
    timeval now{};
    gettimeofday(&now, nullptr);
    // The fraction is computed in single precision, as the times already saved were.
    float fraction = static_cast<float>(now.tv_usec) * 0.000001f;
    return static_cast<double>(now.tv_sec) + static_cast<double>(fraction);
}

}  // namespace

double currentTimeSeconds() {
    return source() ? source()() : wallSeconds();
}

void setClockSource(std::function<double()> clock) {
    source() = std::move(clock);
}

bool hasFixedClock() {
    return static_cast<bool>(source());
}

}  // namespace platform
