#pragma once
// Routes touches to delegates by priority: lower numbers first, and among
// equal numbers the delegate registered last first. Registrations made during
// a dispatch take effect after it.
//
// A modal popup raises the force flag and moves the target priority up; while
// the flag is set, targeted registrations are clamped to the target priority
// so the newest popup and its widgets are asked before everything beneath.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class Touch;
class TouchDelegate;

inline constexpr int kMenuTouchPriority = -128;

class TouchDispatcher {
  public:
    TouchDispatcher();
    ~TouchDispatcher();

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;
    // The priority a delegate was registered with (after clamping); 0 when absent.
    int priorityOf(const TouchDelegate* delegate) const;
    void setPriority(int priority, TouchDelegate* delegate);
    // The targeted delegates in the order a new touch reaches them, each with
    // whether it swallows the touches it claims.
    struct TargetedEntry {
        const TouchDelegate* delegate;
        bool swallows;
    };
    std::vector<TargetedEntry> targetedInOrder() const;

    // Input from the host: each touch by id, location in design points.
    void touchesBegan(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesMoved(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesEnded(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesCancelled(const std::vector<std::pair<int, Vec2>>& touches);
    // Cancels every touch still down (focus lost, a scene transition).
    void cancelAllTouches();

    // Touches a targeted delegate has claimed; a delegate may claim one it
    // was not given (a list taking a drag over from the button in a row).
    bool hasClaimed(const TouchDelegate* delegate, const Touch* touch) const;
    void claimTouch(TouchDelegate* delegate, Touch* touch);
    // Delivers a cancellation of the touch to every delegate that claimed it
    // except `keeper`, and releases their claims.
    void cancelTouchForOthers(Touch* touch, const TouchDelegate* keeper);

    // No touch is delivered while disabled (scene transitions).
    void setDispatchEvents(bool enabled) { dispatchEvents_ = enabled; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // Modal priority rule.
    bool getForcePrio() const { return forcePrio_; }
    void setForcePrio(bool force) { forcePrio_ = force; }
    int getTargetPrio() const { return targetPrio_; }
    void setTargetPrio(int prio) { targetPrio_ = prio; }
    void incrementForcePrio(int unused);
    void decrementForcePrio(int unused);

    Touch* touchForId(int id) const;
    std::size_t activeTouchCount() const { return touches_.size(); }

  private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
        uint64_t order;
        std::set<const Touch*> claimed;
    };
    enum class Phase { Began, Moved, Ended, Cancelled };

    void dispatch(Phase phase, const std::vector<Touch*>& touches);
    // Ends the listed touches that are down and delivers them as `phase`.
    void finishTouches(const std::vector<std::pair<int, Vec2>>& input, Phase phase);
    void registerHandler(Handler handler);
    void flushPending();
    std::vector<Handler*> ordered(bool targeted);
    Handler* find(const TouchDelegate* delegate);
    const Handler* find(const TouchDelegate* delegate) const;

    std::vector<std::unique_ptr<Handler>> handlers_;
    std::vector<Handler> pendingAdds_;
    std::vector<TouchDelegate*> pendingRemovals_;
    bool pendingRemoveAll_ = false;
    int dispatching_ = 0;
    bool dispatchEvents_ = true;
    bool forcePrio_ = false;
    int targetPrio_ = 0;
    uint64_t nextOrder_ = 0;
    std::map<int, Ref<Touch>> touches_;
};

}  // namespace engine
