/*
 * Shows queued banners one at a time, with activeBar_ holding the one on display.
 * notifyAchievement starts the chain when nothing is active; from then on each finished banner
 * calls achievementDisplayFinished, which removes it and starts the next. If a scene change is
 * reported, the active banner is moved to the new scene, and if its scene is cleaned up under it,
 * showActiveAgain runs later from the scheduler.
 */
#include "ui/popups/AchievementNotifier.h"

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "ui/popups/ModalRule.h"
#include "ui/widgets/UiServices.h"

namespace ui {

namespace {
constexpr const char* kChime = "achievement_01.ogg";
constexpr float kPitchStep = 0.05f;
constexpr float kChimeVolume = 0.3f;
constexpr const char* kReshowKey = "showActiveAgain";
}  // namespace

AchievementNotifier* AchievementNotifier::sharedState() {
    static engine::Ref<AchievementNotifier> shared = create();
    return shared.get();
}

AchievementNotifier* AchievementNotifier::create() {
    return engine::create<AchievementNotifier>();
}

AchievementNotifier::~AchievementNotifier() {
    queue_.clear();
    if (activeBar_) {
        // Both handlers capture this notifier, and the banner's cleanup calls the interrupted one,
        // so they are detached before the removal.
        activeBar_->setOnFinished(nullptr);
        activeBar_->setOnInterrupted(nullptr);
        activeBar_->removeFromParentAndCleanup(true);
    }
}

void AchievementNotifier::notifyAchievement(const std::string& title, const std::string& description,
                                            const std::string& icon) {
    if (!factory_) return;
    AchievementBanner* banner = factory_(title, description, icon);
    if (!banner) return;
    queue_.emplace_back(banner);
    // While a banner is active the new one just waits; the end of the active one will fetch it.
    if (!activeBar_) showNextAchievement();
}

engine::Scene* AchievementNotifier::targetScene() const {
    engine::Director* director = engine::Director::get();
    engine::Scene* scene = currentScene_.get();
    if (scene && director->levelForSceneInStack(scene) > 0) return scene;
    // A scene on its way in through a transition is not on the stack itself.
    for (engine::Scene* s : {director->getNextScene(), director->getRunningScene()})
        if (auto* t = dynamic_cast<engine::TransitionScene*>(s); t && scene && t->getInScene() == scene)
            return scene;
    return director->getRunningScene();
}

void AchievementNotifier::showNextAchievement() {
    if (queue_.empty()) {
        streak_ = 0;
        return;
    }
    // The pitch runs 1.0, 1.05, 1.1 and so on. The streak returns to zero only when a banner ends
    // with the queue empty, so an achievement that arrives during a display continues the rise.
    UiServices::playEffect(kChime, 1.0f + static_cast<float>(streak_) * kPitchStep, 0, kChimeVolume);
    ++streak_;
    activeBar_ = queue_.front();
    queue_.pop_front();
    activeBar_->setOnFinished([this] { achievementDisplayFinished(); });
    // Deferred: the banner is cleaned up inside its scene's own walk.
    activeBar_->setOnInterrupted(
        [this] { scheduleOnce([this](float) { showActiveAgain(); }, kReshowKey, 0); });
    activeBar_->setTargetScene(targetScene());
    activeBar_->show();
}

void AchievementNotifier::showActiveAgain() {
    if (!activeBar_) return;
    engine::Ref<AchievementBanner> bar = activeBar_;
    // The handler is off while the banner changes parents, so the move cannot schedule another
    // reshow, and is put back to cover the next interruption.
    bar->setOnInterrupted(nullptr);
    bar->removeFromParentAndCleanup(false);
    bar->setOnInterrupted([this] { scheduleOnce([this](float) { showActiveAgain(); }, kReshowKey, 0); });
    bar->setTargetScene(targetScene());
    bar->show();
}

void AchievementNotifier::achievementDisplayFinished() {
    if (!activeBar_) return;
    // Taking the banner out of activeBar_ marks the notifier as idle, while the local reference
    // keeps the banner alive, as this call usually comes from the banner itself.
    engine::Ref<AchievementBanner> done = std::move(activeBar_);
    done->setOnFinished(nullptr);
    // Without this, the cleanup in the next line would report a finished banner as interrupted and
    // schedule a reshow.
    done->setOnInterrupted(nullptr);
    done->removeFromParentAndCleanup(true);
    showNextAchievement();
}

void AchievementNotifier::willSwitchToScene(engine::Scene* scene) {
    // Recorded even when no banner is active, because targetScene reads it for the next one.
    currentScene_ = scene;
    if (!activeBar_ || !scene || activeBar_->getParent() == scene) return;
    engine::Ref<AchievementBanner> bar = activeBar_;
    bar->setTargetScene(scene);
    // Moved without cleanup, so the banner's own actions carry on.
    bar->removeFromParentAndCleanup(false);
    scene->addChild(bar, kOverlayMinZ);
}

}  // namespace ui
