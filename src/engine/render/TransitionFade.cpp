/*
 * Draws the running transition as usual and lays a window-sized quad of the fade colour over it. A
 * scheduled clock adds up the time since onEnter, and coverage turns that into the quad's alpha.
 */
#include "engine/render/TransitionFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/RenderContext.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    return engine::create<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, Color3B color) {
    if (!TransitionScene::init(duration, scene)) return false;
    fadeColor_ = color;
    return true;
}

void TransitionFade::install() {
    Director::get()->setFadeTransitionFactory(
        [](float duration, Scene* scene) -> Scene* { return TransitionFade::create(duration, scene); });
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    elapsed_ = 0;
    schedule([this](float dt) { elapsed_ += dt; }, "transition.fade.clock");
}

float TransitionFade::coverage() const {
    float half = duration_ / 2;
    // With no duration there is nothing to divide by, so the cover is full until the incoming
    // scene shows.
    if (half <= 0) return showingIncoming_ ? 0.0f : 1.0f;
    // At a duration of 1, both 0.25 and 0.75 seconds give 0.5, as t is 0.5 and then 1.5.
    float t = elapsed_ / half;
    return std::clamp(t <= 1 ? t : 2 - t, 0.0f, 1.0f);
}

void TransitionFade::visit(RenderContext& ctx, const AffineTransform& parentToWorld) {
    TransitionScene::visit(ctx, parentToWorld);
    auto alpha = static_cast<uint8_t>(std::lround(coverage() * 255));
    if (alpha == 0) return;
    // The identity transform keeps the quad on the window whatever parentToWorld is.
    Rect view({0, 0}, Director::get()->getWinSize());
    ctx.drawQuad(makeQuad(AffineTransform::identity(), view, premultipliedColor(fadeColor_, alpha)), nullptr,
                 BlendFunc::premultiplied());
}

}  // namespace engine
