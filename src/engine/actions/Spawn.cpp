#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    actions_.clear();
    for (FiniteTimeAction* action : actions) {
        if (!action) return false;
        actions_.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    running_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

void Spawn::begin() {
    unsigned run = run_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        running_[i] = true;
        std::optional<float> left = startChild(*actions_[i], 0);
        if (isStale(run)) return;
        if (!left) continue;
        running_[i] = false;
        if (!endChild(*actions_[i], run)) return;
    }
    if (std::none_of(running_.begin(), running_.end(), [](bool r) { return r; })) finish(0);
}

void Spawn::advance(float dt) {
    unsigned run = run_;
    // The last to end decides what is left over: the smallest remainder.
    float left = dt;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!running_[i]) continue;
        std::optional<float> childLeft = advanceChild(*actions_[i], dt);
        if (isStale(run)) return;
        if (!childLeft) continue;
        running_[i] = false;
        left = std::min(left, *childLeft);
        if (!endChild(*actions_[i], run)) return;
    }
    if (std::none_of(running_.begin(), running_.end(), [](bool r) { return r; })) finish(left);
}

void Spawn::stopChildren() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!running_[i]) continue;
        running_[i] = false;
        actions_[i]->stop();
    }
}

}  // namespace engine
