/*
 * A spawn call made from inside visit_ is only queued in requested_; the loop of the outermost
 * call moves the queue onto stack_ once the visit returns.
 */
#include "gameplay/effects/GroupSpawner.h"

namespace gameplay {

void GroupSpawner::spawn(int group) {
    if (running_) {
        requested_.push_back(group);
        return;
    }
    running_ = true;
    stack_.push_back({group, 0});
    while (!stack_.empty()) {
        Frame& top = stack_.back();
        // The count is asked for again each round, so objects appended during the walk get their
        // turn.
        if (top.next >= count_(top.group)) {
            stack_.pop_back();
            continue;
        }
        int current = top.group;
        std::size_t index = top.next++;
        visit_(current, index);
        // The first request must run first, so it goes on top.
        for (auto it = requested_.rbegin(); it != requested_.rend(); ++it) stack_.push_back({*it, 0});
        requested_.clear();
    }
    running_ = false;
}

}  // namespace gameplay
