/*
 * Sizes scenes to the window and runs the timed handover between two of them. A transition enters
 * as a scene itself, holds back input, and passes life-cycle calls and drawing on to both scenes
 * by hand, because it keeps them as references and not as children. One timer flips which scene is
 * drawn, and a second gives the incoming scene to the director.
 */
#include "engine/nodes/Scene.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() {
    return engine::create<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get()->getWinSize());
    return true;
}

int Scene::getHighestChildZ() const {
    // Starting at 0 means that children at -5 and -2 still give 0.
    int highest = 0;
    for (const auto& child : getChildren()) highest = std::max(highest, child->getZOrder());
    return highest;
}

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    return engine::create<TransitionScene>(duration, incoming);
}

bool TransitionScene::init(float duration, Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    duration_ = duration;
    inScene_ = incoming;
    outScene_ = Director::get()->getRunningScene();
    // With nothing running, an empty scene takes the outgoing part, so onEnter and onExit have one
    // to call.
    if (!outScene_) {
        outScene_ = Scene::create();
    }
    return inScene_ != outScene_;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::get()->getTouchDispatcher().setDispatchEvents(false);
    Director::get()->getKeypadDispatcher().setDispatchEvents(false);
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    startVisuals();
}

// An override has to get finish() called itself, as nothing else here hands over to the incoming
// scene.
void TransitionScene::startVisuals() {
    scheduleOnce([this](float) { swapScenes(); }, "transition.swap", duration_ / 2);
    scheduleOnce([this](float) { finish(); }, "transition.finish", duration_);
}

void TransitionScene::swapScenes() {
    if (showingIncoming_) return;
    showingIncoming_ = true;
    if (SceneDelegate* d = Director::get()->getSceneDelegate()) d->willSwitchToScene(inScene_);
}

void TransitionScene::finish() {
    // Does nothing after the half-way swap; otherwise the delegate still hears of the switch
    // before the replacement.
    swapScenes();
    Director::get()->replaceScene(inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::get()->getTouchDispatcher().setDispatchEvents(true);
    Director::get()->getKeypadDispatcher().setDispatchEvents(true);
    outScene_->onExit();
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // The outgoing scene is not kept by the stack any more; it ends here.
    if (outScene_ && Director::get()->levelForSceneInStack(outScene_) == 0) outScene_->cleanup();
}

void TransitionScene::visit(RenderContext& ctx, const AffineTransform& parentToWorld) {
    Scene* shown = showingIncoming_ ? inScene_.get() : outScene_.get();
    if (shown) shown->visit(ctx, parentToWorld);
    Scene::visit(ctx, parentToWorld);
}

}  // namespace engine
