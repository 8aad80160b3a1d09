/*
 * Keeps a layer's touch, keypad, keyboard and mouse registrations in step with its enabled flags
 * and with whether it is running. The setters store a flag at once but talk to a dispatcher only
 * while the layer runs; `onEnter` registers what is enabled by then, and `onExit` removes it
 * again. A subclass changes how touches are registered by overriding
 * `registerWithTouchDispatcher`, which is reached through `registerTouch`.
 */
#include "engine/nodes/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Scene.h"

namespace engine {

Layer* Layer::create() {
    return engine::create<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get()->getWinSize());
    return true;
}

bool Layer::inRunningScene() const {
    return isRunning();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& d = Director::get()->getTouchDispatcher();
    if (touchMode_ == TouchMode::OneByOne)
        d.addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    else
        d.addStandardDelegate(this, touchPriority_);
}

void Layer::registerTouch() {
    registerWithTouchDispatcher();
}
void Layer::unregisterTouch() {
    Director::get()->getTouchDispatcher().removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled) {
    // An unchanged flag returns early, so a repeated call cannot register the layer twice.
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Off stage the stored flag is enough, since `onEnter` acts on it later.
    if (!isRunning()) return;
    if (enabled)
        registerTouch();
    else
        unregisterTouch();
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    // The dispatcher was given the old mode at registration, so a running layer has to leave and
    // register anew.
    if (touchEnabled_ && isRunning()) {
        unregisterTouch();
        registerTouch();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    if (touchEnabled_ && isRunning()) {
        unregisterTouch();
        registerTouch();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    auto& d = Director::get()->getKeypadDispatcher();
    if (enabled)
        d.addDelegate(this);
    else
        d.removeDelegate(this);
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (keyboardEnabled_ == enabled) return;
    keyboardEnabled_ = enabled;
    if (!isRunning()) return;
    auto& d = Director::get()->getKeyboardDispatcher();
    if (enabled)
        d.addDelegate(this);
    else
        d.removeDelegate(this);
}

void Layer::setMouseEnabled(bool enabled) {
    if (mouseEnabled_ == enabled) return;
    mouseEnabled_ = enabled;
    if (!isRunning()) return;
    auto& d = Director::get()->getMouseDispatcher();
    if (enabled)
        d.addDelegate(this);
    else
        d.removeDelegate(this);
}

void Layer::onEnter() {
    Director* director = Director::get();
    // The layer registers before its children, so they are asked first among equals.
    if (touchEnabled_) registerTouch();
    if (keypadEnabled_) director->getKeypadDispatcher().addDelegate(this);
    if (keyboardEnabled_) director->getKeyboardDispatcher().addDelegate(this);
    if (mouseEnabled_) director->getMouseDispatcher().addDelegate(this);
    // The running state is set in this call. A setter used earlier in an override only stores its
    // flag, which the lines above then act on.
    Node::onEnter();
}

void Layer::onExit() {
    Director* director = Director::get();
    if (touchEnabled_) unregisterTouch();
    if (keypadEnabled_) director->getKeypadDispatcher().removeDelegate(this);
    if (keyboardEnabled_) director->getKeyboardDispatcher().removeDelegate(this);
    if (mouseEnabled_) director->getMouseDispatcher().removeDelegate(this);
    Node::onExit();
}

void Layer::keyDown(int key) {
    // Other keys have no effect here; an override that leaves out the base call loses the back
    // key.
    if (key == KEY_Escape || key == CONTROLLER_B) Director::get()->dispatchBackKey();
}

}  // namespace engine
