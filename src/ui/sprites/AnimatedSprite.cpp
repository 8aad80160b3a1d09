/*
 * Builds up to two child sprites for an object type, one for frame-by-frame and one for part
 * animation, and shows one at a time. Creation runs through initWithType() and loadType(), which
 * makes the children and the animation manager and then starts the default animation. Starting an
 * animation is left to the manager, while switchToMode() swaps the visible child. A tween is a
 * timed action on this node, tied to activeTween_, that starts the real animation when it ends.
 */
#include "ui/sprites/AnimatedSprite.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/render/TextureCache.h"
#include "ui/sprites/DictionaryValues.h"
#include "ui/sprites/ObjectManager.h"

namespace ui {

using engine::Dictionary;

namespace {
engine::Texture2D* sheetTexture(const Dictionary* def) {
    return engine::TextureCache::get()->addImage(def->valueForKey("spriteSheet") + ".png");
}
}  // namespace

AnimatedSprite* AnimatedSprite::createWithType(std::string_view type) {
    auto* sprite = new AnimatedSprite();
    if (!sprite->initWithType(type)) {
        // Deleted directly because autorelease() has not been called yet. The destructor therefore
        // has to cope with children and a manager that were never made.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool AnimatedSprite::initWithType(std::string_view type) {
    Dictionary* def = ObjectManager::instance()->getDefinition(type);
    if (!def) return false;
    if (!engine::Sprite::initWithTexture(sheetTexture(def), engine::Rect())) return false;
    return loadType(type);
}

AnimatedSprite::~AnimatedSprite() {
    if (normalSprite_) normalSprite_->stopAllActions();
    if (animatedSprite_) animatedSprite_->stopAllActions();
    if (animManager_) animManager_->doCleanup();
}

void AnimatedSprite::placeDisplaySprite(engine::Sprite* sprite) {
    const engine::Size& size = getContentSize();
    sprite->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(sprite);
    sprite_ = sprite;
}

bool AnimatedSprite::loadType(std::string_view type) {
    cleanupSprite();
    Dictionary* def = ObjectManager::instance()->getDefinition(type);
    if (!def) return false;
    engine::Texture2D* texture = sheetTexture(def);
    defaultAnimation_ = def->valueForKey("defaultAnimation");
    if (dictFlag(def, "useFBF")) {
        normalSprite_ = engine::Sprite::createWithTexture(texture, engine::Rect());
        placeDisplaySprite(normalSprite_);
    }
    if (dictFlag(def, "usePA")) {
        animatedSprite_ = PartAnimSprite::createWithAnimDesc(def->valueForKey("animDesc"), texture);
        if (animatedSprite_) placeDisplaySprite(animatedSprite_);
    }
    // With the mode at None, the first switch to Frames or Parts is not taken for a repeat and
    // skipped. Both children stay hidden until then, so the default animation must be started
    // last.
    activeSpriteMode_ = SpriteMode::None;
    animManager_ = SpriteAnimationManager::createWithOwner(this, type);
    if (normalSprite_) normalSprite_->setVisible(false);
    if (animatedSprite_) animatedSprite_->setVisible(false);
    setVisible(true);
    runAnimation(defaultAnimation_);
    return true;
}

void AnimatedSprite::cleanupSprite() {
    // The child pointers do not own anything, and removal may destroy the sprites, so they are set
    // to null below.
    for (engine::Sprite* s : {normalSprite_, static_cast<engine::Sprite*>(animatedSprite_)}) {
        if (!s) continue;
        s->cleanup();
        s->removeFromParentAndCleanup(true);
    }
    if (animManager_) animManager_->doCleanup();
    animManager_ = nullptr;
    sprite_ = normalSprite_ = nullptr;
    animatedSprite_ = nullptr;
    activeSpriteMode_ = SpriteMode::None;
}

void AnimatedSprite::runAnimation(const std::string& name) {
    if (animManager_) animManager_->runAnimation(name);
}

void AnimatedSprite::runAnimationForced(const std::string& name) {
    if (!animManager_) return;
    animManager_->overridePrio();
    animManager_->runAnimation(name);
}

void AnimatedSprite::tweenToAnimation(const std::string& name, float duration) {
    if (!animManager_ || !animatedSprite_ || animManager_->getAnimType(name) != SpriteMode::Parts) return;
    // A caller may ask for the same tween on every update. Without this check each call would
    // restart the wait, and the animation itself would not begin while the calls go on.
    if (name == activeTween_ && getActionByTag(kAnimationActionTag)) return;
    animManager_->stopAnimations();
    stopActionByTag(kAnimationActionTag);
    engine::Object* target = animManager_->getAnimation(name);
    // An animation that is an action cannot serve as a pose to move to, so its first frame is used
    // instead.
    if (dynamic_cast<engine::Action*>(target)) target = animManager_->getFirstFrame(name);
    if (!target) return;
    animatedSprite_->tweenToFrame(target, duration);
    activeTween_ = name;
    engine::Action* wait = engine::create<engine::Sequence>(
        engine::create<engine::DelayTime>(duration),
        engine::create<engine::CallFunc>([this] { tweenToAnimationFinished(); }));
    wait->setTag(kAnimationActionTag);
    runAction(wait);
}

void AnimatedSprite::tweenToAnimationFinished() {
    // A copy is needed: runAnimation() takes a reference, and if the start reaches
    // willPlayAnimation(), activeTween_ is cleared while the name is still in use.
    std::string name = activeTween_;
    runAnimation(name);
    activeTween_.clear();
}

void AnimatedSprite::willPlayAnimation() {
    // If the wait were left running, it would later start the tween's animation over the one now
    // beginning.
    stopActionByTag(kAnimationActionTag);
    activeTween_.clear();
}

void AnimatedSprite::switchToMode(SpriteMode mode) {
    if (mode == activeSpriteMode_) return;
    engine::Sprite* shown = sprite_;
    if (shown) {
        shown->stopAllActions();
        shown->setVisible(false);
    }
    // Any mode but Frames selects the part sprite. If the type has no such child, sprite_ stays as
    // it was and is made visible again, though the new mode is still recorded.
    engine::Sprite* next = mode == SpriteMode::Frames ? normalSprite_ : animatedSprite_;
    if (next) {
        if (shown) {
            next->setColor(shown->getColor());
            next->setFlipX(shown->isFlipX());
        }
        sprite_ = next;
    }
    if (sprite_) {
        sprite_->stopAllActions();
        sprite_->setVisible(true);
    }
    activeSpriteMode_ = mode;
}

void AnimatedSprite::setColor(const engine::Color3B& color) {
    // The hidden child is set as well, so that it already matches when a mode switch shows it.
    if (normalSprite_) normalSprite_->setColor(color);
    if (animatedSprite_) animatedSprite_->setColor(color);
    engine::Sprite::setColor(color);
}

void AnimatedSprite::setOpacity(uint8_t opacity) {
    if (normalSprite_) normalSprite_->setOpacity(opacity);
    if (animatedSprite_) animatedSprite_->setOpacity(opacity);
    engine::Sprite::setOpacity(opacity);
}

void AnimatedSprite::animationFinished(const std::string& name) {
    if (delegate_) delegate_->animationFinished(name);
}

}  // namespace ui
