/*
 * Builds the backdrop in one pass, with the layers kept apart by z order: background lowest, side
 * art above it, back menu on top. The background is sized from the window, while the art and the
 * arrow are placed from the director's screen edges.
 */
#include "ui/widgets/ListBackdrop.h"

#include "engine/core/Director.h"
#include "ui/widgets/SpriteButton.h"

namespace ui {

namespace {
constexpr float kBleed = 5;  // the background reaches this far past every edge
constexpr engine::Vec2 kBackArrowInset{24, 23};
constexpr float kBackSizeMult = 2;
constexpr int kBackgroundZ = -2;
constexpr int kArtZ = 1;
constexpr int kMenuZ = 10;
}  // namespace

ListBackdrop* ListBackdrop::create(engine::MenuItem::Callback onBack, engine::Color3B tint,
                                   const char* arrowFrame) {
    return engine::create<ListBackdrop>(std::move(onBack), tint, arrowFrame);
}

bool ListBackdrop::init(engine::MenuItem::Callback onBack, engine::Color3B tint, const char* arrowFrame) {
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    background_ = spriteNamed("ZV_gradientBG.png");
    background_->setAnchorPoint({0, 0});
    background_->setPosition(-kBleed, -kBleed);
    engine::Size size = background_->getContentSize();
    // An empty picture would make the divisions below divide by zero, so it keeps its own scale.
    // Otherwise, a window 480 wide and a picture 512 wide give 490 / 512, which spans x from -5 to
    // 485.
    if (size.width > 0 && size.height > 0) {
        background_->setScaleX((win.width + 2 * kBleed) / size.width);
        background_->setScaleY((win.height + 2 * kBleed) / size.height);
    }
    background_->setColor(tint);
    addChild(background_, kBackgroundZ);

    for (bool right : {false, true}) {
        engine::Sprite* art = spriteNamed("ZV_sideArt_001.png");
        art->setAnchorPoint({right ? 1.0f : 0.0f, 0});
        art->setFlipX(right);
        // Each picture is anchored at its outer lower corner and pushed one unit past the screen
        // edges, so no gap shows there.
        art->setPosition(right ? director->getScreenRight() + 1 : director->getScreenLeft() - 1,
                         director->getScreenBottom() - 1);
        addChild(art, kArtZ);
    }

    // Without a callback the menu is not built either, so both back getters return null.
    if (onBack) {
        backMenu_ = engine::Menu::create();
        backMenu_->setPosition(0, 0);
        backButton_ = makeSpriteButton(arrowFrame, std::move(onBack), 1, kBackSizeMult);
        backButton_->setPosition(director->getScreenLeft() + kBackArrowInset.x,
                                 director->getScreenTop() - kBackArrowInset.y);
        backMenu_->addChild(backButton_);
        addChild(backMenu_, kMenuZ);
    }
    return true;
}

}  // namespace ui
