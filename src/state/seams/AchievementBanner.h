#pragma once
// Shows the banner of an achievement just earned (the popup queue of the UI).

#include <string>

namespace state {

class AchievementBanner {
  public:
    virtual ~AchievementBanner() = default;
    virtual void notifyAchievement(const std::string& title, const std::string& description,
                                   const std::string& icon) = 0;
};

}  // namespace state
