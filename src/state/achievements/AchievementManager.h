#pragma once
// The list of achievements, read from "AchievementsDesc.plist" with each
// one's reward attached, and the highest percentage the player has reached on
// each (saved in the game manager's file). Reaching 100 % reports to the
// platform's game service and shows a banner; the rewards themselves are
// granted by the game manager.

#include <string>

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Singleton.h"

namespace platform {
class DS_Dictionary;
}

namespace state {

class AchievementManager : public engine::Node, public Singleton<AchievementManager> {
  public:
    static constexpr const char* kDescriptionFile = "AchievementsDesc.plist";

    bool init() override;
    void firstSetup();
    void encodeDataTo(platform::DS_Dictionary& document);
    void dataLoaded(platform::DS_Dictionary& document);

    engine::Array* getAllAchievements() const { return sorted_.get(); }
    engine::Array* getAllAchievementsSorted() const;
    engine::Dictionary* getAchievementsWithID(const std::string& identifier) const;
    int percentForAchievement(const std::string& identifier) const;
    bool isAchievementEarned(const std::string& identifier) const;
    bool areAchievementsEarned(const engine::Array* identifiers) const;
    static int percentageForCount(int count, int total);

    void reportAchievementWithID(const std::string& identifier, int percent, bool skipNotification);
    void reportPlatformAchievementWithID(const std::string& identifier, int percent);
    void notifyAchievementWithID(const std::string& identifier);
    void resetAchievement(const std::string& identifier);
    void resetAchievements();
    // The reward text of an achievement, "" for none.
    std::string rewardFor(const std::string& identifier) const;

    engine::Dictionary* getReportedAchievements() const { return reported_.get(); }
    void setReportedAchievements(engine::Dictionary* reported) { reported_ = reported; }
    bool getDontNotifyAch() const { return dontNotifyAch_; }
    void setDontNotifyAch(bool on) { dontNotifyAch_ = on; }

  private:
    engine::Ref<engine::Dictionary> descriptions_;
    engine::Ref<engine::Array> sorted_;
    engine::Ref<engine::Dictionary> reported_;
    bool dontNotifyAch_ = false;
};

}  // namespace state
