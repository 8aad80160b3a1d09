#pragma once
// A change of the level's speed at an x position: the speed index that
// applies beyond it. The speed portals of a level give these, sorted by x.

#include <vector>

namespace state {

// 0 normal (also any value outside 1 to 3), 1 slow, 2 fast, 3 fastest.
enum class SpeedIndex : int { Normal = 0, Slow = 1, Fast = 2, Fastest = 3 };

struct SpeedChange {
    float x = 0;
    int speed = 0;
};

using SpeedChanges = std::vector<SpeedChange>;

}  // namespace state
