/*
 * Turns progress into a value between two ends and reports it through a delegate pointer looked up
 * at each start and cleared at stop.
 */
#include "engine/actions/ActionTween.h"

#include "engine/nodes/Node.h"

namespace engine {

bool ActionTween::init(float duration, const std::string& key, float from, float to) {
    key_ = key;
    from_ = from;
    delta_ = to - from;
    return initWithDuration(duration);
}

void ActionTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    delegate_ = dynamic_cast<ActionTweenDelegate*>(target);
}

void ActionTween::stop() {
    delegate_ = nullptr;
    ActionInterval::stop();
}

void ActionTween::update(float t) {
    // From 10 to 30, t = 0.25 reports 15.
    if (delegate_) delegate_->updateTweenAction(from_ + delta_ * t, key_);
}

}  // namespace engine
