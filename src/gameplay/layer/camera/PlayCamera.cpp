#include "gameplay/layer/camera/PlayCamera.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace gameplay {

namespace {
constexpr float kNormalDivisor = 10;
constexpr float kSlowDivisor = 30;
}  // namespace

void PlayCamera::update(float dt60, const CameraFollow& f,
                        const std::function<void(engine::Point)>& approachEnd) {
    const float w = window_.width, h = window_.height;
    engine::Point camera = pos;
    const engine::Point p = f.player;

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
    if (dt60 != 0) camera.y += (target - camera.y) / (divisor / dt60);
    if ((f.cleanReset && f.testMode) || snapY) {
        camera.y = target;
        snapY = false;
        easeTimer = 0;
    }
    camera.y = std::clamp(camera.y, 0.0f, kMaxViewTop - h);

    camera.x = p.x + kPlayerScreenOffset - w / 2;
    if (xClamp && !f.testMode) camera.x = std::max(camera.x, kMinX);

    if (!(tweeningX && tweeningY) && f.levelLength > 0) {
        float m = f.levelLength - w + engine::Director::get()->getScreenLeft();
        camera.x = std::min(camera.x, m);
        if (m - camera.x < kEndApproach && approachEnd) approachEnd({m, f.endPortalY - h / 2});
    }
    if (!tweeningX) pos.x = camera.x;
    if (!tweeningY) pos.y = camera.y;
}

}  // namespace gameplay
