/*
 * Routes the activity's notices and the controller's performance-mode query to the game. A notice
 * reaches the listener, which fetches the game manager or the controller at that moment, so
 * nothing is cached between notices. connectController hooks up both directions in one call.
 */
#include "app/wiring/ControllerLinks.h"

#include "engine/nodes/Scene.h"
#include "platform/activity/ActivityCallbacks.h"
#include "platform/app/AppController.h"
#include "state/manager/GameManager.h"
#include "state/seams/LiveLayers.h"

namespace app {

namespace {

// The game's side of the activity's notices.
class GameActivityListener : public platform::ActivityListener {
  public:
    void resumeSound() override {
        if (platform::AppController* controller = platform::AppController::get()) controller->resumeSound();
    }
    void showMainMenuAd() override { state::GameManager::sharedState()->showMainMenuAd(); }
    void userDidAttemptToRateApp() override { state::GameManager::sharedState()->setDidRateGame(true); }
    void videoAdShowed() override { state::GameManager::sharedState()->videoAdShowed(); }
    void videoAdHidden() override { state::GameManager::sharedState()->videoAdHidden(); }
    void everyplayRecordingStopped() override {
        // The cast gives null when no play layer is live or when the live one cannot record, so
        // the notice is then dropped.
        auto* recorder =
            dynamic_cast<state::GameplayRecorder*>(state::GameManager::sharedState()->getPlayLayer());
        if (recorder && recorder->getShouldRestartAfterStopped()) recorder->startRecordingDelayed();
    }
};

bool performanceMode() {
    return state::GameManager::sharedState()->getPerformanceMode();
}

}  // namespace

void connectController(platform::AppController& controller) {
    // Static because setListener receives only its address, which has to stay valid after this
    // function returns.
    static GameActivityListener listener;
    platform::ActivityCallbacks::setListener(&listener);
    controller.setPerformanceModeReader(performanceMode);
}

}  // namespace app
