#include "engine/actions/Sequence.h"

namespace engine {

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    actions_.clear();
    for (FiniteTimeAction* action : actions) {
        if (!action) return false;
        actions_.emplace_back(action);
        total += action->getDuration();
    }
    return initWithDuration(total);
}

void Sequence::begin() {
    index_ = 0;
    current_ = false;
    runFrom(0);
}

void Sequence::advance(float dt) {
    if (!current_) return;  // a restart waits for its first tick
    unsigned run = run_;
    FiniteTimeAction& child = *actions_[index_];
    std::optional<float> left = advanceChild(child, dt);
    if (isStale(run) || !left) return;
    current_ = false;
    if (!endChild(child, run)) return;
    ++index_;
    runFrom(*left);
}

void Sequence::runFrom(float time) {
    unsigned run = run_;
    while (index_ < actions_.size()) {
        FiniteTimeAction& child = *actions_[index_];
        current_ = true;
        std::optional<float> left = startChild(child, time);
        if (isStale(run) || !left) return;
        current_ = false;
        if (!endChild(child, run)) return;
        ++index_;
        time = *left;
    }
    finish(time);
}

void Sequence::stopChildren() {
    if (!current_) return;
    current_ = false;
    actions_[index_]->stop();
}

}  // namespace engine
