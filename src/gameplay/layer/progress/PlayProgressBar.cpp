/*
 * Builds the groove, the fill inside it and the percentage label, then keeps them in line with the
 * player's x. update turns x into a share of the level length and cuts the fill's texture rect to
 * match. toggle applies the settings first and then calls update, which writes the text only while
 * the label is visible.
 */
#include "gameplay/layer/progress/PlayProgressBar.h"

#include <algorithm>

#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace gameplay {

namespace {
constexpr float kTopInset = 8;
constexpr float kBarInsetX = 2, kBarInsetY = 4;
constexpr float kLabelOffsetX = 110;
constexpr float kLabelScale = 0.5f;
// Never quite empty, so the fill's rect is never zero wide.
constexpr float kMinPercent = 0.01f;
}  // namespace

void PlayProgressBar::build(engine::Node* parent, engine::Size window, engine::Color3B fill) {
    groove_ = engine::Sprite::create("slidergroove2.png");
    groove_->setPosition(window.width / 2, window.height - kTopInset);
    parent->addChild(groove_.get(), kGrooveZ);
    // Its own picture, not a sheet frame: the fill is cut from its left edge.
    bar_ = engine::Sprite::create("sliderBar2.png");
    if (engine::Texture2D* t = bar_->getTexture()) {
        t->setAliased(false);
        // Repeating lets the fill's rect run past the width of its picture.
        t->setRepeat(true);
    }
    bar_->setColor(fill);
    // Anchored at its lower left corner, the fill grows to the right as its rect widens.
    bar_->setAnchorPoint({0, 0});
    bar_->setPosition(kBarInsetX, kBarInsetY);
    groove_->addChild(bar_.get(), -1);
    // The inset is taken off both ends: a groove 210 wide leaves 206 for the fill. The lower bound
    // keeps a very narrow groove from giving a negative width.
    fullWidth_ = std::max(0.0f, groove_->getContentSize().width - 2 * kBarInsetX);

    label_ = engine::LabelBMFont::create("100%", "bigFont.fnt");
    label_->setScale(kLabelScale);
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition(window.width / 2 + kLabelOffsetX, window.height - kTopInset);
    parent->addChild(label_.get(), kLabelZ);
}

void PlayProgressBar::update(float x, float levelLength) {
    // Returns before build, and for a length that would divide by zero or turn the share negative.
    if (!bar_ || levelLength <= 0) return;
    const float share = x / levelLength * 100;
    const float p = std::max(kMinPercent, share);
    // With a full width of 200, x 250 of 1000 gives 25 percent and a fill of 50; x 1200 stays at
    // 200.
    bar_->setTextureRect({0, 0, std::min(fullWidth_ * p / 100, fullWidth_), kBarHeight});
    if (label_ && label_->isVisible()) {
        // The fraction is cut off, so 99.9 still reads 99%, and an x below zero reads 0%.
        int percent = std::clamp(static_cast<int>(share), 0, 100);
        label_->setString(std::to_string(percent) + "%");
    }
}

void PlayProgressBar::toggle(float x, float levelLength) {
    if (!groove_) return;
    state::GameManager* gm = state::GameManager::sharedState();
    const bool show = gm->getShowProgressBar();
    groove_->setVisible(show);
    label_->setVisible(show && gm->getGameVariable(state::GameVariable::ShowPercentage));
    // Runs after the visibility is set, so a label that has just been shown gets the current
    // value.
    update(x, levelLength);
}

}  // namespace gameplay
