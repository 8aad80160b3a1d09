#include "gameplay/layer/corridor/Corridor.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Easing.h"
#include "gameplay/player/motion/PlayerMotion.h"

namespace gameplay {

namespace {
constexpr float kGridStep = 30;
constexpr float kEdgeInset = 10;
constexpr float kTopInset = 20;
// The strips ease in and out: faster into a corridor, softer out of it.
constexpr float kInRate = 2, kOutRate = 1.5f;
}  // namespace

void StripSlide::start(float position, float duration, float easeRate) {
    from = position;
    seconds = duration;
    elapsed = 0;
    rate = easeRate;
    running = duration > 0;
}

float StripSlide::at(float target) {
    if (!running) return target;
    float t = std::min(1.0f, elapsed / seconds);
    if (t >= 1) running = false;
    return from + (target - from) * engine::easing::easeInOut(t, rate);
}

float getGroundHeightForMode(int portalType) {
    switch (portalType) {
        case PortalType::Ship:
        case PortalType::Ufo:
        case PortalType::Wave:
            return kFlyCorridor;
        case PortalType::Ball:
            return kRollCorridor;
        default:
            return kNoCorridor;
    }
}

void Corridor::animateIn(float ref, float h, float H, float seconds) {
    bottom = std::max(kCorridorFloor, std::floor((ref - h / 2 + kEdgeInset) / kGridStep) * kGridStep);
    top = bottom + h - kTopInset;
    cameraTargetY = bottom + h / 2 - kEdgeInset;
    floorTarget = H / 2 - h / 2 + kEdgeInset - kGroundY + 1;
    ceilingTarget = H / 2 + h / 2 - kEdgeInset - (H - kGroundY) - 1;
    shown = true;
    cameraY = cameraTargetY - H / 2;
    floorSlide_.start(floorLayerY, seconds, kInRate);
    ceilingSlide_.start(ceilingLayerY, seconds, kInRate);
    if (seconds <= 0) {
        if (bottom > kCorridorFloor) floorLayerY = floorTarget;
        ceilingLayerY = ceilingTarget;
    }
}

void Corridor::animateOut(float seconds) {
    shown = false;
    bottom = kCorridorFloor;
    floorTarget = -kGroundY - 1;
    ceilingTarget = kGroundY + 1;
    floorSlide_.start(floorLayerY, seconds, kOutRate);
    ceilingSlide_.start(ceilingLayerY, seconds, kOutRate);
    if (seconds <= 0) ceilingLayerY = ceilingTarget;
}

void Corridor::advance(float dt) {
    if (floorSlide_.running) floorSlide_.elapsed += dt;
    if (ceilingSlide_.running) ceilingSlide_.elapsed += dt;
}

void Corridor::followView(float cameraY) {
    // A corridor that starts at the floor leaves the floor strip with the view.
    const bool held = shown && bottom > kCorridorFloor;
    floorLayerY = floorSlide_.at(held ? floorTarget : 1 - cameraY);
    ceilingLayerY = ceilingSlide_.at(ceilingTarget);
}

}  // namespace gameplay
