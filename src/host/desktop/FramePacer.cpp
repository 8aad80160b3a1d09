#include "host/desktop/FramePacer.h"

#include <cmath>

namespace host {

namespace {
// Displays report 59 or 61 for a 60 Hz mode (59.94, rounding).
constexpr int kSixtyHzTolerance = 1;
// Frames counted before deciding that the swap does not wait.
constexpr int kVsyncCheckFrames = 30;
// A swap that waits cannot run these frames faster than this share of their time.
constexpr double kVsyncFastestShare = 0.9;
}  // namespace

FramePacer::Mode FramePacer::chooseMode(int refreshHz, bool vsyncAvailable) {
    bool sixty = std::abs(refreshHz - static_cast<int>(kFrameRate)) <= kSixtyHzTolerance;
    return sixty && vsyncAvailable ? Mode::Vsync : Mode::Sleep;
}

void FramePacer::setMode(Mode mode) {
    mode_ = mode;
    deadline_ = -1;
    windowStart_ = -1;
    windowFrames_ = 0;
}

double FramePacer::waitBeforeFrame(double now) {
    if (mode_ == Mode::Sleep) return waitForDeadline(now);
    watchVsync(now);
    return mode_ == Mode::Sleep ? waitForDeadline(now) : 0;
}

double FramePacer::waitForDeadline(double now) {
    // More than a frame late (a stall, a dragged window): start afresh rather
    // than running the missed frames back to back.
    if (deadline_ < 0 || now - deadline_ > kFrameInterval) deadline_ = now;
    double wait = deadline_ > now ? deadline_ - now : 0;
    deadline_ += kFrameInterval;
    return wait;
}

void FramePacer::watchVsync(double now) {
    if (windowStart_ < 0) {
        windowStart_ = now;
        windowFrames_ = 0;
        return;
    }
    if (++windowFrames_ < kVsyncCheckFrames) return;
    double elapsed = now - windowStart_;
    if (elapsed < kVsyncCheckFrames * kFrameInterval * kVsyncFastestShare) {
        mode_ = Mode::Sleep;  // the swap returned early: pace by the clock instead
        deadline_ = -1;
    }
    windowStart_ = now;
    windowFrames_ = 0;
}

}  // namespace host
