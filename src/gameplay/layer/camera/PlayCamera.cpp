/*
 * Works out the view's corner each frame by easing y towards a target, tying x to the player and
 * clamping both. It works on a copy of pos and writes back just the axes no move owns; stepTweens
 * advances those that a move does own.
 */
#include "gameplay/layer/camera/PlayCamera.h"

#include <algorithm>

#include "engine/actions/Easing.h"
#include "engine/core/Director.h"

namespace gameplay {

namespace {
constexpr float kNormalDivisor = 10;
constexpr float kSlowDivisor = 30;
}  // namespace

// A zero duration counts as finished, so the first step lands on the end of the curve and clears
// active.
float AxisTween::advance(float dt) {
    elapsed += dt;
    float t = duration > 0 ? std::min(1.0f, elapsed / duration) : 1.0f;
    if (t >= 1) active = false;
    return from + (to - from) * engine::easing::easeInOut(t, rate);
}

void PlayCamera::update(float dt60, const CameraFollow& f) {
    const float w = window_.width, h = window_.height;
    engine::Point camera = pos;
    const engine::Point p = f.player;

    // In a window 320 high with y at 0 and normal gravity, a player at 250 gives target 20, while
    // one between 120 and 230 leaves the view alone.
    float target;
    float divisor;
    if (f.followsCorridor) {
        target = std::max(0.0f, targetYForFlying - h / 2);
        divisor = kSlowDivisor;
    } else {
        float top = f.gravityFlipped ? kBottomMargin : kTopMargin;
        float bottom = f.gravityFlipped ? kTopMargin : kBottomMargin;
        if (p.y > camera.y + h - top)
            target = p.y - h + top;
        else if (p.y < camera.y + bottom)
            target = p.y - bottom;
        else
            target = camera.y;
        if (!f.gravityFlipped && f.lastLandingY == kFloorLandingY && p.y <= camera.y + h - top) target = 0;
        divisor = kNormalDivisor;
    }
    if (easeTimer > 0) {
        easeTimer -= dt60 / 60;
        divisor = kSlowDivisor;
    }
    // Closes dt60/divisor of the gap: a tenth or a thirtieth per 1/60 s. The test avoids dividing
    // by zero at resets.
    if (dt60 != 0) camera.y += (target - camera.y) / (divisor / dt60);
    if ((f.cleanReset && f.testMode) || snapY) {
        camera.y = target;
        snapY = false;
        easeTimer = 0;
    }
    camera.y = std::clamp(camera.y, 0.0f, kMaxViewTop - h);

    camera.x = p.x + kPlayerScreenOffset - w / 2;
    if (xClamp && !f.testMode) camera.x = std::max(camera.x, kMinX);

    if (!(tweeningX() && tweeningY()) && f.levelLength > 0) {
        float m = f.levelLength - w + engine::Director::get()->getScreenLeft();
        // Comes after the kMinX clamp, so the level's end wins in a short level.
        camera.x = std::min(camera.x, m);
        if (m - camera.x < kEndApproach) moveToPos({m, f.endPortalY - h / 2});
    }
    if (!tweeningX()) pos.x = camera.x;
    if (!tweeningY()) pos.y = camera.y;
}

void PlayCamera::stepTweens(float dt) {
    if (tweenX_.active) pos.x = tweenX_.advance(dt);
    if (tweenY_.active) pos.y = tweenY_.advance(dt);
}

void PlayCamera::moveX(float x, float duration, float rate) {
    tweenX_ = {true, pos.x, x, duration, 0, rate};
}

void PlayCamera::moveY(float y, float duration, float rate) {
    // Repeated calls with the same target must not restart the easing.
    if (tweenY_.active && tweenY_.to == y) return;
    tweenY_ = {true, pos.y, y, duration, 0, rate};
    holdingY_ = true;
}

void PlayCamera::holdY(float y) {
    tweenY_.active = false;
    tweenY_.to = y;
    pos.y = y;
    holdingY_ = true;
}

// Also clears holdingY_, which stays set when a move merely runs out.
void PlayCamera::stopTweens() {
    tweenX_ = {};
    tweenY_ = {};
    holdingY_ = false;
}

}  // namespace gameplay
