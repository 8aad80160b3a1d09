#pragma once
// The wall-clock time that request cool-downs and cache ages are measured in.

namespace platform {

// Seconds since the epoch, microseconds included as the fraction.
double currentTimeSeconds();

}  // namespace platform
