/*
 * Runs the frame's callbacks in three passes: system ticks, per-frame node updates by priority,
 * then timers target by target. Update entries and timers live in separate containers but share
 * one pause and dead state per target. Unscheduling during a frame only sets flags, which update()
 * checks before each call and sweeps once its passes are over, so callbacks can change the
 * schedule while it is being walked.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace engine {

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    // A target holds at most one live entry; a removed one does not count, so scheduling after
    // unscheduling appends a new entry.
    for (auto& e : updates_) {
        if (e.target == target && !e.removed) {
            e.priority = priority;
            return;
        }
    }
    auto& state = targets_[target];
    if (state.dead) state = TargetState{};
    // Scheduling with paused false leaves a target that was already paused as it is.
    if (paused) state.paused = true;
    updates_.push_back({target, priority, nextOrder_++});
    // Stable, so a new entry runs after those already holding the same priority.
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto& e : updates_)
        if (e.target == target) e.removed = true;
    dirty_ = true;
}

void Scheduler::schedule(Node* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    auto [it, inserted] = targets_.try_emplace(target);
    TargetState& state = it->second;
    // The paused argument counts only for a new or dead target; one already known, perhaps through
    // pauseTarget() or scheduleUpdate(), keeps its own pause state.
    if (inserted || state.dead) {
        state = TargetState{};
        state.paused = paused;
        if (std::find(targetOrder_.begin(), targetOrder_.end(), target) == targetOrder_.end())
            targetOrder_.push_back(target);
    } else if (std::find(targetOrder_.begin(), targetOrder_.end(), target) == targetOrder_.end()) {
        // scheduleUpdate() and pauseTarget() create a state without an order entry, and the timer
        // pass visits only targets listed here.
        targetOrder_.push_back(target);
    }
    for (auto& t : state.timers) {
        if (t.key == key && !t.removed) {
            t.interval = interval;  // rescheduling only changes the interval
            return;
        }
    }
    Timer timer;
    timer.key = key;
    timer.callback = std::move(callback);
    timer.interval = interval;
    timer.repeat = repeat;
    timer.delay = delay;
    timer.useDelay = delay > 0;
    state.timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (auto& t : it->second.timers)
        if (t.key == key) t.removed = true;
    dirty_ = true;
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return false;
    for (const auto& t : it->second.timers)
        if (t.key == key && !t.removed) return true;
    return false;
}

void Scheduler::unscheduleAll(Node* target) {
    unscheduleUpdate(target);
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    if (updating_) {
        for (auto& t : it->second.timers) t.removed = true;
        it->second.paused = false;
        // Once dead, the target is skipped for the rest of the walk and its state erased
        // afterwards; scheduling or pausing it again in the meantime starts a fresh state.
        it->second.dead = true;
        dirty_ = true;
        // The entry itself goes once the frame's walk is over.
        return;
    }
    targets_.erase(it);
    targetOrder_.erase(std::remove(targetOrder_.begin(), targetOrder_.end(), target), targetOrder_.end());
}

void Scheduler::pauseTarget(Node* target) {
    auto& state = targets_[target];
    if (state.dead) state = TargetState{};
    state.paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const Node* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused && !it->second.dead;
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    updating_ = true;
    for (auto& tick : systemTicks_) tick(dt);

    // Per-frame updates; entries added meanwhile wait for the next frame.
    std::size_t count = updates_.size();
    std::vector<UpdateEntry> snapshot(updates_.begin(), updates_.begin() + static_cast<long>(count));
    for (const auto& entry : snapshot) {
        // Matched by order number, not by target: a target unscheduled and scheduled again by an
        // earlier callback has a new number and waits for the next frame.
        bool live = std::any_of(updates_.begin(), updates_.end(),
                                [&](const UpdateEntry& e) { return e.order == entry.order && !e.removed; });
        if (!live || isTargetPaused(entry.target)) continue;
        Ref<Node> hold(entry.target);
        entry.target->update(dt);
    }

    // Timers, target by target in the order they were scheduled.
    std::vector<Node*> order = targetOrder_;
    for (Node* target : order) {
        auto it = targets_.find(target);
        if (it == targets_.end() || it->second.paused || it->second.dead) continue;
        Ref<Node> hold(target);
        // Timers added by these callbacks wait for the next frame.
        std::size_t count = it->second.timers.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The vector may grow inside a callback; re-find by index each time.
            auto found = targets_.find(target);
            if (found == targets_.end() || found->second.paused || found->second.dead) break;
            Timer* t = &found->second.timers[i];
            if (t->removed) continue;
            // A negative elapsed marks the first tick. That frame's whole dt counts, so an
            // interval of 0.5 with frames of 0.2 goes 0.2, 0.4, 0.6 and fires on the third.
            if (t->elapsed < 0) {
                t->elapsed = 0;
                if (!t->useDelay && t->interval <= 0) {
                    // An every-frame timer fires from its first frame on.
                } else {
                    t->elapsed = dt;
                }
            } else {
                t->elapsed += dt;
            }
            bool fire = false;
            float passed = 0;
            if (t->useDelay) {
                if (t->elapsed >= t->delay) {
                    fire = true;
                    passed = t->elapsed;
                    // The excess counts toward the interval: a delay of 1.0 reached at 1.25 passes
                    // 1.25 and leaves 0.25.
                    t->elapsed -= t->delay;
                    t->useDelay = false;
                }
            } else if (t->interval <= 0 || t->elapsed >= t->interval) {
                fire = true;
                passed = t->interval <= 0 ? dt : t->elapsed;
                // A timer fires at most once a frame and carries the remainder over, so 0.6
                // against an interval of 0.5 passes 0.6 and leaves 0.1.
                t->elapsed = t->interval <= 0 ? 0 : t->elapsed - t->interval;
            }
            if (!fire) continue;
            ++t->timesExecuted;
            // The repeat value counts firings after the first: 0 fires once and 2 fires three
            // times.
            bool last = t->repeat != kRepeatForever && t->timesExecuted > t->repeat;
            Callback callback = t->callback;  // the timer may be replaced by its own callback
            // Marked before the call, so a callback that schedules its own key again gets a new
            // timer, as schedule() passes over removed ones.
            if (last) t->removed = true;
            callback(passed);
        }
    }
    updating_ = false;

    if (dirty_) {
        dirty_ = false;
        updates_.erase(
            std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.removed; }),
            updates_.end());
        for (auto it = targets_.begin(); it != targets_.end();) {
            if (it->second.dead) {
                targetOrder_.erase(std::remove(targetOrder_.begin(), targetOrder_.end(), it->first),
                                   targetOrder_.end());
                it = targets_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Finished one-shot timers are swept here too.
    for (auto& [target, state] : targets_) {
        // Done every frame, since a timer's last firing sets its removed flag without setting
        // dirty_.
        auto& timers = state.timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const Timer& t) { return t.removed; }),
                     timers.end());
    }
}

}  // namespace engine
