/*
 * Provides the key and mouse delegate interfaces and the registration list that both dispatchers
 * wrap. The list keeps its entries in registration order with the newest at the back, and each
 * entry retains its delegate until it is removed. Adding or removing while deliver runs only
 * queues the change, and deliver applies the queue once the delegate has returned. The force
 * variants skip the queue and change the list at once.
 */
#pragma once
// Key and scroll-wheel events, delivered to the newest registered delegate
// only, so that the topmost screen or popup gets them. Registrations made
// while an event is delivered take effect after it.

#include <vector>

#include "engine/base/Object.h"

namespace engine {

// The retain pair does nothing by default, so a delegate that doesn't override it has to be
// removed before it is destroyed.
class KeyboardDelegate {
  public:
    virtual ~KeyboardDelegate() = default;
    virtual void keyDown(int key) {}
    virtual void keyUp(int key) {}
    virtual void retainDelegate() {}
    virtual void releaseDelegate() {}
};

class MouseDelegate {
  public:
    virtual ~MouseDelegate() = default;
    virtual void rightKeyDown() {}
    virtual void rightKeyUp() {}
    virtual void scrollWheel(float x, float y) {}
    virtual void retainDelegate() {}
    virtual void releaseDelegate() {}
};

// One registration; it keeps its delegate alive while it holds it.
template <class Delegate>
class DelegateHandler {
  public:
    explicit DelegateHandler(Delegate* d) : delegate_(d) {
        if (delegate_) delegate_->retainDelegate();
    }
    // Clearing the source keeps one release per retain when the vector moves its entries to new
    // storage.
    DelegateHandler(DelegateHandler&& o) noexcept : delegate_(o.delegate_) { o.delegate_ = nullptr; }
    DelegateHandler& operator=(DelegateHandler&& o) noexcept {
        if (this != &o) {
            // Erasing from the vector relies on this release. With A, B, C registered, erasing B
            // moves C onto B's entry, which releases B here; the emptied last entry is then
            // destroyed without releasing anything.
            reset();
            delegate_ = o.delegate_;
            o.delegate_ = nullptr;
        }
        return *this;
    }
    DelegateHandler(const DelegateHandler&) = delete;
    ~DelegateHandler() { reset(); }
    static DelegateHandler handlerWithDelegate(Delegate* d) { return DelegateHandler(d); }
    Delegate* getDelegate() const { return delegate_; }

  private:
    void reset() {
        if (delegate_) delegate_->releaseDelegate();
        delegate_ = nullptr;
    }
    Delegate* delegate_;
};

// The registration list shared by the key and wheel dispatchers.
template <class Delegate>
class NewestDelegateList {
  public:
    void addDelegate(Delegate* d) {
        if (!d) return;
        if (dispatching_)
            pendingAdd_.push_back(d);
        else
            forceAddDelegate(d);
    }
    void removeDelegate(Delegate* d) {
        if (!d) return;
        if (dispatching_) {
            // One that came during this event and goes again was never there.
            std::erase(pendingAdd_, d);
            pendingRemove_.push_back(d);
        } else {
            forceRemoveDelegate(d);
        }
    }
    void forceAddDelegate(Delegate* d) {
        // A delegate that is already listed keeps its place; adding it again doesn't make it the
        // newest.
        for (const auto& h : handlers_)
            if (h.getDelegate() == d) return;
        handlers_.push_back(DelegateHandler<Delegate>::handlerWithDelegate(d));
    }
    void forceRemoveDelegate(Delegate* d) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->getDelegate() == d) {
                handlers_.erase(it);
                // The erase invalidated the iterator, and a delegate is listed at most once, so
                // the search stops here.
                return;
            }
        }
    }
    std::size_t count() const { return handlers_.size(); }

    // Calls `fn` on the newest delegate, then applies what changed meanwhile.
    template <class Fn>
    void deliver(Fn&& fn) {
        dispatching_ = true;
        if (!handlers_.empty()) {
            Delegate* d = handlers_.back().getDelegate();
            // The callback may force its own removal, which releases the list's hold; this extra
            // one keeps the delegate alive until the call is over.
            d->retainDelegate();
            fn(d);
            d->releaseDelegate();
        }
        dispatching_ = false;
        std::vector<Delegate*> removals, additions;
        removals.swap(pendingRemove_);
        additions.swap(pendingAdd_);
        // Removals go first, so a delegate that was removed and added again during the event ends
        // up registered, now as the newest.
        for (Delegate* d : removals) forceRemoveDelegate(d);
        for (Delegate* d : additions) forceAddDelegate(d);
    }

  private:
    std::vector<DelegateHandler<Delegate>> handlers_;
    std::vector<Delegate*> pendingAdd_;
    std::vector<Delegate*> pendingRemove_;
    bool dispatching_ = false;
};

class KeyboardDispatcher {
  public:
    void addDelegate(KeyboardDelegate* d) { list_.addDelegate(d); }
    void removeDelegate(KeyboardDelegate* d) { list_.removeDelegate(d); }
    void forceAddDelegate(KeyboardDelegate* d) { list_.forceAddDelegate(d); }
    void forceRemoveDelegate(KeyboardDelegate* d) { list_.forceRemoveDelegate(d); }
    std::size_t delegateCount() const { return list_.count(); }

    // False for an ignored key (the modifiers alone, the controller's back).
    bool dispatchKeyboardMSG(int key, bool down);
    void updateModifierKeys(bool shift, bool control, bool alt, bool command);
    static int convertKeyCode(int key);

    bool getShiftKeyPressed() const { return shift_; }
    bool getControlKeyPressed() const { return control_; }
    bool getAltKeyPressed() const { return alt_; }
    bool getCommandKeyPressed() const { return command_; }

  private:
    NewestDelegateList<KeyboardDelegate> list_;
    bool shift_ = false, control_ = false, alt_ = false, command_ = false;
};

class MouseDispatcher {
  public:
    void addDelegate(MouseDelegate* d) { list_.addDelegate(d); }
    void removeDelegate(MouseDelegate* d) { list_.removeDelegate(d); }
    void forceAddDelegate(MouseDelegate* d) { list_.forceAddDelegate(d); }
    void forceRemoveDelegate(MouseDelegate* d) { list_.forceRemoveDelegate(d); }
    std::size_t delegateCount() const { return list_.count(); }

    bool dispatchScrollMSG(float x, float y);

  private:
    NewestDelegateList<MouseDelegate> list_;
};

}  // namespace engine
