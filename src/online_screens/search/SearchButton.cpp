/*
 * Builds a button face from a background frame, a caption and an optional icon, then places the
 * parts once from their sizes. init must create the children before layOut runs, because layOut
 * measures them and takes a null icon_ to mean caption only.
 */
#include "online_screens/search/SearchButton.h"

#include "engine/render/LabelBMFont.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr float kIconScale = 1.1f;
constexpr float kCaptionGap = 5;
constexpr float kPairPadding = 10;
}  // namespace

SearchButton* SearchButton::create(std::string_view frame, std::string_view caption, float captionScale,
                                   std::string_view icon) {
    return engine::create<SearchButton>(frame, caption, captionScale, icon);
}

bool SearchButton::init(std::string_view frame, std::string_view caption, float captionScale,
                        std::string_view icon) {
    // If the background can't be set up, init fails before any child is made.
    if (!initWithSpriteFrameName(frame)) return false;
    label_ = engine::LabelBMFont::create(caption, "bigFont.fnt");
    addChild(label_);
    if (!icon.empty()) {
        icon_ = ui::spriteNamed(icon);
        addChild(icon_);
    }
    layOut(captionScale);
    return true;
}

// With an icon, t is half the width of the pair, so the pair runs from t left of the middle to t
// right of it. On a face 200 wide, with a scaled caption of 50 and a scaled icon of 22: d = 11, f
// = 55, t = 38. The caption is centred at 88.5 and the icon at 127, so its right edge is at 138.
void SearchButton::layOut(float captionScale) {
    const engine::Size s = getContentSize();
    label_->setScale(captionScale);
    if (!icon_) {
        label_->setPosition(s.width / 2 - 1, s.height / 2 + 1);
        return;
    }
    icon_->setScale(kIconScale);
    const float d = icon_->getContentSize().width * kIconScale / 2;
    const float f = kCaptionGap + label_->getContentSize().width * captionScale;
    const float t = (d + f + kPairPadding) / 2;
    label_->setPosition(s.width / 2 - t + f / 2 - 1, s.height / 2 + 1);
    icon_->setPosition(t + s.width / 2 - d, s.height / 2);
}

}  // namespace online_screens
