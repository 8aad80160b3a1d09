#pragma once
// The back key (and the menu key), delivered to the newest layer that enabled it.

#include "engine/input/KeyboardDispatcher.h"

namespace engine {

class KeypadDelegate {
  public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    virtual void retainDelegate() {}
    virtual void releaseDelegate() {}
};

class KeypadDispatcher {
  public:
    void addDelegate(KeypadDelegate* d) { list_.addDelegate(d); }
    void removeDelegate(KeypadDelegate* d) { list_.removeDelegate(d); }
    std::size_t delegateCount() const { return list_.count(); }
    // Nothing is delivered while disabled (scene transitions).
    void setDispatchEvents(bool enabled) { enabled_ = enabled; }
    bool dispatchBack();
    bool dispatchMenu();

  private:
    NewestDelegateList<KeypadDelegate> list_;
    bool enabled_ = true;
};

// Text entry: one field is attached at a time and receives typed text; while
// one is attached no key goes to the screens.
class IMEDelegate {
  public:
    virtual ~IMEDelegate() = default;
    virtual void insertText(const char* text, int length) {}
    virtual void deleteBackward() {}
    // The field lost the keyboard (another attached, or it was detached).
    virtual void didDetachWithIME() {}
};

class IMEDispatcher {
  public:
    void attach(IMEDelegate* d);
    void detach(IMEDelegate* d);
    IMEDelegate* attached() const { return attached_; }
    bool isAttached() const { return attached_ != nullptr; }
    // A typed character or a paste: one insertion each.
    void insertText(const char* text, int length);
    void deleteBackward();

  private:
    IMEDelegate* attached_ = nullptr;
};

}  // namespace engine
