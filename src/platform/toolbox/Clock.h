#pragma once
// The game's clock, that request cool-downs, cache ages, touch speeds and the
// automatic checkpoints' cool-down are measured in: the wall clock, unless a
// host that runs frames of a fixed length fixes it to them (the driver does,
// so that a rule sees the time a player at 60 frames a second would).

#include <functional>

namespace platform {

// Seconds since the epoch, microseconds included as the fraction.
double currentTimeSeconds();
// Replaces the wall clock; null gives it back.
void setClockSource(std::function<double()> source);
bool hasFixedClock();

}  // namespace platform
