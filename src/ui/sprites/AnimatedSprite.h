#pragma once
// A sprite that plays the named animations of one object type ("Robot",
// the monsters). It shows its animations on a frame-by-frame child sprite,
// a part-animated child sprite or both, switching between them as each
// animation says; it draws nothing itself.

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "ui/sprites/AnimatedSpriteDelegate.h"
#include "ui/sprites/PartAnimSprite.h"
#include "ui/sprites/SpriteAnimationManager.h"

namespace ui {

class AnimatedSprite : public engine::Sprite {
  public:
    // Null when the type has no definition.
    static AnimatedSprite* createWithType(std::string_view type);
    bool initWithType(std::string_view type);
    ~AnimatedSprite() override;

    void runAnimation(const std::string& name);
    // Starts the animation even when it is the one playing.
    void runAnimationForced(const std::string& name);
    // Part animations only: the parts move to the animation's first frame
    // over the duration, and then the animation runs.
    void tweenToAnimation(const std::string& name, float duration);
    void tweenToAnimationFinished();
    // A direct start cancels a pending tween.
    void willPlayAnimation();
    void switchToMode(SpriteMode mode);
    void cleanupSprite();

    void setColor(const engine::Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    virtual void animationFinished(const std::string& name);
    const std::string& getActiveTween() const { return activeTween_; }
    SpriteAnimationManager* getAnimManager() const { return animManager_.get(); }
    engine::Sprite* getSprite() const { return sprite_; }
    engine::Sprite* getNormalSprite() const { return normalSprite_; }
    PartAnimSprite* getAnimatedSprite() const { return animatedSprite_; }
    SpriteMode getActiveSpriteMode() const { return activeSpriteMode_; }
    const std::string& getDefaultAnimation() const { return defaultAnimation_; }
    void setDefaultAnimation(std::string name) { defaultAnimation_ = std::move(name); }
    AnimatedSpriteDelegate* getDelegate() const { return delegate_; }
    // Not owned: the player and the animated objects outlive their sprite.
    void setDelegate(AnimatedSpriteDelegate* delegate) { delegate_ = delegate; }

  private:
    bool loadType(std::string_view type);
    void placeDisplaySprite(engine::Sprite* sprite);

    engine::Ref<SpriteAnimationManager> animManager_;
    engine::Sprite* sprite_ = nullptr;          // the shown one of the two below
    engine::Sprite* normalSprite_ = nullptr;    // a child
    PartAnimSprite* animatedSprite_ = nullptr;  // a child
    SpriteMode activeSpriteMode_ = SpriteMode::None;
    std::string defaultAnimation_;
    std::string activeTween_;
    AnimatedSpriteDelegate* delegate_ = nullptr;
};

}  // namespace ui
