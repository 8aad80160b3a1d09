/*
 * Draws a button face that sizes itself around its content, which is either a caption or an icon
 * over a background. Each init stores the limits, adds the content and the background, and then
 * runs the layout for its kind: setString for captions, updateSpriteBGSize for icons. The layout
 * sizes the stretchable background, takes the face size from the background, centres the parts and
 * passes the size on to a parent menu item. Later changes of text, background or offset go through
 * the same two layouts, and textMode_ decides which one acts.
 */
#include "ui/buttons/ButtonSprite.h"

#include <algorithm>

#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace ui {

using engine::Size;
using engine::Vec2;

namespace {
const engine::Rect kBackgroundSlice{0, 0, 40, 40};
// Only a starting size: the layout that follows setBackground replaces it.
constexpr Size kInitialBackground{16, 16};
constexpr float kCaptionPadding = 16;   // background wider than the caption
constexpr float kCaptionHeightPad = 4;  // and taller
constexpr float kIconPadding = 8;
constexpr float kMinIconFaceHeight = 40;
}  // namespace

ButtonSprite* ButtonSprite::create(std::string_view caption, int width, int minWidth, float scale,
                                   bool absoluteWidth, std::string_view font, std::string_view texture,
                                   float height) {
    return engine::create<ButtonSprite>(caption, width, minWidth, scale, absoluteWidth, font, texture,
                                        height);
}

ButtonSprite* ButtonSprite::create(std::string_view caption, int width, int minWidth, float scale,
                                   bool absoluteWidth) {
    return create(caption, width, minWidth, scale, absoluteWidth, kDefaultButtonFont, kDefaultButtonTexture,
                  0);
}

ButtonSprite* ButtonSprite::create(std::string_view caption, float scale) {
    return create(caption, 0, 0, scale, false);
}

ButtonSprite* ButtonSprite::create(engine::Sprite* icon, int width, int minWidth, float height, float scale,
                                   bool absoluteWidth, std::string_view texture, bool plainBackground) {
    return engine::create<ButtonSprite>(icon, width, minWidth, height, scale, absoluteWidth, texture,
                                        plainBackground);
}

ButtonSprite* ButtonSprite::create(engine::Sprite* icon, int width, int minWidth, float height, float scale,
                                   bool absoluteWidth) {
    return create(icon, width, minWidth, height, scale, absoluteWidth, kDefaultButtonTexture, false);
}

// Zero width and height mean no limit on the icon, and scale 1 keeps it from being enlarged beyond
// its own size.
ButtonSprite* ButtonSprite::create(engine::Sprite* icon) {
    return create(icon, 0, 0, 0, 1, false);
}

bool ButtonSprite::init(std::string_view caption, int width, int minWidth, float scale, bool absoluteWidth,
                        std::string_view font, std::string_view texture, float height) {
    if (!Sprite::init()) return false;
    textMode_ = 1;
    setLimits(width, minWidth, scale, absoluteWidth, height);
    labelOffset_ = font == "bigFont.fnt" ? Vec2(-1, 2) : Vec2(0, 2);
    btnLabel_ = engine::LabelBMFont::create("", font);
    addChild(btnLabel_, 1);
    setBackground(texture);
    // Comes last because it measures the label and resizes bgImage_, so both must exist by now.
    setString(caption);
    return true;
}

bool ButtonSprite::init(engine::Sprite* icon, int width, int minWidth, float height, float scale,
                        bool absoluteWidth, std::string_view texture, bool plainBackground) {
    if (!Sprite::init() || !icon) return false;
    textMode_ = 0;
    setLimits(width, minWidth, scale, absoluteWidth, height);
    btnSprite_ = icon;
    addChild(btnSprite_, 1);
    if (plainBackground) {
        bgSprite_ = engine::Sprite::create(texture);
        addChild(bgSprite_, 0);
    } else {
        setBackground(texture);
    }
    Size size = btnSprite_->getContentSize();
    // Each limit can only shrink the icon further. A 60 x 80 icon with width 30 and height 20 gets
    // 0.5 from the width, then 0.25 from the height, and the cap by scale_ leaves 0.25.
    if (width_ > 0 && size.width > width_) btnSprite_->setScale(width_ / size.width);
    if (height > 0 && size.height > height && height / size.height < btnSprite_->getScale())
        btnSprite_->setScale(height / size.height);
    btnSprite_->setScale(std::min(btnSprite_->getScale(), scale_));
    updateSpriteBGSize();
    return true;
}

void ButtonSprite::setLimits(int width, int minWidth, float scale, bool absoluteWidth, float height) {
    width_ = static_cast<float>(width);
    minWidth_ = static_cast<float>(minWidth);
    scale_ = scale;
    absoluteWidth_ = absoluteWidth;
    height_ = height;
}

