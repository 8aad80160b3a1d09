/*
 * Draws progress by cropping the fill's texture rectangle rather than scaling it. The full width
 * is measured once in init, and setProgress derives the visible part from it, together with the
 * optional label.
 */
#include "ui/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/LabelBMFont.h"

namespace ui {

namespace {
constexpr const char* kBarFrame = "ZV_progressBar_001.png";
constexpr int kLabelZ = 4;
}  // namespace

ProgressBar* ProgressBar::create(const ProgressBarStyle& style) {
    return engine::create<ProgressBar>(style);
}

bool ProgressBar::init(const ProgressBarStyle& style) {
    if (!initWithSpriteFrameName(kBarFrame)) return false;
    setColor(style.groove);
    setOpacity(style.grooveOpacity);
    fill_ = engine::Sprite::createWithSpriteFrameName(kBarFrame);
    fill_->setColor(style.fill);
    fill_->setScaleX(style.fillScaleX);
    fill_->setScaleY(style.fillScaleY);
    fill_->setAnchorPoint({0, 0.5f});
    fillWidth_ = fill_->getTextureRect().size.width;
    // Centres the slightly narrower fill at full width: for a picture 200 wide at scale 0.992, it
    // starts at 0.8 and ends at 199.2.
    fill_->setPosition((fillWidth_ - style.fillScaleX * fillWidth_) / 2, getContentSize().height / 2);
    addChild(fill_);
    if (style.showLabel) {
        label_ = engine::LabelBMFont::create("0%", "bigFont.fnt");
        label_->setScale(style.labelScale);
        label_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(label_, kLabelZ);
    }
    setProgress(0);
    return true;
}

void ProgressBar::setProgress(float share) {
    progress_ = std::clamp(share, 0.0f, 1.0f);
    engine::Rect rect = fill_->getTextureRect();
    // Taken from the stored full width, not the current rectangle, so repeated calls do not shrink
    // the fill cumulatively.
    rect.size.width = fillWidth_ * progress_;
    fill_->setTextureRect(rect, fill_->isTextureRectRotated(), rect.size);
    // Rounded down, so 0.999 shows 99% and only a full bar shows 100%.
    if (label_) label_->setString(std::to_string(static_cast<int>(std::floor(progress_ * 100))) + "%");
}

}  // namespace ui
