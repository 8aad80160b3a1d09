/*
 * Restarts one inner action until the count is reached, carrying unused time from run to run.
 * begin starts the first run, advance feeds the one in progress, and both go through restartFrom
 * and endRun. Calls into the inner action can stop or restart this repeat, so run_ is copied first
 * and checked afterwards.
 */
#include "engine/actions/Repeat.h"

#include <limits>

namespace engine {

namespace {
// Stands for an endless duration: large, yet finite so that progress
// arithmetic stays a number.
constexpr float kForeverDuration = std::numeric_limits<float>::max();
}  // namespace

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    return initRepeat(action, times, false);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    return initRepeat(action, 0, true);
}

bool Repeat::initRepeat(FiniteTimeAction* action, unsigned times, bool forever) {
    if (!action) return false;
    inner_ = action;
    times_ = times;
    forever_ = forever;
    return initWithDuration(forever ? kForeverDuration : action->getDuration() * static_cast<float>(times));
}

void Repeat::begin() {
    timesDone_ = 0;
    current_ = false;
    // A count of zero finishes without ever starting the inner action.
    if (!forever_ && times_ == 0) {
        finish(0);
        return;
    }
    restartFrom(0);
}

void Repeat::advance(float dt) {
    unsigned run = run_;
    float time = dt;
    if (current_) {
        std::optional<float> left = advanceChild(*inner_, dt);
        if (isStale(run) || !left || !endRun(*left, run)) return;
        time = *left;
    }
    restartFrom(time);
}

void Repeat::restartFrom(float time) {
    unsigned run = run_;
    while (true) {
        current_ = true;
        // With 1 s to spend, a 0.4 s action leaves about 0.6, then 0.2, and the third start is
        // still going.
        std::optional<float> left = startChild(*inner_, time);
        if (isStale(run) || !left || !endRun(*left, run)) return;
        // A run that used no time waits for the next tick to start again.
        if (*left >= time) return;
        time = *left;
    }
}

bool Repeat::endRun(float left, unsigned run) {
    current_ = false;
    if (!endChild(*inner_, run)) return false;
    ++timesDone_;
    if (!forever_ && timesDone_ >= times_) {
        finish(left);
        return false;
    }
    return true;
}

void Repeat::stopChildren() {
    // The flag is cleared before the stop, so a nested call finds nothing left to stop.
    if (!current_) return;
    current_ = false;
    inner_->stop();
}

}  // namespace engine
