/*
 * Starts the whole list in begin, then gives each action still running the same dt on every
 * advance. running_ marks which actions are live, so ended ones are neither advanced nor stopped
 * again. The spawn finishes once no mark is left.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

float Spawn::durationOf(const std::vector<Ref<FiniteTimeAction>>& actions) const {
    float longest = 0;
    for (const auto& action : actions) longest = std::max(longest, action->getDuration());
    return longest;
}

void Spawn::begin() {
    unsigned run = run_;
    running_.assign(actions_.size(), false);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Marked before the start, so that a stop from inside it reaches this action too.
        running_[i] = true;
        std::optional<float> left = startChild(*actions_[i], 0);
        if (isStale(run)) return;
        if (left && !endAction(i, run)) return;
    }
    finishIfAllEnded(0);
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
        // With dt 0.5 and remainders of 0.3 and 0.1, the spawn passes on 0.1.
        left = std::min(left, *childLeft);
        if (!endAction(i, run)) return;
    }
    finishIfAllEnded(left);
}

bool Spawn::endAction(std::size_t i, unsigned run) {
    running_[i] = false;
    return endChild(*actions_[i], run);
}

void Spawn::finishIfAllEnded(float left) {
    // none_of is true for an empty list, so a spawn without actions finishes in begin.
    if (std::none_of(running_.begin(), running_.end(), [](bool r) { return r; })) finish(left);
}

void Spawn::stopChildren() {
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (!running_[i]) continue;
        running_[i] = false;
        actions_[i]->stop();
    }
}

}  // namespace engine
