/*
 * Leaves a trail of fading copies behind a sprite: runWithTarget starts a repeating timer, and
 * each tick of trailSnapshot builds one ghost from the target's present picture and the trail's
 * settings. A ghost carries its own actions and is removed by them, so it does not depend on the
 * trail once made. Settings are read at each tick, so a setter affects later ghosts and leaves
 * earlier ones alone.
 */
#include "gameplay/player/visuals/GhostTrailEffect.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "ui/widgets/Blend.h"

namespace gameplay {

namespace {
constexpr const char* kSnapshotKey = "ghostSnapshot";
constexpr const char* kStopKey = "ghostStop";
}  // namespace

GhostTrailEffect* GhostTrailEffect::create() {
    return engine::create<GhostTrailEffect>();
}

// Sets the blend, so doBlendAdditive has to come after create.
bool GhostTrailEffect::init() {
    startAlpha_ = 255;
    ghostColor_ = {255, 255, 255};
    blend_ = engine::BlendFunc::premultiplied();
    return engine::Node::init();
}

void GhostTrailEffect::doBlendAdditive() {
    blend_ = ui::kAdditiveBlend;
}

void GhostTrailEffect::runWithTarget(engine::Sprite* target, float interval, float life, float duration,
                                     float endScale, bool fadeMode) {
    target_ = target;
    interval_ = interval;
    life_ = life;
    endScale_ = std::max(endScale, kMinEndScale);
    fadeMode_ = fadeMode;
    schedule([this](float dt) { trailSnapshot(dt); }, kSnapshotKey, interval);
    // A duration of 0 or less sets no stop timer; the trail then runs until stopTrail is called.
    if (duration > 0) scheduleOnce([this](float) { stopTrail(); }, kStopKey, duration);
}

void GhostTrailEffect::stopTrail() {
    if (delegate_) delegate_->ghostTrailStopped(this);
    unscheduleAllSelectors();
    stopAllActions();
    // Leaving the parent may drop the last reference, so this one keeps the object alive to the
    // end of the method.
    engine::Ref<GhostTrailEffect> keep(this);
    removeFromParent();
}

void GhostTrailEffect::trailSnapshot(float) {
    engine::Sprite* target = target_.get();
    // A tick without an attached target is skipped, but the timer goes on.
    if (!target || !target->getParent()) return;
    engine::Node* pos = posTarget_.get() ? posTarget_.get() : target;
    engine::Node* into = pTarget_.get() ? pTarget_.get() : target->getParent();
    engine::Sprite* ghost = engine::Sprite::createWithTexture(target->getTexture());
    if (auto* frame = dynamic_cast<engine::SpriteFrame*>(target->displayFrame()))
        ghost->setSpriteFrame(frame);
    ghost->setBlendFunc(blend_);
    engine::Vec2 at = pos->getPosition();
    // The difference of two world points turns and scales the offset with the target without
    // adding the target's own place.
    if (!(offset_ == engine::Vec2{0, 0}))
        at = at + target->convertToWorldSpace(offset_) - target->convertToWorldSpace({0, 0});
    ghost->setPosition(at);
    float sx = target->getScaleX() * scaleMod_;
    float sy = target->getScaleY() * scaleMod_;
    // Mirroring may sit on the position node rather than on the target, so its sign is carried
    // over by hand.
    if (pos->getScaleY() < 0) sy = -sy;
    ghost->setScaleX(sx);
    ghost->setScaleY(sy);
    if (auto* posSprite = dynamic_cast<engine::Sprite*>(pos)) {
        ghost->setFlipX(posSprite->isFlipX());
        ghost->setFlipY(posSprite->isFlipY());
    }
    ghost->setRotation(pos->getRotation());
    ghost->setColor(ghostColor_);
    into->addChild(ghost, target->getZOrder() - 1);

    auto alpha = static_cast<uint8_t>(startAlpha_);
    auto remove = engine::create<engine::CallFunc>([ghost] { ghost->removeFromParent(); });
    if (fadeMode_) {
        ghost->setOpacity(0);
        ghost->setScale(endScale_ * scaleMod_);
        // With a life of 0.4 the ghost takes 0.2 to reach alpha and 0.2 to vanish, then removes
        // itself.
        ghost->runAction(engine::create<engine::Sequence>(engine::create<engine::FadeTo>(life_ / 2, alpha),
                                                          engine::create<engine::FadeTo>(life_ / 2, 0),
                                                          remove));
        if (endScale_ != 1)
            ghost->runAction(engine::create<engine::Sequence>(
                engine::create<engine::ScaleTo>(life_ / 2, 1.0f),
                engine::create<engine::ScaleTo>(life_ / 2, endScale_ * scaleMod_)));
        return;
    }
    ghost->setOpacity(alpha);
    ghost->runAction(engine::create<engine::Sequence>(engine::create<engine::FadeTo>(life_, 0), remove));
    // Runs beside the fade, not after it, so both end together.
    if (endScale_ != 1)
        ghost->runAction(
            engine::create<engine::ScaleTo>(life_, sx * endScale_ * scaleMod_, sy * endScale_ * scaleMod_));
}

}  // namespace gameplay
