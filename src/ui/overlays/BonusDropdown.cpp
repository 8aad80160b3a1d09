/*
 * Lays out a strip with a picture, a text and a price, parks it above the top edge, then slides it
 * into view and back. Everything hangs from banner_, so moving that one child moves the whole
 * strip. init must have succeeded before show is called, because show moves the strip by the
 * height that init measured.
 */
#include "ui/overlays/BonusDropdown.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "ui/labels/PriceLabel.h"
#include "ui/widgets/Sprites.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr float kPictureScaleX = 1.8f;
constexpr float kHeightTrim = 2;
constexpr Vec2 kPriceOffset{100, -4};
constexpr Vec2 kTextOffset{-134, -1};
constexpr float kPartScale = 0.9f;
constexpr int kTextZ = 2;
constexpr float kEaseRate = 2;
}  // namespace

BonusDropdown* BonusDropdown::create(std::string_view text, int price) {
    return engine::create<BonusDropdown>(text, price);
}

bool BonusDropdown::init(std::string_view text, int price) {
    if (!Node::init()) return false;
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Sprite* picture = spriteNamed("shopTabBG_001.png");
    const float pictureHeight = picture->getContentSize().height;
    picture->setPosition(win.width / 2, pictureHeight / 2);
    picture->setScaleX(kPictureScaleX);

    // One height serves as the strip's size and as the distance of both moves in show. A picture
    // 50 high gives 48, so the strip comes to rest with its base 48 below the screen's top.
    bannerHeight_ = pictureHeight - kHeightTrim;
    banner_ = engine::LayerColor::create({0, 0, 0, 0}, win.width, bannerHeight_);
    banner_->setPosition(0, win.height);  // just above the screen
    addChild(banner_);
    banner_->addChild(picture);

    price_ = PriceLabel::create(price);
    // The price is held by its right edge and grows to the left as digits are added; the text is
    // held by its left edge and grows to the right.
    price_->setAnchorPoint({1, 0.5f});
    price_->setScale(kPartScale);
    price_->setPosition(picture->getPosition() + kPriceOffset);
    banner_->addChild(price_);

    engine::LabelBMFont* label = engine::LabelBMFont::create(text, "bigFont.fnt");
    label->setAnchorPoint({0, 0.5f});
    label->setScale(kPartScale);
    label->setPosition(picture->getPosition() + kTextOffset);
    banner_->addChild(label, kTextZ);
    return true;
}

void BonusDropdown::show() {
    engine::Node* target = targetScene_.get();
    if (!target) target = engine::Director::get()->getRunningScene();
    if (!target) return;
    target->addChild(this, kShowZ);
    // The two moves are relative and opposite, so the strip ends where it began. With 1 second for
    // each move and 1.5 of waiting, the node removes itself after 3.5 seconds.
    banner_->runAction(engine::create<engine::Sequence>(
        engine::create<engine::EaseInOut>(
            engine::create<engine::MoveBy>(kMoveSeconds, Vec2(0, -bannerHeight_)), kEaseRate),
        engine::create<engine::DelayTime>(kWaitSeconds),
        engine::create<engine::EaseInOut>(
            engine::create<engine::MoveBy>(kMoveSeconds, Vec2(0, bannerHeight_)), kEaseRate),
        engine::create<engine::CallFunc>([this] { removeFromParentAndCleanup(true); })));
}

}  // namespace ui
