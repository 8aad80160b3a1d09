/*
 * Lays out a number and a scaled coin as two children of one node. setPrice rewrites the digits
 * and recentres the pair from their current widths, while colour and opacity are handed on to both
 * children.
 */
#include "ui/labels/PriceLabel.h"

#include "engine/render/BMFontConfiguration.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace ui {

namespace {
constexpr float kCoinScale = 0.4f;
constexpr int kCoinZ = 20;
constexpr float kGap = 1;        // between the last digit and the coin
constexpr float kCoinRaise = 5;  // the coin sits a little above the digits' centre
}  // namespace

PriceLabel* PriceLabel::create(int price) {
    return engine::create<PriceLabel>(price);
}

bool PriceLabel::init(int price) {
    label_ = engine::LabelBMFont::create(std::to_string(price), kFont);
    coin_ = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
    coin_->setScale(kCoinScale);
    addChild(label_);
    addChild(coin_, kCoinZ);
    // Has to come before setPrice, which reads this height to place both children vertically.
    setContentSize({0, label_->getContentSize().height});
    setPrice(price);
    return true;
}

void PriceLabel::setPrice(int price) {
    label_->setString(std::to_string(price));
    float w = label_->getContentSize().width;
    float c = coin_->getContentSize().width * coin_->getScale();
    float h = getContentSize().height;
    // Each part shifts by half the other's width. With digits 40 wide and a coin 12 wide, the
    // label centred at -6 covers -26 to 14 and the coin centred at 21 covers 15 to 27.
    label_->setPosition(-c / 2, h / 2);
    coin_->setPosition(w / 2 + kGap, h / 2 + kCoinRaise);
}

void PriceLabel::setColor(const engine::Color3B& color) {
    engine::Node::setColor(color);
    label_->setColor(color);
    coin_->setColor(color);
}

void PriceLabel::setOpacity(uint8_t opacity) {
    engine::Node::setOpacity(opacity);
    label_->setOpacity(opacity);
    coin_->setOpacity(opacity);
}

}  // namespace ui
