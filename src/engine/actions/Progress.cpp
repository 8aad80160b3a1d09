/*
 * Blends linearly between two percentages and hands the result to the target's progress side,
 * looked up once at the start and dropped on stop.
 */
#include "engine/actions/Progress.h"

#include "engine/nodes/Node.h"

namespace engine {

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    from_ = fromPercentage;
    to_ = toPercentage;
    return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Null for a node that is not a ProgressTarget; update then does nothing.
    progress_ = dynamic_cast<ProgressTarget*>(target);
}

void ProgressFromTo::stop() {
    progress_ = nullptr;
    ActionInterval::stop();
}

void ProgressFromTo::update(float t) {
    if (progress_) progress_->setPercentage(from_ + (to_ - from_) * t);
}

bool ProgressTo::init(float duration, float percentage) {
    // The 0 holds only until startWithTarget reads the target's own percentage.
    return ProgressFromTo::init(duration, 0, percentage);
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (progress_) from_ = progress_->getPercentage();
}

}  // namespace engine
