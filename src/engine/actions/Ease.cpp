/*
 * Drives the inner action through update with eased progress and not through its step, so the time
 * is counted here.
 */
#include "engine/actions/Ease.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    container_ = dynamic_cast<const CompositeAction*>(inner);
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

bool ActionEase::isDone() const {
    // Progress stays at 1 while a container finishes, and each further update gives it a zero
    // step.
    return ActionInterval::isDone() && (!container_ || container_->isDone());
}

void ActionEase::update(float t) {
    inner_->update(ease(t));
}

}  // namespace engine
