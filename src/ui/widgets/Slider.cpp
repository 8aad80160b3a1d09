/*
 * Keeps no separate value: the thumb's x position is the only record, and both reading and setting
 * convert between that position and a share of the track. A drag enters through the touch logic,
 * which moves the thumb, runs the owner's callback if dragging is live, and then has the slider
 * redraw its fill. Setting a value from code moves the thumb and redraws the fill without running
 * the callback.
 */
#include "ui/widgets/Slider.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "ui/widgets/Sprites.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr float kHalfTrack = 100;  // the thumb travels 100 x scale either side of the middle
constexpr float kBarInset = 4;     // the fill is this much narrower than the groove
constexpr float kBarHeight = 8;
constexpr Vec2 kBarOrigin{2, 4};
constexpr int kSliderFallbackPrio = -500;
}  // namespace

// --- SliderThumb ---------------------------------------------------------------------------

SliderThumb* SliderThumb::create(Callback callback, std::string_view normal, std::string_view selectedImage) {
    return engine::create<SliderThumb>(spriteNamed(normal), spriteNamed(selectedImage), nullptr,
                                       std::move(callback));
}

// The track is centred on x = 0 and its length follows the thumb's scale, which must not be zero.
// At scale 0.5 it runs from -50 to 50, so x = 25 gives (25 + 50) / 100 = 0.75.
float SliderThumb::getValue() const {
    float s = getScaleX();
    return (getPositionX() + kHalfTrack * s) / (2 * kHalfTrack * s);
}

// The inverse of getValue; a value outside 0 to 1 puts the thumb beyond the track's ends.
void SliderThumb::setValue(float value) {
    float s = getScaleX();
    setPosition(value * 2 * kHalfTrack * s - kHalfTrack * s, getPositionY());
}

// --- SliderTouchLogic ------------------------------------------------------------------------

SliderTouchLogic* SliderTouchLogic::create(engine::MenuItem::Callback callback, std::string_view thumb,
                                           std::string_view thumbSelected, float scale) {
    return engine::create<SliderTouchLogic>(std::move(callback), thumb, thumbSelected, scale);
}

bool SliderTouchLogic::init(engine::MenuItem::Callback callback, std::string_view thumb,
                            std::string_view thumbSelected, float scale) {
    if (!Menu::init()) return false;
    setPosition(0, 0);
    // Uses the same scale the thumb is given below; the two must agree, or the drag limits would
    // no longer match the values 0 and 1.
    trackLength_ = 2 * kHalfTrack * scale;
    liveDragging_ = true;
    thumb_ = SliderThumb::create(std::move(callback), thumb, thumbSelected);
    addChild(thumb_);
    thumb_->setScale(scale);
    return true;
}

void SliderTouchLogic::registerWithTouchDispatcher() {
    engine::TouchDispatcher& d = engine::Director::get()->getTouchDispatcher();
    // While the dispatcher forces priorities, the slider registers one below its current target
    // priority; otherwise it uses the fixed fallback.
    d.addTargetedDelegate(this, d.getForcePrio() ? d.getTargetPrio() - 1 : kSliderFallbackPrio, true);
}

bool SliderTouchLogic::touchBegan(engine::Touch* touch) {
    if (!Menu::touchBegan(touch)) return false;
    // Remembers where on the thumb the touch landed, so the thumb does not jump to the touch
    // point. Touching at x = 13 with the thumb at 10 stores 3, and moving to 33 then puts the
    // thumb at 30.
    touchOffset_ = convertToNodeSpace(touch->getLocation()) - thumb_->getPosition();
    return true;
}

void SliderTouchLogic::touchMoved(engine::Touch* touch) {
    Vec2 p = convertToNodeSpace(touch->getLocation()) - touchOffset_;
    thumb_->setPosition(std::clamp(p.x, -trackLength_ / 2, trackLength_ / 2), 0);
    // Runs after the thumb has moved, so the callback reads the new value, but before the fill is
    // redrawn.
    if (liveDragging_) thumb_->activate();
    if (Slider* slider = sliderDelegate_.get()) slider->updateBar();
}

// --- Slider ----------------------------------------------------------------------------------

Slider* Slider::create(engine::MenuItem::Callback callback, std::string_view bar, std::string_view groove,
                       std::string_view thumb, std::string_view thumbSelected, float scale) {
    return engine::create<Slider>(std::move(callback), bar, groove, thumb, thumbSelected, scale);
}

Slider* Slider::create(engine::MenuItem::Callback callback, float scale) {
    return create(std::move(callback), "sliderBar.png", "slidergroove.png", "sliderthumb.png",
                  "sliderthumbsel.png", scale);
}

bool Slider::init(engine::MenuItem::Callback callback, std::string_view bar, std::string_view groove,
                  std::string_view thumb, std::string_view thumbSelected, float scale) {
    if (!Layer::init()) return false;
    touchLogic_ = SliderTouchLogic::create(std::move(callback), thumb, thumbSelected, scale);
    engine::Sprite* grooveSprite = spriteNamed(groove);
    grooveSprite->setScale(scale);
    addChild(grooveSprite);
    addChild(touchLogic_);

    sliderBar_ = engine::Sprite::create(bar);
    // Lets the fill tile when its rectangle is wider than the texture.
    if (engine::Texture2D* texture = sliderBar_->getTexture()) texture->setRepeat(true);
    barWidth_ = grooveSprite->getContentSize().width - kBarInset;
    barHeight_ = kBarHeight;
    // As a child of the groove the fill inherits its scale, which is why the bar's width and
    // height are left unscaled.
    grooveSprite->addChild(sliderBar_, -1);
    sliderBar_->setAnchorPoint({0, 0});
    sliderBar_->setPosition(kBarOrigin);
    touchLogic_->setSliderDelegate(this);
    updateBar();
    return true;
}

void Slider::setValue(float value) {
    getThumb()->setValue(value);
    updateBar();
}

void Slider::updateBar() {
    float v = getValue();
    // Capped at the full width because the value may exceed 1: with a bar width of 206, a value of
    // 0.5 shows 103 and 1.2 still shows 206.
    sliderBar_->setTextureRect(engine::Rect(0, 0, std::min(barWidth_, barWidth_ * v), barHeight_));
}

void Slider::setBarVisibility(bool visible) {
    sliderBar_->setVisible(visible);
}

// Stops dragging only; setValue still moves the thumb and the fill.
void Slider::disableTouch() {
    touchLogic_->setTouchEnabled(false);
}

}  // namespace ui
