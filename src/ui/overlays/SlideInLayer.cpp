#include "ui/overlays/SlideInLayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/Sprites.h"

namespace ui {

namespace {
constexpr float kBackgroundDrop = 240;  // the background's base below the middle
constexpr float kStartButtonRise = 210;
constexpr float kStartButtonTopMargin = 30;  // the button's middle below the screen's top at most
constexpr float kStartScale = 0.85f;
constexpr engine::Color4B kGapFill{0, 35, 90, 255};
constexpr float kDesignHeight = 320;
constexpr float kGapOverlap = 4;
constexpr int kMenuZ = 10;
}  // namespace

SlideInLayer* SlideInLayer::create() {
    return engine::create<SlideInLayer>();
}

bool SlideInLayer::init() {
    if (!initOverlay({0, 0, 0, 0}, false)) return false;
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    internalLayer_ = engine::Layer::create();
    addChild(internalLayer_);

    engine::Sprite* background = spriteNamed("pauseBG_001.png");
    background->setAnchorPoint({0.5f, 0});
    background->setPosition(win.width / 2, win.height / 2 - kBackgroundDrop);
    background->setScaleX(director->getScreenScaleFactorW());
    internalLayer_->addChild(background, -2);
    float gap = win.height - kDesignHeight + kGapOverlap;
    if (director->getScreenScaleFactorMax() != 1 && gap > 0) {
        engine::LayerColor* fill = engine::LayerColor::create(kGapFill, win.width, gap);
        fill->setPosition(0, background->getPositionY() - gap + 2);
        internalLayer_->addChild(fill, -3);
    }

    startSprite_ = spriteNamed("startBtn_001.png");
    startButton_ =
        MenuItemSpriteExtra::create(startSprite_, nullptr, [this](engine::Object* s) { exitLayer(s); });
    startButton_->setClickSound("");
    startButton_->setScale(kStartScale);
    startButton_->setOriginalScale(kStartScale);
    startMenu_ = engine::Menu::createWithItems({startButton_});
    // Above the middle by the rise, yet never above the screen: on the
    // screens the game runs on the rise alone would put the button out of sight.
    startMenu_->setPosition(win.width / 2, std::min(win.height / 2 + kStartButtonRise,
                                                    director->getScreenTop() - kStartButtonTopMargin));

    shownPosition_ = {0, win.height / 2 - kBackgroundDrop - (win.height - 480) / 2};
    hiddenPosition_ = {0, shownPosition_.y - win.height};
    customSetup();
    internalLayer_->addChild(startMenu_, kMenuZ);
    hideLayer(true);
    return true;
}

void SlideInLayer::willExit() {
    if (SlideInLayerDelegate* d = delegate_.get()) d->slideInLayerWillClose(this);
}

void SlideInLayer::disableUI() {
    startMenu_->setEnabled(false);
}

void SlideInLayer::enableUI() {
    // The menu stays registered where it entered: registering it again
    // after a popup over the layer closed (which clears the force flag)
    // would put it beneath the layer, which swallows every touch.
    startMenu_->setEnabled(true);
}

}  // namespace ui
