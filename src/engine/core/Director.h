#pragma once
// The director runs the frame: time, input already queued by the host,
// actions, schedules, the scene switch and drawing. It keeps the scene stack,
// the view's sizes and scale factors, and the engine's dispatchers.

#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"

namespace engine {

class Scene;

// Told when a scene is pushed or replaces the running one, and when a
// transition swaps its scenes.
class SceneDelegate {
  public:
    virtual ~SceneDelegate() = default;
    virtual void willSwitchToScene(Scene* scene) {}
};

// Draws the running scene; installed by the host (tests run without one).
class SceneRenderer {
  public:
    virtual ~SceneRenderer() = default;
    virtual void renderScene(Scene* scene) = 0;
};

enum class ResolutionPolicy { FixedWidth, FixedHeight };

// 0 auto, 1 low, 2 medium, 3 high.
enum class TextureQuality { Auto = 0, Low = 1, Medium = 2, High = 3 };

class Director {
  public:
    static Director* get();
    // Drops every scene and clears the frame state (tests start from here).
    void reset();

    // --- the frame -----------------------------------------------------------
    void mainLoop();
    void drawScene();
    // The clock that frame times are measured with (seconds, monotonic).
    void setClock(std::function<double()> now) { clock_ = std::move(now); }
    // Every frame lasts exactly `dt` seconds when above 0 (the scripted driver).
    void setFixedDeltaTime(float dt) { fixedDelta_ = dt; }
    void setNextDeltaTimeZero(bool zero) { nextDeltaZero_ = zero; }
    float getDeltaTime() const { return deltaTime_; }
    double getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    uint64_t getTotalFrames() const { return totalFrames_; }
    void startAnimation();
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    void setRenderer(SceneRenderer* renderer) { renderer_ = renderer; }

    // --- frame-time smoothing -----------------------------------------------
    bool getSmoothFix() const { return smoothFix_; }
    void setSmoothFix(bool on) { smoothFix_ = on; }
    bool getSmoothFixCheck() const { return smoothFixCheck_; }
    void setSmoothFixCheck(bool on) { smoothFixCheck_ = on; }
    int getSmoothFixCounter() const { return smoothFixCounter_; }
    float getActualDeltaTime() const { return actualDeltaTime_; }

    // --- scenes --------------------------------------------------------------
    Scene* getRunningScene() const { return runningScene_.get(); }
    Scene* getNextScene() const { return nextScene_.get(); }
    void runWithScene(Scene* scene);
    bool pushScene(Scene* scene);
    bool replaceScene(Scene* scene);
    void popScene();
    bool popSceneWithTransition(float duration);
    void popToRootScene() { popToSceneStackLevel(1); }
    void popToSceneStackLevel(int level);
    void popToSceneInStack(Scene* scene);
    int levelForSceneInStack(const Scene* scene) const;
    int sceneCount() const { return static_cast<int>(stack_.size()); }
    bool getIsTransitioning() const { return transitioning_; }
    Scene* getSceneReference() const { return sceneReference_; }
    void setSceneReference(Scene* scene) { sceneReference_ = scene; }
    void setSceneDelegate(SceneDelegate* d) { sceneDelegate_ = d; }
    SceneDelegate* getSceneDelegate() const { return sceneDelegate_; }
    // How a fading transition of `duration` into `scene` is made; the drawing
    // layer installs the real fade.
    void setFadeTransitionFactory(std::function<Scene*(float, Scene*)> f) { fadeFactory_ = std::move(f); }
    Scene* makeFadeTransition(float duration, Scene* scene) const;

    // --- view ----------------------------------------------------------------
    // The window's size in pixels.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    // The visible area in design points.
    Size getWinSize() const { return winSize_; }
    Size getVisibleSize() const { return winSize_; }
    // Pixels per design point.
    float getPointScale() const { return winSize_.width > 0 ? frameSize_.width / winSize_.width : 1; }
    // Window pixels (y down) to design points (y up).
    Vec2 convertToGL(Vec2 pixel) const;

    void setupScreenScale(Size design, Size frame, TextureQuality quality);
    void updateScreenScale(Size frame);
    void updateContentScale(TextureQuality quality);
    float getContentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float scale);
    int getLoadedTextureQuality() const { return loadedTextureQuality_; }
    float getScreenTop() const { return screenTop_; }
    float getScreenBottom() const { return 0; }
    float getScreenLeft() const { return 0; }
    float getScreenRight() const { return screenRight_; }
    float getScreenScaleFactor() const { return scaleFactor_; }
    float getScreenScaleFactorMax() const { return scaleFactorMax_; }
    float getScreenScaleFactorW() const { return scaleFactorW_; }
    float getScreenScaleFactorH() const { return scaleFactorH_; }
    Size getDesignSize() const { return designSize_; }

    // --- services ------------------------------------------------------------
    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actions_; }
    TouchDispatcher& getTouchDispatcher() { return touches_; }
    KeypadDispatcher& getKeypadDispatcher() { return keypad_; }
    KeyboardDispatcher& getKeyboardDispatcher() { return keyboard_; }
    MouseDispatcher& getMouseDispatcher() { return mouse_; }
    IMEDispatcher& getIMEDispatcher() { return ime_; }
    NotificationCenter& getNotificationCenter() { return notifications_; }
    // Made on first use; its completions are delivered one a frame, before any update.
    HttpClient& getHttpClient();
    // Quitting: abort transfers without waiting for them.
    void shutdownHttpClient();

    // A key from the host: to the newest keyboard delegate, whose default
    // turns Escape into the back key; with none, Escape is the back key.
    // Nothing reaches the screens while a text field holds the keyboard.
    void dispatchKey(int key, bool down);
    void dispatchBackKey();

  private:
    Director();
    void calculateDeltaTime();
    void setNextScene();
    void clearReferenceIfTop();
    void setInputEnabled(bool enabled);

    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    KeypadDispatcher keypad_;
    KeyboardDispatcher keyboard_;
    MouseDispatcher mouse_;
    IMEDispatcher ime_;
    NotificationCenter notifications_;
    std::unique_ptr<HttpClient> http_;

    std::vector<Ref<Scene>> stack_;
    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    bool sendCleanupToScene_ = false;
    bool transitioning_ = false;
    Scene* sceneReference_ = nullptr;
    SceneDelegate* sceneDelegate_ = nullptr;
    std::function<Scene*(float, Scene*)> fadeFactory_;
    SceneRenderer* renderer_ = nullptr;

    std::function<double()> clock_;
    double lastTime_ = -1;
    float fixedDelta_ = 0;
    bool nextDeltaZero_ = false;
    float deltaTime_ = 0;
    float actualDeltaTime_ = 0;
    double animationInterval_ = 1.0 / 60;
    uint64_t totalFrames_ = 0;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
    bool smoothFix_ = false;
    bool smoothFixCheck_ = false;
    int smoothFixCounter_ = 0;

    Size frameSize_{480, 320};
    Size designSize_{480, 320};
    Size winSize_{480, 320};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
    float contentScale_ = 1;
    int loadedTextureQuality_ = 1;
    float screenTop_ = 320, screenRight_ = 480;
    float scaleFactor_ = 1, scaleFactorMax_ = 1, scaleFactorW_ = 1, scaleFactorH_ = 1;
};

}  // namespace engine
