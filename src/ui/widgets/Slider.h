#pragma once
// The horizontal slider of the options screens, the editor and the trigger
// dialogs: a groove, a fill bar that tiles to the value, and a thumb whose x
// position is the value from 0 (left) to 1 (right). The owner's callback
// receives the thumb, while dragging (live) and once more on release.

#include <string_view>

#include "engine/nodes/Menu.h"

namespace engine {
class Sprite;
}

namespace ui {

class Slider;

// The thumb: a picture item whose x inside the touch logic encodes the value.
class SliderThumb : public engine::MenuItemSprite {
  public:
    static SliderThumb* create(Callback callback, std::string_view normal, std::string_view selectedImage);
    using engine::MenuItemSprite::init;
    float getValue() const;
    void setValue(float value);
};

// Takes the touches that start on the thumb and moves it along the track.
class SliderTouchLogic : public engine::Menu {
  public:
    static SliderTouchLogic* create(engine::MenuItem::Callback callback, std::string_view thumb,
                                    std::string_view thumbSelected, float scale);
    using engine::Menu::init;
    bool init(engine::MenuItem::Callback callback, std::string_view thumb, std::string_view thumbSelected,
              float scale);

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;

    SliderThumb* getThumb() const { return thumb_; }
    Slider* getSliderDelegate() const { return sliderDelegate_.get(); }
    void setSliderDelegate(Slider* slider) { sliderDelegate_ = slider; }
    bool getLiveDragging() const { return liveDragging_; }
    void setLiveDragging(bool live) { liveDragging_ = live; }
    engine::Vec2 getTouchOffset() const { return touchOffset_; }

  private:
    float trackLength_ = 0;
    SliderThumb* thumb_ = nullptr;  // child
    engine::Weak<Slider> sliderDelegate_;
    bool liveDragging_ = true;
    engine::Vec2 touchOffset_;
};

class Slider : public engine::Layer {
  public:
    static Slider* create(engine::MenuItem::Callback callback, std::string_view bar, std::string_view groove,
                          std::string_view thumb, std::string_view thumbSelected, float scale);
    static Slider* create(engine::MenuItem::Callback callback, float scale = 1);
    using engine::Layer::init;
    bool init(engine::MenuItem::Callback callback, std::string_view bar, std::string_view groove,
              std::string_view thumb, std::string_view thumbSelected, float scale);

    float getValue() const { return touchLogic_->getThumb()->getValue(); }
    // Not clamped and not reported to the owner.
    void setValue(float value);
    SliderThumb* getThumb() const { return touchLogic_->getThumb(); }
    SliderTouchLogic* getTouchLogic() const { return touchLogic_; }
    engine::Sprite* getSliderBar() const { return sliderBar_; }
    float getBarWidth() const { return barWidth_; }
    void updateBar();
    void setBarVisibility(bool visible);
    void disableTouch();
    bool getLiveDragging() const { return touchLogic_->getLiveDragging(); }
    void setLiveDragging(bool live) { touchLogic_->setLiveDragging(live); }

  private:
    SliderTouchLogic* touchLogic_ = nullptr;  // children
    engine::Sprite* sliderBar_ = nullptr;
    float barWidth_ = 0;
    float barHeight_ = 0;
};

}  // namespace ui
