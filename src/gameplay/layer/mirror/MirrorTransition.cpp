#include "gameplay/layer/mirror/MirrorTransition.h"

#include <algorithm>

#include "engine/actions/Easing.h"

namespace gameplay {

namespace {
// A transition that starts from rest starts just off its end, so it counts
// as running at once.
constexpr float kStartOffset = 0.00001f;
}  // namespace

void MirrorTransition::toward(bool mirrored, bool instant) {
    to_ = mirrored ? 1.0f : 0.0f;
    if (instant) {
        value_ = to_;
        running_ = false;
        return;
    }
    if (!isFlipping()) value_ = mirrored ? kStartOffset : 1 - kStartOffset;
    from_ = value_;
    elapsed_ = 0;
    running_ = true;
}

bool MirrorTransition::advance(float dt) {
    if (!running_) return false;
    elapsed_ += dt;
    const float t = std::min(1.0f, elapsed_ / kSeconds);
    value_ = from_ + (to_ - from_) * engine::easing::easeInOut(t, kEaseRate);
    if (t >= 1) value_ = to_;
    if (elapsed_ < kSeconds + kFinishDelay) return false;
    running_ = false;
    return true;
}

bool MirrorTransition::updateSign() {
    float sign = sign_;
    if (value_ == 1) sign = -1;
    if (value_ == 0) sign = 1;
    if (sign == sign_) return false;
    sign_ = sign;
    return true;
}

void MirrorTransition::reset() {
    value_ = from_ = to_ = 0;
    elapsed_ = 0;
    sign_ = 1;
    running_ = false;
}

}  // namespace gameplay
