/*
 * Shows one picture over a dimmed screen and holds back the button that closes it. init builds the
 * picture and a hidden button, show starts a delay, and animateMenu then reveals the button. The
 * button and the back key both go through closeTutorial, and the destructor drops the picture's
 * texture from the cache.
 */
#include "screens/tutorial/TutorialPopup.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/SpriteButton.h"

namespace screens {

namespace {
constexpr uint8_t kDim = 150;
constexpr float kPictureRise = 30, kButtonBelow = 35;
constexpr float kButtonScale = 0.8f, kPopFrom = 0.1f, kPopSeconds = 0.5f, kElasticPeriod = 0.6f;
constexpr float kButtonDelay = 0.5f;
}  // namespace

TutorialPopup* TutorialPopup::create(const std::string& file) {
    return engine::create<TutorialPopup>(file);
}

bool TutorialPopup::init(const std::string& file) {
    if (!initPopupBase(kDim)) return false;
    // Kept as the cache key with which the destructor removes the texture.
    file_ = file;
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Sprite* picture = engine::Sprite::create(file);
    picture->setPosition(win.width / 2, win.height / 2 + kPictureRise);
    internalLayer_->addChild(picture, 1);

    internalLayer_->addChild(buttonMenu_, 10);
    next_ = ui::makeSpriteButton("NextBtn_001.png", [this](engine::Object*) { closeTutorial(); });
    // The button hangs below the picture whatever its height. In a window 320 high, a picture 200
    // high is centred at 190, its lower edge is at 90 and the button sits at 55.
    float bottom = picture->getPositionY() - picture->getContentSize().height / 2;
    next_->setPosition(buttonMenu_->convertToNodeSpace({win.width / 2, bottom - kButtonBelow}));
    next_->setScale(kButtonScale);
    next_->setVisible(false);
    buttonMenu_->addChild(next_);
    return true;
}

// The children go first so that the sprite lets go of the texture before the cache drops it.
TutorialPopup::~TutorialPopup() {
    removeAllChildren();
    engine::TextureCache::get()->removeTextureForKey(file_);
}

// The delay runs on the popup itself, beside whatever the base class does to show it.
void TutorialPopup::show() {
    ui::FLAlertLayer::show();
    runAction(engine::create<engine::Sequence>(engine::create<engine::DelayTime>(kButtonDelay),
                                               engine::create<engine::CallFunc>([this] { animateMenu(); })));
}

// Starts the button at a tenth of its size before making it visible, so it never flashes at the
// scale from init. The elastic easing swings past 1.0 and settles there.
void TutorialPopup::animateMenu() {
    next_->setScale(kPopFrom);
    next_->setVisible(true);
    next_->runAction(engine::create<engine::EaseElasticOut>(
        engine::create<engine::ScaleTo>(kPopSeconds, 1.0f), kElasticPeriod));
}

void TutorialPopup::closeTutorial() {
    setKeypadEnabled(false);
    // The callback is optional and runs while the popup is still in place, so the pointer it
    // receives is valid; removal has to follow it.
    if (callback_) callback_(this);
    removeFromParent();
}

}  // namespace screens