// Callers must run a layout afterwards, since the new background has neither its final size nor
// its position. It goes in at depth 0, so a background added after the content at depth 1 still
// lies behind it.
void ButtonSprite::setBackground(std::string_view texture) {
    if (bgImage_) removeChild(bgImage_, true);
    bgImage_ = engine::Scale9Sprite::create(texture, kBackgroundSlice);
    bgImage_->setContentSize(kInitialBackground);
    addChild(bgImage_, 0);
}

void ButtonSprite::setString(std::string_view text) {
    if (textMode_ != 1) return;
    // Reset first, because the cap below only ever lowers the scale: without this, a short text
    // set after a long one would stay small.
    btnLabel_->setScale(1);
    btnLabel_->setString(text);
    caption_ = std::string(text);
    Size labelSize = btnLabel_->getContentSize();
    if (width_ > 0 && labelSize.width > width_) btnLabel_->setScale(width_ / labelSize.width);
    btnLabel_->setScale(std::min(btnLabel_->getScale(), scale_));

    // A 200 x 30 label with width 100 and scale 0.8 is drawn at 0.5, so w is 100 (for a minWidth
    // up to 100) and the face is 116 wide. The automatic height uses the unscaled label, here 34,
    // so shrinking the text does not flatten the button.
    float w = absoluteWidth_ ? width_ : std::max(minWidth_, labelSize.width * btnLabel_->getScale());
    float h = height_ != 0 ? height_ : labelSize.height + kCaptionHeightPad;
    bgImage_->setContentSize({w + kCaptionPadding, h});
    setContentSize(bgImage_->getContentSize());
    Size face = getContentSize();
    btnLabel_->setPosition(labelOffset_ + Vec2(face.width / 2, face.height / 2));
    bgImage_->setPosition(face.width / 2, face.height / 2);
    fitParentItem();
}

// The height passed at creation limits the icon, not this face. An unscaled 30 x 20 icon with no
// minimum width gives a face of 38 x 40, as 20 + 8 is below the minimum height.
void ButtonSprite::updateSpriteBGSize() {
    if (textMode_ != 0) return;
    float w = absoluteWidth_
                  ? width_
                  : std::max(minWidth_, btnSprite_->getContentSize().width * btnSprite_->getScale());
    if (bgImage_) {
        bgImage_->setContentSize(
            {w + kIconPadding,
             std::max(kMinIconFaceHeight,
                      btnSprite_->getContentSize().height * btnSprite_->getScale() + kIconPadding)});
        setContentSize(bgImage_->getContentSize());
    } else if (bgSprite_) {
        setContentSize(bgSprite_->getContentSize());
    } else {
        setContentSize({0, 0});
    }
    Size face = getContentSize();
    btnSprite_->setPosition(face.width / 2 + spriteOffset_.x, face.height / 2 + 2 + spriteOffset_.y);
    if (bgImage_) bgImage_->setPosition(face.width / 2, face.height / 2);
    if (bgSprite_) bgSprite_->setPosition(face.width / 2, face.height / 2);
    fitParentItem();
}

void ButtonSprite::fitParentItem() {
    auto* item = dynamic_cast<MenuItemSpriteExtra*>(getParent());
    // During init there is no parent yet, so nothing happens here; the fit works for layouts run
    // once the sprite sits in a menu item.
    if (!item) return;
    Size face = getContentSize();
    item->setContentSize(face);
    setPosition(face.width / 2, face.height / 2);
}

void ButtonSprite::updateBGImage(std::string_view texture) {
    if (bgSprite_) {
        // If the texture can't be had, the old one stays. The face keeps its size, as no layout
        // follows.
        if (engine::Texture2D* t = engine::TextureCache::get()->addImage(texture)) bgSprite_->setTexture(t);
        return;
    }
    setBackground(texture);
    // The copy keeps the text passed in separate from caption_, which setString assigns while it
    // runs.
    if (textMode_ == 1)
        setString(std::string(caption_));
    else
        updateSpriteBGSize();
}

// The offset is kept and applied again by each later icon layout; on a caption button it is stored
// but moves nothing.
void ButtonSprite::updateSpriteOffset(Vec2 offset) {
    spriteOffset_ = offset;
    updateSpriteBGSize();
}

void ButtonSprite::setColor(const engine::Color3B& color) {
    Sprite::setColor(color);
    // Which parts exist depends on the kind of button, hence the null checks; the two backgrounds
    // are alternatives, so one of them at most is tinted.
    if (btnLabel_) btnLabel_->setColor(color);
    if (btnSprite_) btnSprite_->setColor(color);
    if (bgImage_)
        bgImage_->setColor(color);
    else if (bgSprite_)
        bgSprite_->setColor(color);
}

}  // namespace ui
