#include "online_screens/shared/PageBackdrop.h"

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr engine::Color3B kBackgroundTint{0, 102, 255};
constexpr float kBackgroundBleed = 10;
constexpr int kBackgroundZ = -2;
constexpr int kSideArtZ = -1;
}  // namespace

void addPageBackdrop(engine::Node* page) {
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    engine::Sprite* background = ui::spriteNamed("ZV_gradientBG.png");
    background->setAnchorPoint({0, 0});
    background->setPosition(-kBackgroundBleed, -kBackgroundBleed);
    engine::Size bg = background->getContentSize();
    if (bg.width > 0 && bg.height > 0) {
        background->setScaleX((win.width + 2 * kBackgroundBleed) / bg.width);
        background->setScaleY((win.height + 2 * kBackgroundBleed) / bg.height);
    }
    background->setColor(kBackgroundTint);
    page->addChild(background, kBackgroundZ);
    for (bool right : {false, true}) {
        engine::Sprite* side = ui::spriteNamed("ZV_sideArt_001.png");
        side->setAnchorPoint({right ? 1.0f : 0.0f, 0});
        side->setFlipX(right);
        side->setPosition(right ? director->getScreenRight() : director->getScreenLeft(),
                          director->getScreenBottom());
        page->addChild(side, kSideArtZ);
    }
}

}  // namespace online_screens
