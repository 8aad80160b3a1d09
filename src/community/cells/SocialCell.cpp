/*
 * Supplies the pieces from which a list row is put together: buttons, a toggle, a player icon and
 * a small text mark. clearRow has to come first, because it empties the row and creates the menu
 * that takes the clickable items. That menu sits at the layer's origin, so items, icons and marks
 * share one set of coordinates, and it is drawn above the icons and marks.
 */
#include "community/cells/SocialCell.h"

#include "engine/render/LabelBMFont.h"
#include "gameplay/icons/IconKinds.h"
#include "gameplay/icons/SimplePlayer.h"
#include "online/records/ZVUserScore.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/widgets/Sprites.h"

namespace community {

namespace {
constexpr float kDeleteInset = 22, kDeleteScale = 0.8f, kDeleteHeight = 31.25f;
constexpr float kToggleX = 20, kToggleScale = 0.7f, kToggleSizeMult = 1.2f;
constexpr float kMarkScale = 0.5f;
constexpr int kMenuZ = 2;
}  // namespace

SocialCell::SocialCell() : flow_(ActionFlow::make()) {}

void SocialCell::clearRow() {
    // The previous menu goes too, with its items. Pointers returned by the add methods for the old
    // row must not be used after this.
    mainLayer_->removeAllChildren();
    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    mainLayer_->addChild(menu_, kMenuZ);
}

ui::MenuItemSpriteExtra* SocialCell::addTextButton(const std::string& caption, const TextButtonStyle& style,
                                                   std::function<void(engine::Object*)> callback) {
    ui::MenuItemSpriteExtra* item = makeTextButton(caption, style, std::move(callback));
    menu_->addChild(item);
    return item;
}

ui::MenuItemSpriteExtra* SocialCell::addDeleteButton(float sizeMult,
                                                     std::function<void(engine::Object*)> callback) {
    ui::ButtonSprite* face =
        ui::ButtonSprite::create("X", 0, 0, kDeleteScale, false, "bigFont.fnt", kDangerFace, kDeleteHeight);
    auto* item = ui::MenuItemSpriteExtra::create(face, nullptr, std::move(callback));
    item->setSizeMult(sizeMult);
    // Measured from the right edge, so it follows the cell's width: in a cell 360 wide the
    // button's middle is at x = 338.
    item->setPosition(getWidth() - kDeleteInset, getHeight() / 2);
    menu_->addChild(item);
    return item;
}

ui::MenuItemSpriteExtra* SocialCell::addLabelButton(const std::string& text, const char* font, float width,
                                                    float scale, engine::Vec2 leftMiddle,
                                                    std::function<void(engine::Object*)> callback) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, font);
    // Has to come before the position is worked out, since it may change the label's scale.
    label->limitLabelWidth(width, scale, 0);
    auto* item = ui::MenuItemSpriteExtra::create(label, nullptr, std::move(callback));
    // The caller gives the left edge but the item is placed by its middle, so half the drawn width
    // is added. With x = 50, a width of 200 and a scale of 0.5 the middle lands at 100.
    item->setPosition(leftMiddle.x + label->getContentSize().width * label->getScale() / 2, leftMiddle.y);
    menu_->addChild(item);
    return item;
}

ui::MenuItemToggler* SocialCell::addToggle(bool on, std::function<void(engine::Object*)> callback) {
    engine::Sprite* off = ui::spriteNamed("ZV_checkOff_001.png");
    engine::Sprite* onImage = ui::spriteNamed("ZV_checkOn_001.png");
    off->setScale(kToggleScale);
    onImage->setScale(kToggleScale);
    auto* toggle = ui::MenuItemToggler::create(off, onImage, std::move(callback));
    toggle->setSizeMult(kToggleSizeMult);
    toggle->setPosition(kToggleX, getHeight() / 2);
    // Brings the toggle to the caller's state before it joins the menu.
    toggle->toggle(on);
    menu_->addChild(toggle);
    return toggle;
}

void SocialCell::addIcon(online::ZVUserScore* score, engine::Vec2 at, float scale, bool glow) {
    auto* icon = gameplay::SimplePlayer::create(1);
    icon->setPosition(at);
    icon->setScale(scale);
    icon->setColor(state::GameManager::colorForIdx(score->getColor1()));
    icon->setSecondColor(state::GameManager::colorForIdx(score->getColor2()));
    icon->setUseGlow(glow);
    // Replaces the icon 1 it was created with by the player's own icon and kind.
    icon->updatePlayerFrame(score->getIcon(), static_cast<gameplay::IconKind>(score->getIconType()));
    // Comes last, once the colours, the glow and the frame are all set, so that the final frame
    // gets them.
    icon->updateColors();
    mainLayer_->addChild(icon, 1);
}

void SocialCell::addMark(const char* text, const char* font, engine::Color3B color, engine::Node* after,
                         float gap) {
    engine::LabelBMFont* mark = engine::LabelBMFont::create(text, font);
    mark->setScale(kMarkScale);
    mark->setColor(color);
    mark->setAnchorPoint({0, 0.5f});
    // Takes the neighbour to be anchored at its middle and to share the row's coordinates. At x =
    // 100, width 80 and scale 0.5 its right edge is 120, and a gap of 5 starts the mark at 125.
    const float right = after->getPositionX() + after->getContentSize().width * after->getScale() / 2;
    mark->setPosition(right + gap, after->getPositionY());
    // Lets hideMark find the mark without a stored pointer. The lookup yields one node, so of two
    // marks in a row only one would be hidden.
    mark->setTag(kNewMarkTag);
    mainLayer_->addChild(mark, 1);
}

void SocialCell::hideMark() {
    // The mark is hidden, not removed, and stays a child until the row is cleared. A row without
    // one is left as it is.
    if (engine::Node* mark = mainLayer_->getChildByTag(kNewMarkTag)) mark->setVisible(false);
}

}  // namespace community
