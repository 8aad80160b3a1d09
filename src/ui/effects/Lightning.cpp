/*
 * Draws a jagged bolt by halving a line repeatedly and shifting each midpoint by a seeded random
 * amount. A strike runs a sequence of show, fade and finish, while draw rebuilds the points each
 * time from the stored seed, strike points and displacements. The subdivision works on copies of
 * the seed, so drawing never alters the stored one.
 */
#include "ui/effects/Lightning.h"

#include "engine/actions/Actions.h"
#include "engine/render/Primitives.h"
#include "platform/toolbox/Random.h"
#include "ui/widgets/Blend.h"

namespace ui {

using engine::Vec2;

Lightning* Lightning::lightningWithStrikePoint(Vec2 strikePoint) {
    return lightningWithStrikePoint(strikePoint, Vec2(0, 0), 0.5f);
}

Lightning* Lightning::lightningWithStrikePoint(Vec2 strikePoint, Vec2 strikePoint2, float fadeTime) {
    return engine::create<Lightning>(strikePoint, strikePoint2, fadeTime);
}

bool Lightning::initWithStrikePoint(Vec2 p1, Vec2 p2, float fadeTime) {
    strikePoint_ = p1;
    strikePoint2_ = p2;
    color_ = engine::colors::kWhite;
    opacity_ = 255;
    fadeTime_ = fadeTime;
    spilt_ = false;
    displacement_ = 160;
    minDisplacement_ = 8;
    seed_ = static_cast<uint32_t>(platform::randomBits());
    points_.fill({});
    pointCount_ = 0;
    blendMode_ = false;
    strike();
    return true;
}

void Lightning::strike() {
    using engine::create;
    runAction(create<engine::Sequence>(create<engine::Show>(), create<engine::FadeOut>(fadeTime_),
                                       create<engine::CallFunc>([this] { strikeFinished(); })));
}

void Lightning::strikeWithSeed(uint32_t seed) {
    seed_ = seed;
    strike();
}

void Lightning::strikeRandom() {
    seed_ = static_cast<uint32_t>(platform::randomBits());
    strike();
}

// Last step of the strike; without auto removal the faded node stays in its parent and can be
// struck again.
void Lightning::strikeFinished() {
    if (autoRemoveOnFinish_) removeFromParentAndCleanup(true);
}

int Lightning::getNextRandom(uint32_t& seed) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed / 65536u) % 32768u);
}

Vec2 Lightning::drawLightning(Vec2 p1, Vec2 p2, int displacement, int minDisplacement, uint32_t seed,
                              Vec2* points, int& count) {
    Vec2 mid = (p1 + p2) / 2;
    // Halving 160 gives 80, 40, 20, 10 and 5, so with a minimum of 8 the bolt ends as 32 segments,
    // or 64 points; a branch starts at 80 and adds 32 points. The minimum must be at least 1,
    // since 0 is not below 0 and the recursion would not end.
    if (displacement < minDisplacement) {
        // Bolts stay within the array for the displacements in use; more is dropped.
        if (count + 2 <= kMaxPoints) {
            points[count] = p1;
            points[count + 1] = p2;
            count += 2;
        }
        return mid;
    }
    // The remainder 0 to 100 becomes -0.5 to 0.5, so a displacement of 160 shifts the midpoint by
    // at most 80 on each axis.
    double dx = (getNextRandom(seed) % 101) / 100.0 - 0.5;
    mid.x = static_cast<float>(mid.x + dx * displacement);
    double dy = (getNextRandom(seed) % 101) / 100.0 - 0.5;
    mid.y = static_cast<float>(mid.y + dy * displacement);
    drawLightning(p1, mid, displacement / 2, minDisplacement, seed, points, count);
    drawLightning(p2, mid, displacement / 2, minDisplacement, seed, points, count);
    return mid;
}

int Lightning::buildPoints() {
    pointCount_ = 0;
    Vec2 mid = drawLightning({0, 0}, strikePoint_, displacement_, minDisplacement_, seed_, points_.data(),
                             pointCount_);
    // The branch starts at the main bolt's shifted midpoint and appends its points after the
    // bolt's.
    if (spilt_)
        drawLightning(mid, strikePoint2_, displacement_ / 2, minDisplacement_, seed_, points_.data(),
                      pointCount_);
    return pointCount_;
}

void Lightning::draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) {
    buildPoints();
    engine::Primitives prims(ctx, nodeToWorld);
    prims.setColor(engine::Color4B{color_.r, color_.g, color_.b, opacity_});
    prims.setLineWidth(lineWidth_);
    prims.setBlendFunc(kAdditiveBlend);
    prims.drawLines(points_.data(), static_cast<std::size_t>(pointCount_));
}

}  // namespace ui
