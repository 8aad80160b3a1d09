#include "platform/toolbox/Random.h"

#include <cstdint>

namespace platform {

namespace {

constexpr uint64_t kMultiplier = 0x5DEECE66Dull;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kStateMask = (uint64_t{1} << 48) - 1;
constexpr uint64_t kSeedLowBits = 0x330E;
constexpr uint64_t kUnseededState = 0x1234ABCD330Eull;  // lrand48's state before any seed
constexpr int kDroppedBits = 17;                        // 48 - 31
constexpr double kUnitScale = 1.0 / 2147483648.0;       // 2^-31

uint64_t& state() {
    static uint64_t value = kUnseededState;
    return value;
}

}  // namespace

void seedRandom(long seed) {
    state() = (static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | kSeedLowBits;
}

long randomBits() {
    uint64_t& x = state();
    x = (kMultiplier * x + kIncrement) & kStateMask;
    return static_cast<long>(x >> kDroppedBits);
}

double randomUnit() {
    return static_cast<double>(randomBits()) * kUnitScale;
}

float randRange(float low, float high) {
    return static_cast<float>(low + randomUnit() * (static_cast<double>(high) - low));
}

int randInt(int low, int high) {
    if (high <= low) return low;
    double span = static_cast<double>(high) - low + 1;
    return low + static_cast<int>(randomUnit() * span);
}

}  // namespace platform
