#pragma once
// The orders the play layer sorts its lists in. Each compares whole x values
// (the fractions cut off) and answers negative, zero or positive, so objects
// whose x differ by less than a unit compare equal; the lists are sorted
// stably and keep such objects in load order.

#include <algorithm>
#include <vector>

#include "objects/core/GameObject.h"
#include "state/levels/SpeedChange.h"

namespace gameplay {

// By spawn x (the x-triggers).
int xComp(const objects::GameObject* a, const objects::GameObject* b);
// By a speed change's x.
int xCompSpeed(const state::SpeedChange& a, const state::SpeedChange& b);
// By node position x (user coins, spawned groups).
int xCompRealPos(const objects::GameObject* a, const objects::GameObject* b);

template <class T, class Compare>
void sortStably(std::vector<T>& list, Compare compare) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; });
}

}  // namespace gameplay
