/*
 * Keeps the transition's value and the view's sign together: `toward` prepares the start and
 * returns the end, the caller's tween writes the values between, and `updateSign` changes the sign
 * only at exactly 0 or 1.
 */
#include "gameplay/layer/mirror/MirrorTransition.h"

namespace gameplay {

namespace {
constexpr float kStartOffset = 0.00001f;
}  // namespace

float MirrorTransition::toward(bool mirrored, bool instant) {
    const float to = mirrored ? 1.0f : 0.0f;
    if (instant)
        value_ = to;
    else if (!isFlipping())
        value_ = mirrored ? kStartOffset : 1 - kStartOffset;
    return to;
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
    value_ = 0;
    sign_ = 1;
}

}  // namespace gameplay
