#pragma once
// What receives touches. A targeted delegate is offered one touch at a time
// and keeps the touches it claims; a standard delegate gets every touch that
// no swallowing targeted delegate took.

#include <vector>

namespace engine {

class Touch;

class TouchDelegate {
  public:
    virtual ~TouchDelegate() = default;

    // Targeted: return true to claim the touch (and receive its moves and end).
    virtual bool touchBegan(Touch* touch) { return false; }
    virtual void touchMoved(Touch* touch) {}
    virtual void touchEnded(Touch* touch) {}
    virtual void touchCancelled(Touch* touch) {}

    // Standard: all touches of one event at once.
    virtual void touchesBegan(const std::vector<Touch*>& touches) {}
    virtual void touchesMoved(const std::vector<Touch*>& touches) {}
    virtual void touchesEnded(const std::vector<Touch*>& touches) {}
    virtual void touchesCancelled(const std::vector<Touch*>& touches) {}

    // Keeps the delegate's object alive during a call (nodes retain themselves).
    virtual void retainDelegate() {}
    virtual void releaseDelegate() {}
};

}  // namespace engine
