/*
 * Steps a single shared 48-bit state and hands out its top 31 bits. Drawing from it anywhere
 * shifts the sequence for everyone else, so a replay needs the same calls in the same order, and
 * nothing here locks the state.
 */
#include "engine/base/Random.h"

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

uint64_t Random::state_ = 0x1234ABCD330EULL;  // the C library's state before any seed

void Random::seed(long value) {
    // The low 32 bits of the seed go above a fixed 16-bit tail: seed 1 gives 0x1330E. Seeds that
    // differ only above bit 31 give the same sequence.
    state_ = ((static_cast<uint64_t>(static_cast<uint32_t>(value)) << 16) | 0x330EULL) & kMask;
}

long Random::next() {
    // The product may overflow 64 bits, but unsigned arithmetic wraps and leaves the low 48 bits
    // exact.
    state_ = (state_ * kMultiplier + kIncrement) & kMask;
    return static_cast<long>(state_ >> 17);
}

}  // namespace engine
