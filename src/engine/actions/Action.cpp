/*
 * Keeps the target and the clock of actions: starting resets both, and stepping turns elapsed
 * seconds into progress for update.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

float intervalProgress(float elapsed, float duration) {
    // 0.5 s of 2 s gives 0.25; a zero duration skips the division and gives 1.
    return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

void Action::startWithTarget(Node* target) {
    originalTarget_ = target_ = target;
}

void Action::stop() {
    // The original target stays set, because ActionManager::removeAction finds the entry through
    // it.
    target_ = nullptr;
}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.0f);
    elapsed_ = 0;
    firstTick_ = true;
    advanced_ = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
    advanced_ = false;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        // The first tick drops its dt, and advanced_ stays false, so even a zero duration is not
        // done yet.
        firstTick_ = false;
        elapsed_ = 0;
        update(0);
        return;
    }
    elapsed_ += dt;
    advanced_ = true;
    update(intervalProgress(elapsed_, duration_));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    done_ = true;
    update(1);
}

}  // namespace engine
