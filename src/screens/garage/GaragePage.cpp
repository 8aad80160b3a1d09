/*
 * Builds the garage page of one icon kind and moves the select frame to the chosen item. init
 * finds the kind's row, makes a button for each id and hands the buttons to a paged bar. A touch
 * then goes through onSelect to the selector and, if the garage agrees, on to updateSelect; page
 * switches come back through the bar's delegate call. The tags tie this together: an item's tag is
 * its icon id and the bar's tag is the icon type.
 */
#include "screens/garage/GaragePage.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "gameplay/icons/IconKinds.h"
#include "gameplay/icons/ZVRobotSprite.h"
#include "screens/garage/GarageLayout.h"
#include "screens/garage/ZVGarageLayer.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/widgets/Sprites.h"

namespace screens {

using engine::Vec2;

namespace {
constexpr float kItemScale = 0.85f;
constexpr float kSelectScale = 0.85f;
constexpr engine::Color3B kMainTint{175, 175, 175};
constexpr engine::Color3B kSecondTint{255, 255, 255};
// A page holds 36 items, so the 64 cubes need two pages, while the other kinds, with at most 25
// ids, fit on one.
constexpr int kRows = 3, kColumns = 12;
constexpr float kGap = 5;
constexpr float kArrowDistance = 220;
constexpr float kDotsDrop = 82;
constexpr float kDotScale = 0.5f;
constexpr int kBarZ = 100, kSelectZ = 1;
// Cubes left out while locked: their achievements are hidden until earned.
constexpr int kHiddenCubes[] = {47, 48};
constexpr int kRateCube = 13;
constexpr Vec2 kGlowBoxOffset{-165, -65};
constexpr float kGlowBoxScale = 0.7f, kGlowBoxSizeMult = 1.5f;
constexpr float kGlowLabelGap = 20, kGlowLabelScale = 0.5f;

bool isHiddenWhileLocked(state::IconType type, int id) {
    return type == state::IconType::Cube &&
           std::find(std::begin(kHiddenCubes), std::end(kHiddenCubes), id) != std::end(kHiddenCubes);
}

// Makes a sprite only to read the width of the square, the common measure for item scale and cell
// size.
float squareWidth() {
    return ui::spriteNamed("playerSquare_001.png")->getContentSize().width;
}

// init casts this picture to engine::Sprite for the rate cube, so the returned node must stay a
// sprite.
engine::Node* lockedPicture() {
    engine::Sprite* square = ui::spriteNamed("playerSquare_001.png");
    square->setColor(kMainTint);
    engine::Sprite* lock = ui::spriteNamed("ZV_lock_001.png");
    engine::Size s = square->getContentSize();
    lock->setPosition(s.width / 2, s.height / 2);
    square->addChild(lock);
    return square;
}
}  // namespace

GaragePage* GaragePage::create(state::IconType type, ZVGarageLayer* garage, Selector selector) {
    return engine::create<GaragePage>(type, garage, std::move(selector));
}

engine::Node* GaragePage::itemPicture(const GarageKind& kind, int id) {
    if (kind.type == state::IconType::Robot) {
        // The robot is drawn about its centre; a square of the item size holds it.
        engine::Sprite* holder = ui::spriteNamed("playerSquare_001.png");
        holder->setOpacity(0);
        gameplay::ZVRobotSprite* robot = gameplay::ZVRobotSprite::create();
        // Without a robot the holder is still returned, so the button exists and later ids keep
        // their places.
        if (robot) {
            robot->updateFrame(id);
            robot->updateColor01(kMainTint);
            robot->updateColor02(kSecondTint);
            engine::Size s = holder->getContentSize();
            robot->setPosition(s.width / 2, s.height / 2);
            holder->addChild(robot);
        }
        return holder;
    }
    engine::Sprite* picture = ui::spriteNamed(gameplay::iconFrame(kind.prefix, id));
    // Trails are a single frame, with no tint and no second layer.
    if (kind.type == state::IconType::Special) return picture;
    picture->setColor(kMainTint);
    // The second colour layer is a frame of its own, centred on the first and added at z -1.
    engine::Sprite* second = ui::spriteNamed(gameplay::iconFrame(kind.prefix, id, "2_"));
    engine::Size s = picture->getContentSize();
    second->setPosition(s.width / 2, s.height / 2);
    second->setColor(kSecondTint);
    picture->addChild(second, -1);
    return picture;
}

bool GaragePage::init(state::IconType type, ZVGarageLayer* garage, Selector selector) {
    // The row is null for a type outside kGarageKinds, and init then fails before it stores
    // anything.
    const GarageKind* kind = garageKindOf(type);
    if (!engine::Layer::init() || !kind || !garage) return false;
    garage_ = garage;
    selector_ = std::move(selector);
    type_ = type;
    itemsPerPage_ = kRows * kColumns;
    state::GameManager* game = state::GameManager::sharedState();
    // The row holds a pointer to the manager's getter, so the same code reads the chosen id of all
    // seven kinds.
    const int current = (game->*(kind->get))();
    const float square = squareWidth();

    // The frame is made before the bar gets its delegate, since listButtonBarSwitchedPage uses it
    // without a null check.
    selectFrame_ = ui::spriteNamed("ZV_select_001.png");
    selectFrame_->setScale(kSelectScale);
    addChild(selectFrame_, kSelectZ);

    std::vector<engine::MenuItem*> buttons;
    for (int id = 1; id <= kind->count; ++id) {
        engine::Node* picture = nullptr;
        if (game->isIconUnlocked(id, type)) {
            picture = itemPicture(*kind, id);
            float width = picture->getContentSize().width;
            // Pictures wider than the square shrink to its scaled width; narrower ones keep
            // kItemScale. With a square of 30, a picture 40 wide gets 0.85 * 30 / 40 = 0.6375. The
            // width test avoids a division by zero.
            picture->setScale(width > 0 ? std::min(kItemScale, kItemScale * square / width) : kItemScale);
        } else if (isHiddenWhileLocked(type, id)) {
            // No button is made, so from here on an item's index no longer equals its id minus 1.
            continue;
        } else {
            picture = lockedPicture();
            picture->setScale(kItemScale);
            // The garage gets this picture only while the cube is locked.
            if (type == state::IconType::Cube && id == kRateCube)
                garage->setRateSprite(static_cast<engine::Sprite*>(picture));
        }
        ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(
            picture, nullptr,
            [this](engine::Object* s) { onSelect(static_cast<ui::MenuItemSpriteExtra*>(s)); });
        // itemForId finds items by this tag.
        item->setTag(id);
        items_.push_back(item);
        buttons.push_back(item);
        // Stays null when the chosen id has no item; updateSelect accepts that.
        if (id == current) selectedItem_ = item;
    }

    engine::Size win = engine::Director::get()->getWinSize();
    ui::ListButtonBarSpec spec;
    spec.grid = {
        garageGridCentre(), kColumns, kRows, kGap, kGap, static_cast<float>(int(kItemScale * square))};
    spec.arrowDistance = fittedArrowDistance(kArrowDistance);
    spec.arrowNumber = 1;
    bar_ = ui::ListButtonBar::create(buttons, spec);
    if (!bar_) return false;
    // listButtonBarSwitchedPage turns this tag back into the icon type.
    bar_->setTag(static_cast<int>(type));
    bar_->setDelegate(this);
    addChild(bar_, kBarZ);
    // Ids 1 to 36 give page 0 and 37 to 64 page 1. The max keeps a stored id below 1 on the first
    // page. The cubes that may be left out both come after 36, so skipping them moves no later
    // cube to another page.
    bar_->goToPage((std::max(current, 1) - 1) / itemsPerPage_);
    ui::VorlScrollLayer* scroller = bar_->getScrollLayer();
    scroller->setPagesIndicatorPosition({win.width / 2, win.height / 2 - kDotsDrop});
    scroller->setDotScale(kDotScale);
    scroller->setShowPagesIndicator(false);
    scroller->togglePageIndicators(false);

    // The glow box belongs to the trail page and appears only once icon 2 of that kind is
    // unlocked.
    if (type == state::IconType::Special && game->isIconUnlocked(2, type)) {
        engine::Sprite* on = ui::spriteNamed("ZV_checkOn_001.png");
        engine::Sprite* off = ui::spriteNamed("ZV_checkOff_001.png");
        on->setScale(kGlowBoxScale);
        off->setScale(kGlowBoxScale);
        glowToggle_ = ui::MenuItemToggler::create(off, on, [this](engine::Object* s) { onGlow(s); });
        glowToggle_->setSizeMult(kGlowBoxSizeMult);
        // Sets the box to the stored glow state; later changes go through onGlow to the garage.
        glowToggle_->toggle(game->getPlayerGlow());
        engine::Menu* menu = engine::Menu::createWithItems({glowToggle_});
        Vec2 box = Vec2(win.width / 2, win.height / 2) + kGlowBoxOffset;
        menu->setPosition(box);
        addChild(menu, 1);
        engine::LabelBMFont* label = engine::LabelBMFont::create("Glow", "bigFont.fnt");
        label->setAnchorPoint({0, 0.5f});
        label->setScale(kGlowLabelScale);
        label->setPosition(box.x + kGlowLabelGap, box.y);
        addChild(label, 2);
    }
    return true;
}

// Searches by tag because left-out cubes make gaps in the ids. Gives null for an id without an
// item.
ui::MenuItemSpriteExtra* GaragePage::itemForId(int id) const {
    for (ui::MenuItemSpriteExtra* item : items_)
        if (item->getTag() == id) return item;
    return nullptr;
}

void GaragePage::onSelect(ui::MenuItemSpriteExtra* item) {
    // The selector runs first and getDoSelect is read after it, so the frame follows the garage's
    // answer as it stands after this touch.
    if (selector_) selector_(item);
    // The garage is held weakly and may be gone; the frame then stays where it is.
    ZVGarageLayer* garage = garage_.get();
    if (garage && garage->getDoSelect()) updateSelect(item);
}

void GaragePage::updateSelect(ui::MenuItemSpriteExtra* item) {
    // Without a parent the item's position can't be converted to world space.
    if (!item || !item->getParent()) return;
    // The item's position is in its parent's space inside the bar, while the frame is a child of
    // this page, so the point goes through world space.
    Vec2 world = item->getParent()->convertToWorldSpace(item->getPosition());
    selectFrame_->setPosition(convertToNodeSpace(world));
    selectFrame_->setVisible(true);
    selectedItem_ = item;
}

void GaragePage::listButtonBarSwitchedPage(ui::ListButtonBar* bar, int page) {
    const GarageKind* kind = garageKindOf(static_cast<state::IconType>(bar->getTag()));
    if (!kind) return;
    int id = (state::GameManager::sharedState()->*(kind->get))();
    selectFrame_->setVisible((id <= itemsPerPage_ && page == 0) || (id > itemsPerPage_ && page == 1));
    // The frame isn't inside the bar, so its place is worked out again from the item after a page
    // switch.
    updateSelect(selectedItem_);
}

void GaragePage::onGlow(engine::Object*) {
    if (ZVGarageLayer* garage = garage_.get()) garage->toggleGlow();
}

}  // namespace screens
