#pragma once
// A change of the level's speed at an x position: the speed index that
// applies beyond it. The speed portals of a level give these, sorted by x.

#include <optional>
#include <vector>

namespace state {

// 0 normal (also any value outside 1 to 3), 1 slow, 2 fast, 3 fastest.
enum class SpeedIndex : int { Normal = 0, Slow = 1, Fast = 2, Fastest = 3 };

// The player's time factor at each speed index, in index order; the
// physics and the turning keep their own tables keyed by these values.
inline constexpr float kSpeedFactors[] = {0.9f, 0.7f, 1.1f, 1.3f};

constexpr float speedFactor(SpeedIndex index) {
    return kSpeedFactors[static_cast<int>(index)];
}

// The player's horizontal velocity at each speed index, in index order: level
// units per physics step (60 a second) before the time factor.
inline constexpr double kXVelocities[] = {5.7700018882751465, 5.980002, 5.870002, 6.000002};

constexpr double xVelocity(SpeedIndex index) {
    return kXVelocities[static_cast<int>(index)];
}

// Level units per second at a speed index: the velocity times the time
// factor, 60 steps a second, as the player runs it. The level's time line
// turns x into song time by these.
constexpr float unitsPerSecond(SpeedIndex index) {
    return static_cast<float>(xVelocity(index) * speedFactor(index) * 60);
}

// The speed a level's start speed setting changes to: slow, fast or fastest.
// The normal setting and any other value leave the player's speed alone.
constexpr std::optional<SpeedIndex> startSpeedChange(int setting) {
    if (setting < 1 || setting > 3) return std::nullopt;
    return static_cast<SpeedIndex>(setting);
}

struct SpeedChange {
    float x = 0;
    int speed = 0;
};

using SpeedChanges = std::vector<SpeedChange>;

}  // namespace state
