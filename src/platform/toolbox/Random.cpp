#include "platform/toolbox/Random.h"

#include "engine/base/Random.h"

namespace platform {

// The game and the engine (particles, effects) draw from one generator, so a
// single seed replays both.

void seedRandom(long seed) {
    engine::Random::seed(seed);
}

long randomBits() {
    return engine::Random::next();
}

double randomUnit() {
    return engine::Random::unit();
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
