/*
 * Runs the application's life cycle by ordering calls to the services, the director and the shared
 * audio engine. Launch sets up the view and managers before the game manager and the loading
 * scene. Entering the background pauses the level and saves before the director stops; returning
 * restarts the director and audio, then defers the game manager's work. loadingFinished_ holds
 * back saving until loading is reported, while paused_ and the running scene's type decide whether
 * music may play.
 */
#include "platform/app/AppController.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Texture2D.h"
#include "platform/activity/AdToolbox.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/files/ContentManager.h"

namespace platform {

namespace {
constexpr engine::Size kDesignSize{480, 320};
constexpr int kBaseTargetPriority = -500;
constexpr int kForegroundActionTag = 1;
// The frame interval, given as the single-precision value of 1/60 widened to double.
constexpr double kFrameInterval = static_cast<double>(1.0f / 60.0f);

AppController* gController = nullptr;
}  // namespace

AppController::AppController(std::unique_ptr<AppServices> services) : services_(std::move(services)) {
    // A null argument is replaced by plain AppServices, so the rest of the class uses services_
    // without checking it.
    if (!services_) services_ = std::make_unique<AppServices>();
    gController = this;
}

AppController::~AppController() {
    // A controller built later has taken over the global pointer, so destroying an older one must
    // leave it alone.
    if (gController == this) gController = nullptr;
    // The deferred foreground work calls the services, which go with the controller.
    if (engine::Node* manager = services_->gameManagerNode()) manager->stopActionByTag(kForegroundActionTag);
    engine::Director* director = engine::Director::get();
    if (director->getSceneDelegate() == this) director->setSceneDelegate(nullptr);
}

AppController* AppController::get() {
    return gController;
}

void AppController::audioTick() {
    FMODAudioEngine::sharedEngine()->update(0);
}

void AppController::setupGLView() {
    if (viewSetUp_) return;
    // Set before the work, so that a repeated or nested call cannot create the managers twice.
    viewSetUp_ = true;
    services_->createManagers();
    engine::Director* director = engine::Director::get();
    isLowMemoryDevice_ = PlatformToolbox::isLowMemoryDevice();
    director->setupScreenScale(
        kDesignSize, director->getFrameSize(),
        isLowMemoryDevice_ ? engine::TextureQuality::Low : engine::TextureQuality::Auto);
}

bool AppController::applicationDidFinishLaunching() {
    paused_ = false;
    setupGLView();
    // The engine draws with a two-dimensional projection and no depth test
    // only, so neither needs setting here.
    ContentManager::sharedManager();
    services_->installObjectDecoder();
    services_->startGameManager();
    engine::Director* director = engine::Director::get();
    // True only at a content scale of exactly 2; bgScale then multiplies by the content scale.
    enableFPSTricks_ = director->getContentScaleFactor() == 2.0f;
    // Textures keep 4 bits a channel unless a loader asks for more.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    director->setAnimationInterval(kFrameInterval);
    isIOS_ = false;
    AdToolbox::setupAds();
    engine::Scene* loading = services_->loadingScene();
    director->getTouchDispatcher().setTargetPrio(kBaseTargetPriority);
    // Without a loading scene the launch reports failure, though the managers and settings above
    // are already in place.
    if (!loading) return false;
    director->runWithScene(loading);
    return true;
}

float AppController::bgScale() const {
    engine::Director* director = engine::Director::get();
    float scale = director->getScreenScaleFactorMax();
    // A missing reader counts as performance mode off. With a screen factor of 1.5 and a content
    // scale of 2, the result is 3 when either condition holds, otherwise 1.5.
    if (enableFPSTricks_ || (performanceMode_ && performanceMode_()))
        scale *= director->getContentScaleFactor();
    return scale;
}

void AppController::loadingIsFinished() {
    loadingFinished_ = true;
    PlatformToolbox::reportLoadingFinished();
}

void AppController::trySaveGame() {
    // Until loadingIsFinished has run nothing is saved, but the gameDidSave hook is called either
    // way.
    if (loadingFinished_) services_->saveGame();
    PlatformToolbox::gameDidSave();
}

void AppController::pauseGame() {
    engine::Scene* running = engine::Director::get()->getRunningScene();
    // A level that is already paused or shows its end overlay is left alone. Resigning active and
    // then entering the background both come here, so paused_ must be set after the first pause to
    // prevent a second.
    if (running && running->getObjType() == kPlaySceneType && services_->hasPlayLayer() &&
        !services_->playLayerShowsEndOverlay() && !paused_) {
        services_->pausePlayLayer();
    }
    audioTick();
}

bool AppController::musicTest() const {
    engine::Scene* running = engine::Director::get()->getRunningScene();
    if (!running) return false;
    // A play scene without a play layer falls through to the editor check and yields false, so its
    // music may resume.
    if (running->getObjType() == kPlaySceneType && services_->hasPlayLayer())
        return paused_ || services_->playLayerShowsEndOverlay();
    return running->getObjType() == kEditorSceneType;
}

void AppController::checkSound() {
    if (musicTest()) FMODAudioEngine::sharedEngine()->pauseBackgroundMusic();
}

void AppController::resumeSound() {
    FMODAudioEngine* audio = FMODAudioEngine::sharedEngine();
    if (!musicTest()) audio->resumeBackgroundMusic();
    // Effects resume even where the music has to stay paused.
    audio->resumeAllEffects();
}

void AppController::applicationDidEnterBackground() {
    FMODAudioEngine* audio = FMODAudioEngine::sharedEngine();
    audio->stop();
    audioTick();
    // Pausing and saving come before the director is stopped and paused.
    pauseGame();
    trySaveGame();
    engine::Director* director = engine::Director::get();
    director->stopAnimation();
    director->pause();
    audio->pauseAllEffects();
    // Before loading has finished only the effects are paused here, and neither the activity nor
    // the game manager is told.
    if (loadingFinished_) {
        audio->pauseBackgroundMusic();
        PlatformToolbox::onNativePause();
        services_->gameManagerDidEnterBackground();
    }
    audioTick();
}

void AppController::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::get();
    director->stopAnimation();
    director->resume();
    director->startAnimation();
    FMODAudioEngine* audio = FMODAudioEngine::sharedEngine();
    audio->start();
    audioTick();
    if (PlatformToolbox::shouldResumeSound()) resumeSound();
    PlatformToolbox::onNativeResume();
    PlatformToolbox::onToggleKeyboard();
    if (engine::Node* manager = services_->gameManagerNode()) {
        // Drops work still waiting from an earlier return, so that quick switches do not queue it
        // twice.
        manager->stopActionByTag(kForegroundActionTag);
        // The game manager's foreground work runs once, on the next frame.
        AppServices* services = services_.get();
        // The callback keeps a bare pointer to the services, which relies on the destructor
        // stopping this action by its tag.
        engine::Action* deferred = engine::create<engine::Sequence>(
            engine::create<engine::DelayTime>(0.0f),
            engine::create<engine::CallFunc>([services] { services->gameManagerWillEnterForeground(); }));
        deferred->setTag(kForegroundActionTag);
        manager->runAction(deferred);
    }
    audioTick();
}

void AppController::applicationDidBecomeActive() {
    // Runs the game manager's work at once and leaves a deferred run, if one is waiting, in place.
    services_->gameManagerWillEnterForeground();
}

void AppController::willSwitchToScene(engine::Scene* scene) {
    services_->sceneWillSwitch(scene);
}

}  // namespace platform
