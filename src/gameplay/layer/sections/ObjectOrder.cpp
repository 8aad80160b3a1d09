#include "gameplay/layer/sections/ObjectOrder.h"

#include <cmath>

namespace gameplay {

namespace {
// The sign of the difference of the whole parts; far positions cannot overflow.
int compareWhole(float a, float b) {
    const double d = std::trunc(static_cast<double>(a)) - std::trunc(static_cast<double>(b));
    return (d > 0) - (d < 0);
}
}  // namespace

int xComp(const objects::GameObject* a, const objects::GameObject* b) {
    return compareWhole(a->placement().spawnXPos, b->placement().spawnXPos);
}

int xCompSpeed(const state::SpeedChange& a, const state::SpeedChange& b) {
    return compareWhole(a.x, b.x);
}

int xCompRealPos(const objects::GameObject* a, const objects::GameObject* b) {
    return compareWhole(a->getPositionX(), b->getPositionX());
}

}  // namespace gameplay
