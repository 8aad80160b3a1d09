/*
 * Animates a circle by tweening its radius and opacity and draws it from the current values. The
 * init here starts one chain of actions that ends in removeMeAndCleanup, which informs the
 * delegate and takes the node out of the tree. The centre is kept apart from the node's position
 * and can be copied from a followed node, both on tween steps and on a scheduled update.
 */
#include "ui/effects/CircleWave.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Primitives.h"
#include "ui/widgets/Blend.h"

namespace ui {

namespace {
constexpr const char* kFollowKey = "circleFollow";
constexpr float kEaseRate = 2.0f;

struct SegmentStep {
    float belowRadius;
    int segments;
};
// Must stay sorted by rising limit, as the first match wins. A radius of 10 is not below 10, so it
// gets 15 segments; 200 and more get the large count.
constexpr SegmentStep kSegments[] = {{10, 10}, {20, 15}, {40, 20}, {200, 30}};
constexpr int kLargeCircleSegments = 50;
}  // namespace

CircleWave* CircleWave::create(float startRadius, float endRadius, float duration, bool fadeIn,
                               bool easeOut) {
    return engine::create<CircleWave>(startRadius, endRadius, duration, fadeIn, easeOut);
}

void CircleWave::setupDefaults(float startRadius) {
    radius_ = startRadius;
    opacityValue_ = 255;
    opacityMod_ = 1;
    color_ = engine::colors::kWhite;
    circleMode_ = CircleMode::Filled;
    followed_.reset();
    lineWidth_ = 2;
    blendAdditive_ = true;
}

bool CircleWave::init(float r0, float r1, float duration, bool fadeIn, bool easeOut) {
    setupDefaults(r0);
    using engine::create;
    auto* grow = create<engine::ActionTween>(duration, "radius", r0, r1);
    auto* remove = create<engine::CallFunc>([this] { removeMeAndCleanup(); });
    if (fadeIn) {
        // Starts invisible, so the default of 255 cannot show before the first tween step. Each
        // half of the duration takes one direction of the fade, and easeOut has no effect on this
        // path.
        opacityValue_ = 0;
        runAction(create<engine::Spawn>(
            grow, create<engine::Sequence>(create<engine::ActionTween>(duration / 2, "opacity", 0.0f, 255.0f),
                                           create<engine::ActionTween>(duration / 2, "opacity", 255.0f, 0.0f),
                                           remove)));
        return true;
    }
    engine::ActionInterval* fade = create<engine::ActionTween>(duration, "opacity", 255.0f, 0.0f);
    engine::ActionInterval* radius = grow;
    if (easeOut) {
        // Both tweens get the same easing, so radius and opacity keep step with each other.
        radius = create<engine::EaseOut>(radius, kEaseRate);
        fade = create<engine::EaseOut>(fade, kEaseRate);
    }
    runAction(create<engine::Sequence>(create<engine::Spawn>(radius, fade), remove));
    return true;
}

int CircleWave::segmentsForRadius(float radius) {
    for (const SegmentStep& step : kSegments)
        if (radius < step.belowRadius) return step.segments;
    return kLargeCircleSegments;
}

uint8_t CircleWave::drawnAlpha() const {
    // Limited before the cast, since a float outside the range of the byte has no defined result:
    // 255 times a modifier of 2 is drawn as 255.
    return static_cast<uint8_t>(std::clamp(opacityValue_ * opacityMod_, 0.0f, 255.0f));
}

void CircleWave::updateTweenAction(float value, const std::string& key) {
    if (key == "opacity")
        opacityValue_ = value;
    else if (key == "radius")
        radius_ = value;
    if (followed_) circlePosition_ = followed_->getPosition();
}

void CircleWave::followObject(engine::Node* node, bool once) {
    followed_ = node;
    // Clears the earlier schedule first, so following another node, or none, replaces it.
    unschedule(kFollowKey);
    if (!once) schedule([this](float dt) { updatePosition(dt); }, kFollowKey);
    if (node) circlePosition_ = node->getPosition();
    if (once) followed_.reset();  // the position is kept as it is now
}

void CircleWave::updatePosition(float) {
    if (followed_) circlePosition_ = followed_->getPosition();
}

void CircleWave::removeMeAndCleanup() {
    // The delegate may drop the last other reference to the wave; this one keeps it alive for the
    // removal below.
    engine::Ref<CircleWave> hold(this);
    if (CircleWaveDelegate* d = delegate_.get()) d->circleWaveWillBeRemoved(this);
    removeFromParentAndCleanup(true);
}

void CircleWave::draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) {
    engine::Primitives prims(ctx, nodeToWorld);
    prims.setBlendFunc(blendAdditive_ ? kAdditiveBlend : engine::BlendFunc::premultiplied());
    prims.setLineWidth(static_cast<float>(lineWidth_));
    prims.setColor(engine::Color4B{color_.r, color_.g, color_.b, drawnAlpha()});
    int segments = segmentsForRadius(radius_);
    if (circleMode_ == CircleMode::Filled)
        prims.drawSolidCircle(circlePosition_, radius_, segments);
    else
        prims.drawCircle(circlePosition_, radius_, segments);
}

}  // namespace ui
