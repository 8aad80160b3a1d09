/*
 * Shows a spinning circle over a scene, with an optional dimming backdrop, and fades both away on
 * request. init centres the circle on a transparent layer, show attaches the layer and starts the
 * animations, and fadeAndRemove winds them down and detaches it. The circle's animations run on
 * the sprite and the backdrop's on the layer itself, so each is stopped on its own node.
 */
#include "ui/popups/LoadingCircle.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Sprite.h"
#include "ui/popups/ModalRule.h"
#include "ui/widgets/Blend.h"

namespace ui {

namespace {
constexpr int kSpinTag = 0;
constexpr int kDimTag = 1;
constexpr float kFadeInSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kDegreesPerSecond = 360;
constexpr uint8_t kDimOpacity = 150;
constexpr uint8_t kCircleOpacity = 200;
}  // namespace

LoadingCircle* LoadingCircle::create() {
    return engine::create<LoadingCircle>();
}

bool LoadingCircle::init() {
    if (!LayerColor::init({0, 0, 0, 0})) return false;
    engine::Size win = engine::Director::get()->getWinSize();
    circle_ = engine::Sprite::create("loadingCircle.png");
    circle_->setPosition(win.width / 2, win.height / 2);
    circle_->setBlendFunc(kAdditiveBlend);
    addChild(circle_);
    return true;
}

void LoadingCircle::show() {
    engine::Node* parent = targetScene_.get();
    // The scene is held weakly, so one that was never set or is already gone falls back to the
    // running scene.
    if (!parent) parent = engine::Director::get()->getRunningScene();
    if (parent) parent->addChild(this, kOverlayMinZ);
    // The flag is read here, so it must be set before show for the backdrop to fade in.
    if (darkOverlay_) {
        setOpacity(0);
        engine::Action* dim = engine::create<engine::FadeTo>(kFadeInSeconds, kDimOpacity);
        dim->setTag(kDimTag);
        runAction(dim);
    }
    engine::Action* spin =
        engine::create<engine::RepeatForever>(engine::create<engine::RotateBy>(1.0f, kDegreesPerSecond));
    spin->setTag(kSpinTag);
    circle_->runAction(spin);
    circle_->setOpacity(0);
    circle_->runAction(engine::create<engine::FadeTo>(kFadeInSeconds, kCircleOpacity));
}

void LoadingCircle::fadeAndRemove() {
    circle_->stopActionByTag(kSpinTag);
    // The circle's actions end with it, so the call never outlives the layer.
    circle_->runAction(
        engine::create<engine::Sequence>(engine::create<engine::FadeTo>(kFadeOutSeconds, 0),
                                         engine::create<engine::CallFunc>([this] { removeFromParent(); })));
    if (darkOverlay_) {
        // The fade-in may still be running; left alone it would go on pulling the opacity up
        // against the fade-out.
        stopActionByTag(kDimTag);
        runAction(engine::create<engine::FadeTo>(kFadeOutSeconds, 0));
    }
}

void LoadingCircle::draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) {
    if (darkOverlay_) LayerColor::draw(ctx, nodeToWorld);
}

}  // namespace ui
