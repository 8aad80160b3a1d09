#pragma once
// A layer fills the window, is placed by its lower-left corner and scales
// about its centre. It receives touches, the back key, keys and the wheel
// while it is in the running scene and has them enabled.

#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDelegate.h"
#include "engine/nodes/Node.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node,
              public TouchDelegate,
              public KeypadDelegate,
              public KeyboardDelegate,
              public MouseDelegate {
  public:
    static Layer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // Registers with the touch dispatcher; the default is a standard (all
    // touches at once) or a targeted delegate by the touch mode.
    virtual void registerWithTouchDispatcher();
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyboardEnabled_; }
    void setMouseEnabled(bool enabled);
    bool isMouseEnabled() const { return mouseEnabled_; }

    // Escape and the controller's B button act as the back key.
    void keyDown(int key) override;

    void retainDelegate() override { retain(); }
    void releaseDelegate() override { release(); }

  protected:
    bool inRunningScene() const;

  private:
    void registerTouch();
    void unregisterTouch();

    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool keyboardEnabled_ = false;
    bool mouseEnabled_ = false;
    bool swallowsTouches_ = true;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
};

}  // namespace engine
