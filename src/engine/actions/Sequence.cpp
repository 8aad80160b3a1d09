/*
 * Walks the list with index_, and current_ tells whether that action needs stopping. begin and
 * advance both continue through runFrom, which starts actions until one is still going or the list
 * ends.
 */
#include "engine/actions/Sequence.h"

namespace engine {

float Sequence::durationOf(const std::vector<Ref<FiniteTimeAction>>& actions) const {
    float total = 0;
    for (const auto& action : actions) total += action->getDuration();
    return total;
}

void Sequence::begin() {
    index_ = 0;
    current_ = false;
    runFrom(0);
}

void Sequence::advance(float dt) {
    if (!current_) return;
    unsigned run = run_;
    std::optional<float> left = advanceChild(*actions_[index_], dt);
    // The index must not be used again once the child has stopped or restarted this sequence.
    if (isStale(run) || !left || !endCurrent(run)) return;
    runFrom(*left);
}

void Sequence::runFrom(float time) {
    unsigned run = run_;
    while (index_ < actions_.size()) {
        current_ = true;
        std::optional<float> left = startChild(*actions_[index_], time);
        if (isStale(run) || !left || !endCurrent(run)) return;
        time = *left;
    }
    // An empty sequence comes straight here from begin.
    finish(time);
}

bool Sequence::endCurrent(unsigned run) {
    current_ = false;
    if (!endChild(*actions_[index_], run)) return false;
    ++index_;
    return true;
}

void Sequence::stopChildren() {
    if (!current_) return;
    current_ = false;
    actions_[index_]->stop();
}

}  // namespace engine
