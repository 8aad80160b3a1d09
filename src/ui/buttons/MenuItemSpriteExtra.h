#pragma once
// The button the player presses: it swells while held (or darkens instead),
// plays an optional click sound and calls back on release over it only.

#include <string>

#include "engine/nodes/Menu.h"

namespace ui {

class MenuItemSpriteExtra : public engine::MenuItemSprite {
  public:
    static MenuItemSpriteExtra* create(engine::Node* normal, engine::Node* selectedImage, Callback callback);
    using engine::MenuItemSprite::init;
    bool init(engine::Node* normal, engine::Node* selectedImage, Callback callback);

    void selected() override;
    void unselected() override;
    void activate() override;

    // The touch area becomes the image's scaled size times `factor`, the image in its middle.
    void setSizeMult(float factor);

    float getScaleVar() const { return scaleVar_; }
    void setScaleVar(float v) { scaleVar_ = v; }
    float getOriginalScale() const { return originalScale_; }
    void setOriginalScale(float s) { originalScale_ = s; }
    bool getShouldAnimate() const { return shouldAnimate_; }
    void setShouldAnimate(bool on) { shouldAnimate_ = on; }
    bool getDarkenClick() const { return darkenClick_; }
    void setDarkenClick(bool on) { darkenClick_ = on; }
    float getVolume() const { return volume_; }
    void setVolume(float v) { volume_ = v; }
    const std::string& getClickSound() const { return clickSound_; }
    void setClickSound(std::string sound) { clickSound_ = std::move(sound); }

  protected:
    // The press animation back to rest, without calling back.
    void releaseWithoutActivating();

  private:
    void scaleTo(float scale, float seconds);

    float scaleVar_ = 0;
    float originalScale_ = 0;
    bool shouldAnimate_ = false;
    bool darkenClick_ = false;
    float volume_ = 0;
    std::string clickSound_;
};

}  // namespace ui
