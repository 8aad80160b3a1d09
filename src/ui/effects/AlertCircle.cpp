/*
 * Draws a thin additive ring from the radius, colour and alpha of a CircleAlert that it owns, and
 * removes itself once the time of that wave is over.
 */
#include "ui/effects/AlertCircle.h"

#include "engine/actions/Actions.h"
#include "engine/render/Primitives.h"
#include "ui/effects/CircleAlert.h"
#include "ui/widgets/Blend.h"

namespace ui {

namespace {
constexpr float kStartRadius = 100, kEndRadius = 0.1f, kSeconds = 0.9f;
constexpr int kSegments = 30;
}  // namespace

AlertCircle* AlertCircle::create() {
    return engine::create<AlertCircle>();
}

bool AlertCircle::init() {
    circle_ = CircleAlert::create(kStartRadius, kEndRadius, kSeconds);
    // The wait uses the same constant as the wave, so the two lengths stay equal when it is
    // changed.
    runAction(engine::create<engine::Sequence>(engine::create<engine::DelayTime>(kSeconds),
                                               engine::create<engine::RemoveSelf>()));
    return true;
}

void AlertCircle::draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) {
    engine::Primitives prims(ctx, nodeToWorld);
    prims.setBlendFunc(kAdditiveBlend);
    prims.setLineWidth(2);
    // Read anew at each draw, because the values change with the tweens.
    engine::Color3B c = circle_->getColor();
    prims.setColor(engine::Color4B{c.r, c.g, c.b, circle_->drawnAlpha()});
    prims.drawCircle({0, 0}, circle_->getRadius(), kSegments);
}

}  // namespace ui
