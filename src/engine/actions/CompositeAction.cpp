/*
 * Passes time to child actions and carries what one leaves over to the next, while a run number
 * tells the code after a child call whether that call stopped or restarted the container.
 */
#include "engine/actions/CompositeAction.h"

namespace engine {

void CompositeAction::startWithTarget(Node* target) {
    // Restarting while running: what was running stops first.
    stopChildren();
    ActionInterval::startWithTarget(target);
    ++run_;
    finished_ = false;
    overflow_ = 0;
}

void CompositeAction::stop() {
    // Changed before the children stop, so a walk already under way sees itself as stale.
    ++run_;
    stopChildren();
    ActionInterval::stop();
}

void CompositeAction::step(float dt) {
    Ref<CompositeAction> keep(this);  // a child's callback may drop the last owner
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
        begin();
        return;
    }
    elapsed_ += dt;
    advanced_ = true;
    if (!finished_) advance(dt);
}

void CompositeAction::update(float t) {
    // With a duration of 2 and 1.2 elapsed, t = 0.7 steps 0.2, while a dip to t = 0.5 steps 0.
    float delta = t * duration_ - elapsed_;
    if (firstTick_) {
        step(0);
        if (delta > 0 && !finished_) step(delta);
        return;
    }
    step(delta > 0 ? delta : 0);
}

std::optional<float> CompositeAction::startChild(FiniteTimeAction& child, float time) {
    unsigned run = run_;
    child.startWithTarget(target_);
    child.step(0);  // its first tick: progress 0; an instant happens here
    if (isStale(run)) return std::nullopt;
    if (child.isDone()) return time;
    // A child of zero duration, or one reached with no time left, waits for the next tick to move
    // on.
    if (child.getDuration() <= 0 || time <= 0) return std::nullopt;
    return advanceChild(child, time);
}

std::optional<float> CompositeAction::advanceChild(FiniteTimeAction& child, float time) {
    unsigned run = run_;
    float speed = child.getSpeedMod();
    child.step(time * speed);
    if (isStale(run) || !child.isDone()) return std::nullopt;
    auto* interval = dynamic_cast<ActionInterval*>(&child);
    if (!interval) return time;
    // Back to the container's seconds: a child of 1 s at speed 2 given 0.8 s overruns by 0.6,
    // which leaves 0.3.
    return speed > 0 ? interval->getOverflow() / speed : 0.0f;
}

bool CompositeAction::endChild(FiniteTimeAction& child, unsigned run) {
    child.stop();
    return !isStale(run);
}

void CompositeAction::finish(float overflow) {
    finished_ = true;
    overflow_ = overflow;
}

}  // namespace engine
