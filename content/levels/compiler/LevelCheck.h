#pragma once
// What the compiler holds every compiled level to before it ships: each
// object and the header read back by the game's own readers to the very same
// text, three secret coins, and a length within the level's time limits.

#include <string>
#include <vector>

#include "LevelBuilder.h"

namespace zv::levels {

struct LevelLimits {
    double minSeconds = 60;
    double maxSeconds = 100;
    int coins = 3;
};

// Every problem found, each a line; empty when the level may ship.
std::vector<std::string> checkLevel(const CompiledLevel& level, const LevelLimits& limits = {});

}  // namespace zv::levels
