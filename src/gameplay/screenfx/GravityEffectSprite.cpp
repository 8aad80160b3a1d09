/*
 * Fills one batch node with randomly placed, sized and faded streaks around the node's own origin,
 * so the band moves, mirrors and tints as a whole. The random values are drawn once in init, so a
 * band that is shown again keeps its pattern, and colouring needs the batch that init makes.
 */
#include "gameplay/screenfx/GravityEffectSprite.h"

#include "engine/core/Director.h"
#include "engine/render/SpriteBatchNode.h"
#include "platform/toolbox/Random.h"
#include "ui/widgets/Blend.h"

namespace gameplay {

namespace {
constexpr const char* kLine = "gravityLine_001.png";
constexpr float kEdge = 60;

float r() {
    return static_cast<float>(platform::randomUnit());
}
}  // namespace

GravityEffectSprite* GravityEffectSprite::create() {
    return engine::create<GravityEffectSprite>();
}

bool GravityEffectSprite::init() {
    if (!engine::Sprite::init()) return false;
    batch_ = engine::SpriteBatchNode::create(kLine, kStreaks);
    batch_->setBlendFunc(ui::kAdditiveBlend);
    addChild(batch_, 0, kBatchTag);
    engine::Director* d = engine::Director::get();
    float s = d->getScreenRight();
    float c = d->getContentScaleFactor();
    float step = (s - kEdge) / kStreaks;
    for (int i = 0; i < kStreaks; ++i) {
        engine::Sprite* streak = engine::Sprite::createWithTexture(batch_->getTexture());
        // Each streak gets its own slot and is jittered only inside it. With s = 480 a slot is 420
        // / 22, about 19.1 wide, so the slots run from x = -210 to 210.
        float x = 30 - s / 2 + static_cast<float>(i) * step + r() * step;
        float y = (2 * r() - 1) * 10;
        streak->setPosition(x, y);
        streak->setScaleX(c * 480 / s * (2 + 4 * r()));
        streak->setScaleY((2 + r()) * c);
        streak->setOpacity(static_cast<uint8_t>(50 + 130 * r()));
        batch_->addChild(streak);
    }
    return true;
}

void GravityEffectSprite::updateSpritesColor(engine::Color3B c) {
    for (const engine::Ref<engine::Node>& streak : batch_->getChildren()) streak->setColor(c);
}

}  // namespace gameplay
