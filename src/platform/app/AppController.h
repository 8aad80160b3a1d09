#pragma once
// The single application object: it builds the view, creates the persistent
// managers in a fixed order, starts the loading screen, and around background
// periods suspends and resumes audio and the director and saves the game.

#include <memory>

#include "engine/base/Object.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "platform/app/AppServices.h"

namespace engine {
class Scene;
}

namespace platform {

// Object types of the scenes the controller tells apart.
inline constexpr int kPlaySceneType = 5;
inline constexpr int kEditorSceneType = 6;

class AppController : public engine::Application, public engine::SceneDelegate {
  public:
    explicit AppController(std::unique_ptr<AppServices> services);
    ~AppController() override;
    static AppController* get();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void willSwitchToScene(engine::Scene* scene) override;

    void setupGLView();
    float bgScale() const;
    void loadingIsFinished();
    void trySaveGame();
    void pauseGame();
    // True while the music must stay paused (a paused level, its end overlay, the editor).
    bool musicTest() const;
    void checkSound();
    void resumeSound();
    // The platform says the application becomes active, or resigns.
    void applicationDidBecomeActive();
    void applicationWillResignActive() { pauseGame(); }

    bool getPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    // The scene most recently built by a screen; once that scene is gone this
    // reads null, which callers take as the running scene.
    engine::Scene* getScenePointer() const { return scenePointer_.get(); }
    void setScenePointer(engine::Scene* scene) { scenePointer_ = scene; }
    bool getLoadingFinished() const { return loadingFinished_; }
    bool getIsIOS() const { return isIOS_; }
    bool getIsLowMemoryDevice() const { return isLowMemoryDevice_; }
    bool getEnableFPSTricks() const { return enableFPSTricks_; }
    // Performance mode of the game manager, read by bgScale.
    void setPerformanceModeReader(bool (*reader)()) { performanceMode_ = reader; }

    void showLoadingCircle(bool, bool, bool) {}
    void hideLoadingCircle() {}
    void platformShutdown() {}
    void setIdleTimerDisabled(bool) {}

    AppServices& services() { return *services_; }

  private:
    void audioTick();

    std::unique_ptr<AppServices> services_;
    bool viewSetUp_ = false;
    bool paused_ = false;
    engine::Weak<engine::Scene> scenePointer_;
    bool loadingFinished_ = false;
    bool isIOS_ = false;
    bool isLowMemoryDevice_ = false;
    bool enableFPSTricks_ = false;
    bool (*performanceMode_)() = nullptr;
};

}  // namespace platform
