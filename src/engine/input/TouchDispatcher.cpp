/*
 * Tracks the touches that are down and hands each batch of input to the registered delegates.
 * Input ids are turned into Touch objects held in touches_; dispatch then offers each touch to the
 * targeted handlers in order and passes what none of them swallowed to the standard ones. A
 * targeted handler hears of moves and the end only for touches in its claimed set. While
 * dispatching_ is above zero, additions and removals are queued, so the handler pointers held by
 * the loops stay valid; flushPending applies them after the outermost dispatch.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

namespace engine {

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

// Lower numbers are asked first, so subtracting raises the target: from 0, one call gives -2 and a
// second gives -4.
void TouchDispatcher::incrementForcePrio(int) {
    forcePrio_ = true;
    targetPrio_ -= 2;
}

void TouchDispatcher::decrementForcePrio(int) {
    if (forcePrio_) targetPrio_ += 2;
    forcePrio_ = false;
}

// The handler stores the bare pointer without retaining it, so a delegate has to be removed before
// it is destroyed.
void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    // With the target at -2, a request for 0 is registered at -2, while one for -128 is already
    // ahead and stays as it is.
    if (forcePrio_ && priority >= targetPrio_) priority = targetPrio_;
    registerHandler(Handler{delegate, priority, true, swallowsTouches, 0, {}});
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate) return;
    registerHandler(Handler{delegate, priority, false, false, 0, {}});
}

void TouchDispatcher::registerHandler(Handler handler) {
    // Numbered when requested, not when flushed, so queued additions keep their order among
    // themselves.
    handler.order = nextOrder_++;
    if (dispatching_ > 0) {
        // A removal queued earlier in this dispatch must not cancel this addition.
        pendingRemovals_.erase(
            std::remove(pendingRemovals_.begin(), pendingRemovals_.end(), handler.delegate),
            pendingRemovals_.end());
        pendingAdds_.push_back(std::move(handler));
        return;
    }
    // A delegate has one handler at most; a second registration is dropped and the first keeps its
    // priority, flags and claims.
    if (find(handler.delegate)) return;
    handlers_.push_back(std::make_unique<Handler>(std::move(handler)));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (dispatching_ > 0) {
        // flushPending applies removals before additions, so an addition left in the queue would
        // register the delegate again.
        pendingAdds_.erase(std::remove_if(pendingAdds_.begin(), pendingAdds_.end(),
                                          [&](const Handler& h) { return h.delegate == delegate; }),
                           pendingAdds_.end());
        pendingRemovals_.push_back(delegate);
        return;
    }
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(),
                       [&](const std::unique_ptr<Handler>& h) { return h->delegate == delegate; }),
        handlers_.end());
}

void TouchDispatcher::removeAllDelegates() {
    if (dispatching_ > 0) {
        pendingRemoveAll_ = true;
        // Only additions requested before this call are dropped; one made later in the same
        // dispatch is queued afresh and survives the flush.
        pendingAdds_.clear();
        return;
    }
    handlers_.clear();
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) {
    for (auto& h : handlers_)
        if (h->delegate == delegate) return h.get();
    return nullptr;
}

const TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
    for (auto& h : handlers_)
        if (h->delegate == delegate) return h.get();
    return nullptr;
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    // Answers as if the queued single changes were already applied: during a dispatch a delegate
    // queued for removal reads as absent and one queued for addition as present.
    if (find(delegate)) {
        return std::find(pendingRemovals_.begin(), pendingRemovals_.end(), delegate) ==
               pendingRemovals_.end();
    }
    return std::any_of(pendingAdds_.begin(), pendingAdds_.end(),
                       [&](const Handler& h) { return h.delegate == delegate; });
}

int TouchDispatcher::priorityOf(const TouchDelegate* delegate) const {
    if (const Handler* h = find(delegate)) return h->priority;
    for (const auto& h : pendingAdds_)
        if (h.delegate == delegate) return h.priority;
    return 0;
}

// Takes the value as given, without the clamp of addTargetedDelegate, and acts at once: the next
// call to ordered() sorts by it. An unregistered delegate is ignored.
void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (Handler* h = find(delegate)) h->priority = priority;
}

std::vector<TouchDispatcher::Handler*> TouchDispatcher::ordered(bool targeted) {
    std::vector<Handler*> list;
    for (auto& h : handlers_)
        if (h->targeted == targeted) list.push_back(h.get());
    // Lower numbers first; among equals the newest registration first.
    std::sort(list.begin(), list.end(), [](const Handler* a, const Handler* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        // Order numbers are unique, so no two handlers compare equal and the result is fully
        // determined.
        return a->order > b->order;
    });
    return list;
}

std::vector<TouchDispatcher::TargetedEntry> TouchDispatcher::targetedInOrder() const {
    std::vector<TargetedEntry> entries;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): ordering only reads the handlers
    for (const Handler* h : const_cast<TouchDispatcher*>(this)->ordered(true))
        entries.push_back({h->delegate, h->swallows});
    return entries;
}

bool TouchDispatcher::hasClaimed(const TouchDelegate* delegate, const Touch* touch) const {
    const Handler* h = find(delegate);
    return h && h->claimed.count(touch) > 0;
}

// From here on the delegate qualifies for the touch's moves and end. Earlier claims remain, and a
// swallowing claimant that comes first would still stop the touch before it gets here, so a
// takeover also needs cancelTouchForOthers with this delegate as keeper.
void TouchDispatcher::claimTouch(TouchDelegate* delegate, Touch* touch) {
    if (Handler* h = find(delegate)) h->claimed.insert(touch);
}

void TouchDispatcher::cancelTouchForOthers(Touch* touch, const TouchDelegate* keeper) {
    // A callback may end the touch and drop it from touches_; this reference keeps it valid for
    // the remaining handlers.
    Ref<Touch> hold(touch);
    ++dispatching_;
    for (Handler* h : ordered(true)) {
        if (h->delegate == keeper || !h->claimed.count(touch)) continue;
        // Released before the callback, so a nested cancellation of the same touch can't reach
        // this handler twice.
        h->claimed.erase(touch);
        h->delegate->retainDelegate();
        h->delegate->touchCancelled(touch);
        h->delegate->releaseDelegate();
    }
    --dispatching_;
    // Does nothing when called from within a delegate's callback; the outer dispatch flushes
    // later.
    flushPending();
}

Touch* TouchDispatcher::touchForId(int id) const {
    auto it = touches_.find(id);
    return it == touches_.end() ? nullptr : it->second.get();
}

void TouchDispatcher::touchesBegan(const std::vector<std::pair<int, Vec2>>& input) {
    // A touch that begins while disabled is not recorded, so its later moves and its end find no
    // entry and are ignored, even after dispatch is enabled again.
    if (!dispatchEvents_) return;
    std::vector<Touch*> list;
    for (const auto& [id, location] : input) {
        if (touches_.count(id)) continue;  // already down
        Ref<Touch> t = createPlain<Touch>();
        t->setTouchInfo(id, location);
        touches_[id] = t;
        list.push_back(t.get());
    }
    if (!list.empty()) dispatch(Phase::Began, list);
}

void TouchDispatcher::touchesMoved(const std::vector<std::pair<int, Vec2>>& input) {
    if (!dispatchEvents_) return;
    std::vector<Touch*> list;
    for (const auto& [id, location] : input) {
        Touch* t = touchForId(id);
        if (!t) continue;
        t->setTouchInfo(id, location);
        list.push_back(t);
    }
    if (!list.empty()) dispatch(Phase::Moved, list);
}

void TouchDispatcher::touchesEnded(const std::vector<std::pair<int, Vec2>>& input) {
    // An end is still delivered while disabled, but as a cancellation, so that claims are released
    // and delegates don't wait for an end that never comes.
    finishTouches(input, dispatchEvents_ ? Phase::Ended : Phase::Cancelled);
}

void TouchDispatcher::touchesCancelled(const std::vector<std::pair<int, Vec2>>& input) {
    finishTouches(input, Phase::Cancelled);
}

void TouchDispatcher::finishTouches(const std::vector<std::pair<int, Vec2>>& input, Phase phase) {
    // The finished touches stay alive until their last delivery is over.
    std::vector<Ref<Touch>> ended;
    std::vector<Touch*> list;
    for (const auto& [id, location] : input) {
        auto it = touches_.find(id);
        if (it == touches_.end()) continue;
        it->second->setTouchInfo(id, location);
        ended.push_back(it->second);
        list.push_back(it->second.get());
        // Forgotten before delivery, so during the callbacks touchForId no longer finds it and its
        // id is free for a new touch.
        touches_.erase(it);
    }
    if (!list.empty()) dispatch(phase, list);
}

void TouchDispatcher::cancelAllTouches() {
    // Copied first because finishTouches erases from touches_ as it goes.
    std::vector<std::pair<int, Vec2>> all;
    for (const auto& [id, t] : touches_) all.emplace_back(id, t->getLocation());
    touchesCancelled(all);
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches) {
    ++dispatching_;
    // Starts with the whole batch and loses each swallowed touch. If A and B begin together and a
    // targeted handler swallows A, the standard delegates get only B.
    std::vector<Touch*> remaining = touches;

    for (Touch* touch : touches) {
        // Sorted again for each touch, so a priority changed while handling one touch counts for
        // the next.
        for (Handler* h : ordered(true)) {
            // A handler removed earlier in this dispatch hears nothing more.
            if (std::find(pendingRemovals_.begin(), pendingRemovals_.end(), h->delegate) !=
                pendingRemovals_.end())
                continue;
            TouchDelegate* d = h->delegate;
            bool claimed = false;
            d->retainDelegate();
            if (phase == Phase::Began) {
                claimed = d->touchBegan(touch);
                if (claimed) h->claimed.insert(touch);
            } else if (h->claimed.count(touch)) {
                claimed = true;
                if (phase == Phase::Moved) {
                    d->touchMoved(touch);
                } else {
                    // Released before the callback, so hasClaimed is already false inside
                    // touchEnded and touchCancelled.
                    h->claimed.erase(touch);
                    if (phase == Phase::Ended)
                        d->touchEnded(touch);
                    else
                        d->touchCancelled(touch);
                }
            }
            d->releaseDelegate();
            // A claim without swallowing doesn't stop the walk: later targeted handlers are still
            // offered the touch, and it also reaches the standard delegates.
            if (claimed && h->swallows) {
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                break;
            }
        }
    }

    if (!remaining.empty()) {
        for (Handler* h : ordered(false)) {
            if (std::find(pendingRemovals_.begin(), pendingRemovals_.end(), h->delegate) !=
                pendingRemovals_.end())
                continue;
            TouchDelegate* d = h->delegate;
            d->retainDelegate();
            switch (phase) {
                case Phase::Began:
                    d->touchesBegan(remaining);
                    break;
                case Phase::Moved:
                    d->touchesMoved(remaining);
                    break;
                case Phase::Ended:
                    d->touchesEnded(remaining);
                    break;
                case Phase::Cancelled:
                    d->touchesCancelled(remaining);
                    break;
            }
            d->releaseDelegate();
        }
    }
    --dispatching_;
    flushPending();
}

void TouchDispatcher::flushPending() {
    // Nested dispatches leave the queues alone, since an outer loop still holds pointers to the
    // handlers.
    if (dispatching_ > 0) return;
    if (pendingRemoveAll_) {
        pendingRemoveAll_ = false;
        handlers_.clear();
    }
    std::vector<TouchDelegate*> removals;
    removals.swap(pendingRemovals_);
    // The count is zero here, so removeDelegate erases directly instead of queueing again.
    for (TouchDelegate* d : removals) removeDelegate(d);
    std::vector<Handler> adds;
    adds.swap(pendingAdds_);
    for (auto& h : adds) {
        if (find(h.delegate)) continue;
        handlers_.push_back(std::make_unique<Handler>(std::move(h)));
    }
}

}  // namespace engine
