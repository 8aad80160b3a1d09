/*
 * Runs a radius tween and a pair of opacity tweens side by side on a circle wave.
 */
#include "ui/effects/CircleAlert.h"

#include "engine/actions/Actions.h"

namespace ui {

namespace {
constexpr float kPeakOpacity = 150;
constexpr float kFadeOutSeconds = 0.3f;
}  // namespace

CircleAlert* CircleAlert::create(float startRadius, float endRadius, float duration) {
    return engine::create<CircleAlert>(startRadius, endRadius, duration);
}

bool CircleAlert::init(float r0, float r1, float duration) {
    using engine::create;
    radius_ = r0;
    opacityValue_ = 0;
    color_ = engine::colors::kWhite;
    // The opacity parts add up to the radius time: a duration of 0.9 rises for 0.6 s and falls for
    // 0.3 s. The duration has to be longer than the fade out.
    runAction(create<engine::Spawn>(
        create<engine::ActionTween>(duration, "radius", r0, r1),
        create<engine::Sequence>(
            create<engine::ActionTween>(duration - kFadeOutSeconds, "opacity", 0.0f, kPeakOpacity),
            create<engine::ActionTween>(kFadeOutSeconds, "opacity", kPeakOpacity, 0.0f))));
    return true;
}

}  // namespace ui
