/*
 * Grows one beam by tweening two plain fields and redrawing a four-cornered shape from them.
 * Creation queues a delay, a reveal and two parallel eased tweens. Each tween reports its value by
 * key, and draw uses the height and width last stored.
 */
#include "ui/effects/LightStrip.h"

#include "engine/actions/Actions.h"
#include "engine/render/Primitives.h"
#include "ui/widgets/Blend.h"

namespace ui {

namespace {
constexpr float kEaseRate = 2.0f;
constexpr float kBaseWidthShare = 0.25f;  // how much of the widening the base takes
}  // namespace

LightStrip* LightStrip::create(float startWidth, float endWidth, float endHeight, float duration,
                               float delay) {
    return engine::create<LightStrip>(startWidth, endWidth, endHeight, duration, delay);
}

bool LightStrip::init(float w0, float w1, float h1, float duration, float delay) {
    using engine::create;
    startWidth_ = w0;
    endWidth_ = w1;
    endHeight_ = h1;
    duration_ = duration;
    height_ = 1;
    width_ = w0;
    opacity_ = 255;
    // Hidden until the delay has run, so the stub of height 1 does not show early.
    setVisible(false);
    runAction(create<engine::Sequence>(
        create<engine::DelayTime>(delay), create<engine::Show>(),
        create<engine::Spawn>(
            create<engine::EaseOut>(create<engine::ActionTween>(duration, "height", 1.0f, h1), kEaseRate),
            create<engine::EaseOut>(create<engine::ActionTween>(duration, "width", w0, w1), kEaseRate))));
    return true;
}

// The keys must match the strings given to ActionTween; a key that matches none changes nothing.
void LightStrip::updateTweenAction(float value, const std::string& key) {
    if (key == "height")
        height_ = value;
    else if (key == "width")
        width_ = value;
    else if (key == "opacity")
        opacity_ = value;
}

void LightStrip::draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) {
    engine::Primitives prims(ctx, nodeToWorld);
    prims.setBlendFunc(kAdditiveBlend);
    prims.setColor(
        engine::Color4F{color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, opacity_ / 255.0f});
    // Half the base width: start width 1 and current width 30 give a base of 1 + 29 x 0.25 = 8.25,
    // while the far end is the full 30.
    float b = (startWidth_ + (width_ - startWidth_) * kBaseWidthShare) / 2;
    engine::Vec2 quad[] = {{-b, 0}, {b, 0}, {width_ / 2, height_}, {-width_ / 2, height_}};
    prims.drawSolidPoly(quad, 4);
}

}  // namespace ui
