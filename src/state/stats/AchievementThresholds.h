#pragma once
// For each statistic, the achievements it earns and the value at which each
// reaches 100 %. A threshold of 0 means "as soon as the value is above 0".

#include <string>
#include <vector>

namespace state {

struct AchievementThreshold {
    std::string identifier;
    int value;  // 0: earned at any value above 0
};

// The row of a statistic (1 to 12); empty for statistics without achievements.
const std::vector<AchievementThreshold>& thresholdsForStat(int stat);

}  // namespace state
