/*
 * Runs the frame: measure the time step, update the scheduler, switch scenes if one is waiting,
 * draw, then drain the release pool. Scene calls change the stack at once but merely store the
 * next scene; setNextScene makes the switch and sends the enter and exit hooks during the
 * following drawScene. The flag transitioning_ guards against starting one transition inside
 * another, and sendCleanupToScene_ carries the decision from the stack call to the switch. The
 * rest maps screen pixels to design units, chooses the texture scale and routes keys.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/input/KeyCodes.h"
#include "engine/nodes/Scene.h"

namespace engine {

namespace {
constexpr int kSmoothCounterLimit = 100;
constexpr float kSmoothTolerance = 0.001f;

double steadySeconds() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, which would otherwise show
    // up as a huge or negative step.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Director* Director::get() {
    static Director* director = new Director();  // lives until the process ends
    return director;
}

Director::Director() {
    clock_ = steadySeconds;
    // Both callbacks are registered with the scheduler, which drawScene skips while paused, so
    // actions and finished requests wait until resume.
    scheduler_.addSystemUpdate([this](float dt) { actions_.update(dt); });
    scheduler_.addSystemUpdate([this](float) {
        // Checked on each update because the client is created on first use, possibly long after
        // this constructor.
        if (http_) http_->dispatchCompleted();
    });
}

HttpClient& Director::getHttpClient() {
    if (!http_) http_ = std::make_unique<HttpClient>();
    return *http_;
}

void Director::shutdownHttpClient() {
    // Shuts down an existing client without creating one just to stop it. The client object is
    // kept.
    if (http_) http_->shutdown();
}

// Returns scenes, timing state and input to their starting values. View sizes, content scale,
// clock, fixed step, fade factory and frame count are kept.
void Director::reset() {
    // The hooks run while the scenes are still referenced, before the pointers and the stack are
    // cleared.
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    for (auto& scene : stack_) scene->cleanup();
    actions_.removeAllActions();  // nodes outside any scene too
    runningScene_.reset();
    nextScene_.reset();
    stack_.clear();
    transitioning_ = false;
    sceneReference_ = nullptr;
    sceneDelegate_ = nullptr;
    sendCleanupToScene_ = false;
    ended_ = false;
    paused_ = false;
    animating_ = true;
    lastTime_ = -1;
    nextDeltaZero_ = false;
    deltaTime_ = actualDeltaTime_ = 0;
    smoothFix_ = smoothFixCheck_ = false;
    smoothFixCounter_ = 0;
    touches_.cancelAllTouches();
    touches_.setDispatchEvents(true);
    keypad_.setDispatchEvents(true);
    // Comes last, so that objects queued for release by the hooks above are gone when reset
    // returns.
    ReleasePool::get().drain();
}

// --- the frame -------------------------------------------------------------------

void Director::calculateDeltaTime() {
    double now = clock_ ? clock_() : -1;
    float dt = 0;
    // A fixed step wins over the clock, giving every frame the same length however long it really
    // took.
    if (fixedDelta_ > 0) {
        dt = fixedDelta_;
    } else if (now >= 0 && lastTime_ >= 0) {
        dt = static_cast<float>(now - lastTime_);
    }
    // Stored even with a fixed step, so that going back to the clock measures one frame and not
    // the whole time since. A value of -1 means there is no earlier frame to measure from.
    lastTime_ = now;
    // Written as !(dt > 0) so that NaN is caught along with zero and negative steps.
    if (nextDeltaZero_ || !(dt > 0)) {
        dt = 0;
        nextDeltaZero_ = false;
    }
    actualDeltaTime_ = dt;
    if (smoothFix_ && smoothFixCheck_) {
        float interval = static_cast<float>(animationInterval_);
        // Counts up for a frame more than a millisecond off the interval and down for a steady
        // one. At 1/60 s, a frame of 0.020 s is about 3.3 ms off and adds 1.
        smoothFixCounter_ += std::fabs(dt - interval) > kSmoothTolerance ? 1 : -1;
        smoothFixCounter_ = std::clamp(smoothFixCounter_, -kSmoothCounterLimit, kSmoothCounterLimit);
        // Up to zero the nominal interval replaces the measured step. From -100 it takes 101 more
        // off-beat frames than steady ones before measured steps come through; actualDeltaTime_
        // keeps the measurement either way.
        if (smoothFixCounter_ <= 0) dt = interval;
    }
    deltaTime_ = dt;
}

void Director::mainLoop() {
    if (ended_) return;
    drawScene();
    // Drained after drawing, so objects autoreleased during the frame stay valid until it has been
    // rendered.
    ReleasePool::get().drain();
}

void Director::drawScene() {
    calculateDeltaTime();
    // Pausing stops updates but not scene switches or drawing.
    if (!paused_) scheduler_.update(deltaTime_);
    // Switching between update and draw means that callbacks run with one running scene
    // throughout, and the new scene is drawn in the same frame.
    if (nextScene_) setNextScene();
    if (renderer_ && runningScene_) renderer_->renderScene(runningScene_);
    ++totalFrames_;
}

void Director::startAnimation() {
    animating_ = true;
    // Forgets the last time and zeroes the next step, so the time spent stopped does not arrive as
    // one large step.
    lastTime_ = -1;
    nextDeltaZero_ = true;
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
    // The first step after a pause is zero, so actions carry on from where they stood.
    nextDeltaZero_ = true;
}

// --- scenes ------------------------------------------------------------------------

void Director::setNextScene() {
    // Both flags must be read before runningScene_ is replaced. A plain scene followed by a plain
    // one exits and the new one enters; a plain scene followed by a transition gets no exit hooks
    // here.
    bool runningIsTransition = runningScene_ && runningScene_->isTransition();
    bool newIsTransition = nextScene_->isTransition();
    // Keeps the old scene alive through its hooks and past the assignment below, where it may lose
    // its last other reference.
    Ref<Scene> outgoing = runningScene_;
    // A finishing transition has already sent its scenes through their hooks.
    if (!newIsTransition && outgoing) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        // Set by replacing and popping. A pushed-over scene stays on the stack and keeps its
        // actions and timers for its return.
        if (sendCleanupToScene_) outgoing->cleanup();
    }
    runningScene_ = std::move(nextScene_);
    nextScene_.reset();
    if (!runningIsTransition && runningScene_) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    } else if (runningIsTransition && !runningScene_->isRunning()) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    }
}

void Director::runWithScene(Scene* scene) {
    // Meant for the first scene: once one is running, the call does nothing.
    if (!scene || runningScene_) return;
    pushScene(scene);
    startAnimation();
}

bool Director::pushScene(Scene* scene) {
    if (!scene || transitioning_) return false;
    // The scene underneath will come back, so it must not be cleaned up.
    sendCleanupToScene_ = false;
    stack_.emplace_back(scene);
    nextScene_ = scene;
    transitioning_ = scene->isTransition();
    if (!scene->isTransition() && sceneDelegate_) sceneDelegate_->willSwitchToScene(scene);
    return true;
}

// Call before the top of the stack is changed, since the reference is compared with the scene that
// is about to go.
void Director::clearReferenceIfTop() {
    if (!stack_.empty() && sceneReference_ == stack_.back().get()) sceneReference_ = nullptr;
}

bool Director::replaceScene(Scene* scene) {
    if (!scene) return false;
    // A plain scene is accepted during a transition and clears transitioning_ below; a second
    // transition is refused.
    if (transitioning_ && scene->isTransition()) return false;
    if (stack_.empty()) {
        runWithScene(scene);
        return true;
    }
    clearReferenceIfTop();
    sendCleanupToScene_ = true;
    stack_.back() = scene;
    nextScene_ = scene;
    if (!scene->isTransition() && sceneDelegate_) sceneDelegate_->willSwitchToScene(scene);
    transitioning_ = scene->isTransition();
    return true;
}

void Director::popScene() {
    if (stack_.empty()) return;
    clearReferenceIfTop();
    stack_.pop_back();
    // Popping the last scene ends the director, since nothing is left to return to.
    if (stack_.empty()) {
        end();
        return;
    }
    sendCleanupToScene_ = true;
    nextScene_ = stack_.back();
}

Scene* Director::makeFadeTransition(float duration, Scene* scene) const {
    if (fadeFactory_) return fadeFactory_(duration, scene);
    return TransitionScene::create(duration, scene);
}

bool Director::popSceneWithTransition(float duration) {
    if (transitioning_ || stack_.empty()) return false;
    clearReferenceIfTop();
    stack_.pop_back();
    if (stack_.empty()) {
        end();
        return true;
    }
    sendCleanupToScene_ = true;
    // The fade wraps the scene now on top and is not itself put on the stack, so stack levels
    // still count the real scenes.
    Scene* fade = makeFadeTransition(duration, stack_.back());
    // Without a fade the pop still happens, as a plain switch.
    if (!fade) {
        nextScene_ = stack_.back();
        return true;
    }
    nextScene_ = fade;
    transitioning_ = true;
    return true;
}

// Levels count from 1 at the bottom: in a stack of A, B, C, scene C is at 3. Zero means not found.
int Director::levelForSceneInStack(const Scene* scene) const {
    for (std::size_t i = 0; i < stack_.size(); ++i)
        if (stack_[i].get() == scene) return static_cast<int>(i) + 1;
    return 0;
}

void Director::popToSceneStackLevel(int level) {
    if (level == 0) {
        end();
        return;
    }
    // The current top level or anything above it is ignored, as there is nothing to pop.
    if (level < 0 || level >= static_cast<int>(stack_.size())) return;
    // With three scenes and level 1, the upper two are removed from the top down and the bottom
    // one becomes next.
    while (static_cast<int>(stack_.size()) > level) {
        Ref<Scene> top = stack_.back();
        // Covered scenes are not running, so only the running one gets the exit hooks.
        if (top == runningScene_) {
            top->onExitTransitionDidStart();
            top->onExit();
        }
        top->cleanup();
        if (sceneReference_ == top.get()) sceneReference_ = nullptr;
        stack_.pop_back();
    }
    nextScene_ = stack_.back();
    // Each popped scene was cleaned up in the loop, so the switch must not ask for it again.
    sendCleanupToScene_ = false;
}

void Director::popToSceneInStack(Scene* scene) {
    int level = levelForSceneInStack(scene);
    // Must stop here: level 0 passed on would end the director instead of reporting a scene that
    // is not in the stack.
    if (level == 0) return;
    if (level == static_cast<int>(stack_.size())) {
        return;  // already on top
    }
    popToSceneStackLevel(level);
}

// --- view --------------------------------------------------------------------------

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    // The design size stays the same, but the window size in design units depends on the frame's
    // proportions and has to be worked out again.
    setDesignResolution(designSize_, policy_);
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    designSize_ = design;
    policy_ = policy;
    // Until the frame size is known the design and policy are just remembered; this also avoids
    // dividing by zero.
    if (frameSize_.width <= 0 || frameSize_.height <= 0) return;
    // One side keeps its design length and the other follows the frame's shape. A 480 by 320
    // design on a 1920 by 1080 frame with fixed height becomes about 568.9 by 320.
    if (policy == ResolutionPolicy::FixedWidth)
        winSize_ = Size(design.width, frameSize_.height * design.width / frameSize_.width);
    else
        winSize_ = Size(frameSize_.width * design.height / frameSize_.height, design.height);
}

Vec2 Director::convertToGL(Vec2 pixel) const {
    float sx = frameSize_.width > 0 ? winSize_.width / frameSize_.width : 1;
    float sy = frameSize_.height > 0 ? winSize_.height / frameSize_.height : 1;
    // Pixels count down from the top while the result counts up from the bottom, so y is flipped
    // before scaling: the bottom row, 1080 of 1080, maps to 0.
    return {pixel.x * sx, (frameSize_.height - pixel.y) * sy};
}

void Director::setupScreenScale(Size design, Size frame, TextureQuality quality) {
    designSize_ = design;
    // Comes before the content scale, whose automatic choice reads the frame size stored here.
    updateScreenScale(frame);
    updateContentScale(quality);
}

void Director::updateScreenScale(Size frame) {
    frameSize_ = frame;
    // Compares how far each side must stretch. For a 480 by 320 design on 960 by 720, height needs
    // 2.25 and width 2, so width is fixed and the window becomes 480 by 360; the whole design fits
    // either way.
    bool tall = frame.height / designSize_.height > frame.width / designSize_.width;
    setDesignResolution(designSize_, tall ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight);
    screenTop_ = winSize_.height;
    screenRight_ = winSize_.width;
    // Measured against 480 by 320 whatever the design size is. A 480 by 360 window gives 1 and
    // 1.125, so the smaller factor is 1 and the larger 1.125.
    scaleFactorW_ = winSize_.width / 480.0f;
    scaleFactorH_ = winSize_.height / 320.0f;
    scaleFactor_ = std::min(scaleFactorW_, scaleFactorH_);
    scaleFactorMax_ = std::max(scaleFactorW_, scaleFactorH_);
}

void Director::updateContentScale(TextureQuality quality) {
    float scale = 1;
    switch (quality) {
        case TextureQuality::Medium:
        case TextureQuality::High:
            scale = 2;
            break;
        case TextureQuality::Low:
            scale = 1;
            break;
        case TextureQuality::Auto:
            // Height decides first, then width. With a 480 by 320 design, a frame of 800 by 400
            // misses the height limit of 480 but reaches the width limit of 720, so it gets scale
            // 2.
            if (frameSize_.height >= 1.5f * designSize_.height)
                scale = 2;
            else if (frameSize_.width < 1.5f * designSize_.width)
                scale = 1;
            else
                scale = 2;
            break;
    }
    setContentScaleFactor(scale);
    loadedTextureQuality_ = contentScale_ == 4 ? 3 : (contentScale_ == 2 ? 2 : 1);
}

void Director::setContentScaleFactor(float scale) {
    // Setting the same scale again posts nothing, so listeners react to real changes alone. The
    // new value is stored before the notification, so they can read it.
    if (scale == contentScale_) return;
    contentScale_ = scale;
    notifications_.postNotification("engine.content_scale_changed");
}

// --- keys ----------------------------------------------------------------------------

void Director::dispatchBackKey() {
    keypad_.dispatchBack();
}

void Director::dispatchKey(int key, bool down) {
    // While text input is attached, keys are dropped here and do not reach the game.
    if (ime_.isAttached()) return;
    if (!touches_.isDispatchEvents()) return;  // a transition is running
    // Keyboard delegates take every key, Escape included, so the back action below applies when
    // there are none.
    if (keyboard_.delegateCount() > 0) {
        keyboard_.dispatchKeyboardMSG(key, down);
        return;
    }
    // Reacts to the press and not the release, so one keystroke goes back once.
    if (down && (key == KEY_Escape || key == CONTROLLER_B)) dispatchBackKey();
}

void Director::setInputEnabled(bool enabled) {
    // This flag also gates dispatchKey, so turning touches off silences the keyboard as well.
    touches_.setDispatchEvents(enabled);
    keypad_.setDispatchEvents(enabled);
}

}  // namespace engine
