#include "gameplay/layer/backdrop/LevelBackdrop.h"

#include <cmath>

#include "engine/nodes/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "gameplay/ground/ZVGroundLayer.h"
#include "platform/app/AppController.h"
#include "state/manager/GameManager.h"
#include "ui/widgets/Sprites.h"

namespace gameplay {

namespace {
constexpr engine::Color3B kStartColor{40, 125, 255};

// Into (-width, 0]: the tiles repeat every width.
float wrap(float x, float width) {
    if (width <= 0) return 0;
    x = std::fmod(x, width);
    if (x > 0) x -= width;
    return x;
}
}  // namespace

void LevelBackdrop::build(engine::Node& owner, int backgroundIdx, int groundIdx, int lineIdx,
                          engine::Size window) {
    state::GameManager* gm = state::GameManager::sharedState();
    background_ = ui::spriteNamed(gm->getBGTexture(backgroundIdx));
    if (engine::Texture2D* t = background_->getTexture()) {
        t->setAliased(false);
        t->setRepeat(true);
    }
    background_->setAnchorPoint({0, 0});
    background_->setBlendFunc({engine::BlendFunc::kOne, engine::BlendFunc::kZero});
    background_->setColor(kStartColor);
    platform::AppController* app = platform::AppController::get();
    background_->setScale(app ? app->bgScale() : 1);
    // Twice the picture's width, repeated, so that a wrap never shows an edge.
    engine::Rect rect = background_->getTextureRect();
    backgroundWidth_ = rect.size.width * background_->getScale();
    int copies = backgroundWidth_ > 0 ? static_cast<int>(std::ceil(window.width / backgroundWidth_)) + 1 : 1;
    rect.size.width *= static_cast<float>(copies);
    background_->setTextureRect(rect);
    owner.addChild(background_.get(), kBackgroundZ);

    floor_ = ZVGroundLayer::create(groundIdx, lineIdx);
    owner.addChild(floor_.get(), kGroundZ);
    floor_->showGround();
    ceiling_ = ZVGroundLayer::create(groundIdx, lineIdx);
    ceiling_->setScaleY(-1);
    owner.addChild(ceiling_.get(), kGroundZ);
}

void LevelBackdrop::update(const BackdropFrame& f) {
    if (!background_) return;
    // The view moved by d since the last frame; the scenery scrolls against it,
    // the other way round while mirrored.
    const float d = scrolled_ ? lastCameraX_ - f.camera.x : 0;
    lastCameraX_ = f.camera.x;
    scrolled_ = true;
    backgroundX_ = wrap(backgroundX_ + d * kParallax * f.parallax, backgroundWidth_);
    background_->setPosition(backgroundX_, -f.camera.y * kParallax);
    background_->setColor(f.background);

    // The tiles scroll with the objects; the strips themselves stay on screen.
    groundX_ += d * f.parallax;
    for (ZVGroundLayer* strip : {floor_.get(), ceiling_.get()}) {
        float x = groundX_ = wrap(groundX_, strip->getGroundWidth());
        strip->updateGroundPos(
            {x, strip->getGroundSprite3() ? strip->getGroundSprite3()->getPositionY() : 0});
        strip->updateGround01Color(f.ground);
        strip->updateGround02Color(f.ground2);
        strip->updateLineBlend(f.lineBlends);
        if (engine::Sprite* line = strip->getLine()) {
            line->setColor(f.line);
            line->setOpacity(f.lineOpacity);
        }
    }
    floor_->setPosition(0, f.floorY);
    // The ceiling is the floor turned over about the middle of the screen.
    ceiling_->setPosition(0, f.ceilingY);
}

}  // namespace gameplay
