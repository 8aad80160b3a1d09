/*
 * Builds a menu item around one image, takes its touch area from that image and gives feedback on
 * the whole item while it is pressed. Selecting starts a bouncing scale up or tints the image, and
 * releasing leads back to rest. Activating skips the way back: it snaps to the resting scale, then
 * plays the sound and calls back.
 */
#include "ui/buttons/MenuItemSpriteExtra.h"

#include "engine/actions/Actions.h"
#include "ui/widgets/UiServices.h"

namespace ui {

namespace {
constexpr int kScaleActionTag = 0;
constexpr float kSwellSeconds = 0.3f;
constexpr float kReturnSeconds = 0.4f;
constexpr float kDefaultScaleVar = 1.26f;
constexpr float kDefaultVolume = 0.6f;
constexpr engine::Color3B kDarkened{200, 200, 200};
}  // namespace

MenuItemSpriteExtra* MenuItemSpriteExtra::create(engine::Node* normal, engine::Node* selectedImage,
                                                 Callback callback) {
    return engine::create<MenuItemSpriteExtra>(normal, selectedImage, std::move(callback));
}

bool MenuItemSpriteExtra::init(engine::Node* normal, engine::Node* selectedImage, Callback callback) {
    if (!MenuItemSprite::init(normal, selectedImage, nullptr, std::move(callback))) return false;
    originalScale_ = 1;
    if (normal_) {
        normal_->setAnchorPoint({0.5f, 0.5f});
        engine::Size s = normal_->getContentSize();
        // An image 100 wide at scale 0.5 makes an item 50 wide.
        setContentSize({s.width * normal_->getScaleX(), s.height * normal_->getScaleY()});
        normal_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    }
    shouldAnimate_ = true;
    clickSound_.clear();
    volume_ = kDefaultVolume;
    scaleVar_ = kDefaultScaleVar;
    return true;
}

void MenuItemSpriteExtra::scaleTo(float scale, float seconds) {
    // Press and release share this tag, so a quick release replaces the swelling instead of
    // competing with it for the scale.
    stopActionByTag(kScaleActionTag);
    engine::Action* a =
        engine::create<engine::EaseBounceOut>(engine::create<engine::ScaleTo>(seconds, scale));
    a->setTag(kScaleActionTag);
    runAction(a);
}

void MenuItemSpriteExtra::selected() {
    if (!isEnabled()) return;
    MenuItemSprite::selected();
    if (shouldAnimate_)
        scaleTo(originalScale_ * scaleVar_, kSwellSeconds);
    else if (darkenClick_ && normal_)
        normal_->setColor(kDarkened);
}

void MenuItemSpriteExtra::unselected() {
    if (!isEnabled()) return;
    // The enabled check stays out of the shared helper, so a subclass can bring a disabled item
    // back to rest.
    releaseWithoutActivating();
}

void MenuItemSpriteExtra::releaseWithoutActivating() {
    MenuItemSprite::unselected();
    if (shouldAnimate_)
        scaleTo(originalScale_, kReturnSeconds);
    else if (darkenClick_ && normal_)
        normal_->setColor(engine::colors::kWhite);
}

void MenuItemSpriteExtra::activate() {
    if (!isEnabled()) return;
    stopAllActions();
    setScale(originalScale_);
    if (!clickSound_.empty()) UiServices::playEffect(clickSound_, 1.0f, 0, volume_);
    // The callback runs last, so no member is touched here after it.
    MenuItemSprite::activate();
}

void MenuItemSpriteExtra::setSizeMult(float factor) {
    if (!normal_) return;
    engine::Size s = normal_->getContentSize();
    // Computed from the image, not from the current size, so repeated calls do not add up.
    setContentSize({s.width * normal_->getScaleX() * factor, s.height * normal_->getScaleY() * factor});
    normal_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

}  // namespace ui
