#pragma once
// The engine's one source of random numbers: a 48-bit linear congruential
// generator with the same sequence as the C library's lrand48, so a seed
// replays identically on every platform.

#include <cstdint>

namespace engine {

class Random {
  public:
    static void seed(long value);
    // 0 .. 2^31 - 1, as lrand48.
    static long next();
    // [0, 1): next() scaled by 2^-31.
    static double unit() { return static_cast<double>(next()) * (1.0 / 2147483648.0); }

  private:
    static uint64_t state_;
};

}  // namespace engine
