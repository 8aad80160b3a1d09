#pragma once
// The one queue of achievement banners: they show one after another, each
// with a rising chime, and the banner on screen moves along when the running
// scene changes. The application controller reports scene switches through
// `willSwitchToScene`. Plain pops are not reported: a banner cleaned up with
// a popped scene is shown again in the running scene, and a scene that has
// left the stack is never used as a target, so the queue never stalls.

#include <deque>
#include <string>

#include "engine/nodes/Node.h"
#include "ui/popups/AchievementBanner.h"

namespace engine {
class Scene;
}

namespace ui {

class AchievementNotifier : public engine::Node {
  public:
    ~AchievementNotifier() override;
    static AchievementNotifier* sharedState();
    static AchievementNotifier* create();

    void setBannerFactory(AchievementBannerFactory factory) { factory_ = std::move(factory); }
    void notifyAchievement(const std::string& title, const std::string& description, const std::string& icon);
    void showNextAchievement();
    void achievementDisplayFinished();
    void willSwitchToScene(engine::Scene* scene);

    AchievementBanner* getActiveBar() const { return activeBar_.get(); }
    std::size_t queuedCount() const { return queue_.size(); }
    int getStreak() const { return streak_; }

  private:
    void showActiveAgain();
    // The scene a banner should go to now.
    engine::Scene* targetScene() const;

    engine::Weak<engine::Scene> currentScene_;
    std::deque<engine::Ref<AchievementBanner>> queue_;
    engine::Ref<AchievementBanner> activeBar_;
    AchievementBannerFactory factory_;
    int streak_ = 0;
};

}  // namespace ui
