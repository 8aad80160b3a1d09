/*
 * Builds the editor's object palette: a bar of buttons for each tab, the tabs that switch between
 * them, and the custom objects in the last bar. setup has to run first, as it fills the bars and
 * toggles that the other methods index by tab number. selectedKey_ holds the chosen object, with 0
 * for none and negative keys for custom objects; updateCreateMenu repaints the buttons from it
 * after a change. Adding, deleting or moving a custom object goes through reloadCustomItems, which
 * makes that bar's object buttons anew.
 */
#include "editor/ui/palette/BuildPalette.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "editor/ui/EditorUI.h"
#include "editor/ui/palette/CreateMenuItem.h"
#include "editor/ui/palette/EditButtonBar.h"
#include "editor/ui/palette/PaletteTabs.h"
#include "editor/ui/widgets/ToolButton.h"
#include "engine/base/Containers.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "objects/core/GameObject.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/EffectGameObject.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/Sprites.h"

namespace editor {
namespace {
constexpr float kButtonScale = 0.9f;
constexpr int kBarZ = 10, kTabMenuZ = 100;
constexpr float kTabMargin = 8;
constexpr float kTabPadding = 2, kTabSizeMult = 1.2f, kTabRise = 14;
constexpr uint8_t kOffTabOpacity = 150;
constexpr float kPreviewSide = 40;
constexpr engine::Color3B kEnabledFace{255, 255, 255}, kDisabledFace{127, 127, 127};
constexpr engine::Color3B kColorObjectTint{200, 200, 255};
// Keys whose previews are flagged as selected in getCreateBtn; for colour objects the flag brings
// the tint.
constexpr std::array kMarkedSelected = {211, 251, 259, 266, 273};

state::GameManager* gm() {
    return state::GameManager::sharedState();
}

// The objects of a copy string made on their own, without the level.
std::vector<engine::Ref<objects::GameObject>> previewObjects(const std::string& copyString) {
    std::vector<engine::Ref<objects::GameObject>> out;
    std::size_t start = 0;
    while (start < copyString.size()) {
        std::size_t end = copyString.find(';', start);
        // The last piece needs no closing semicolon, and empty pieces are skipped: "a;;b" gives
        // two pieces. A piece that makes no object is dropped.
        if (end == std::string::npos) end = copyString.size();
        if (end > start)
            if (objects::GameObject* obj = objects::GameObject::objectFromString(
                    std::string_view(copyString).substr(start, end - start)))
                out.emplace_back(obj);
        start = end + 1;
    }
    return out;
}
}  // namespace

int BuildPalette::buttonsPerRow() {
    // The limit is applied on each read, so a value stored too low after setup can't shrink the
    // grid below it.
    return std::max(kMinButtonsPerRow, gm()->getIntGameVariable(state::GameVariable::PaletteButtonsPerRow));
}
int BuildPalette::rows() {
    return std::max(kMinRows, gm()->getIntGameVariable(state::GameVariable::PaletteRows));
}

void BuildPalette::setup(engine::Vec2 anchor) {
    selectedKey_ = 0;
    // The value -1 lets the first selectBuildTab through even when the editor isn't in build mode.
    currentTab_ = -1;
    anchor_ = anchor;
    tabMenu_ = engine::Menu::create();
    ui_.addChild(tabMenu_, kTabMenuZ);
    // The raised value is written back, so others who read the variable directly see the same grid
    // as the palette.
    if (gm()->getIntGameVariable(state::GameVariable::PaletteButtonsPerRow) < kMinButtonsPerRow)
        gm()->setIntGameVariable(state::GameVariable::PaletteButtonsPerRow, kMinButtonsPerRow);
    if (gm()->getIntGameVariable(state::GameVariable::PaletteRows) < kMinRows)
        gm()->setIntGameVariable(state::GameVariable::PaletteRows, kMinRows);
    const int perRow = buttonsPerRow(), rowCount = rows();
    std::vector<std::string> icons;
    for (int tab = 0; tab < kFixedTabCount; ++tab) {
        std::vector<engine::Node*> items;
        for (int id : paletteIds(tab)) {
            // An id of 0 stands for no object; a bare node with tag 0 takes its place in the list
            // given to the bar.
            if (id == 0) {
                engine::Node* pageBreak = engine::Node::create();
                pageBreak->setTag(0);
                items.push_back(pageBreak);
            } else if (CreateMenuItem* button = getCreateBtn(id, paletteBackground(tab, id))) {
                items.push_back(button);
            }
        }
        EditButtonBar* bar = EditButtonBar::create(items, anchor, tab, true, perRow, rowCount);
        ui_.addChild(bar, kBarZ);
        bars_.push_back(bar);
        icons.emplace_back(paletteTab(tab).icon);
    }
    // The custom bar has to be pushed last: reloadCustomItems finds it with bars_.back(), and the
    // tabs use the push order as their index.
    EditButtonBar* custom =
        EditButtonBar::create(createCustomItems(), anchor, kCustomTab, true, perRow, rowCount);
    ui_.addChild(custom, kBarZ);
    bars_.push_back(custom);
    icons.emplace_back("custom");

    for (int i = 0; i < kTabCount; ++i) {
        // Runs twice per tab, because the off and on faces each need sprites of their own.
        auto makeFace = [&](const char* frame, bool off) {
            engine::Sprite* face = ui::spriteNamed(frame);
            engine::Sprite* icon = nullptr;
            // "custom" is a marker and not a frame name; the icon is cut from the first glyph of a
            // label that reads "C".
            if (icons[static_cast<std::size_t>(i)] == "custom") {
                engine::LabelBMFont* letter = engine::LabelBMFont::create("C", "bigFont.fnt");
                auto* glyph = letter && !letter->getChildren().empty()
                                  ? dynamic_cast<engine::Sprite*>(letter->getChildren().front().get())
                                  : nullptr;
                if (glyph)
                    icon = engine::Sprite::createWithTexture(glyph->getTexture(), glyph->getTextureRect());
            } else {
                icon = ui::spriteNamed(icons[static_cast<std::size_t>(i)]);
            }
            if (icon) {
                engine::Size fs = face->getContentSize(), is = icon->getContentSize();
                // The smaller ratio makes the icon fit both ways. A 40 by 30 face and a 64 by 104
                // icon give 32/64 = 0.5 and 26/104 = 0.25, so 0.25 is used. An icon without a size
                // is left unscaled to avoid dividing by 0.
                if (is.width > 0 && is.height > 0)
                    icon->setScale(std::min((fs.width - 8) / is.width, (fs.height - 4) / is.height));
                icon->setPosition({fs.width / 2, fs.height / 2 - 1});
                face->addChild(icon);
                if (off) icon->setOpacity(kOffTabOpacity);
            }
            if (off) face->setOpacity(kOffTabOpacity);
            return face;
        };
        ui::MenuItemToggler* toggle = ui::MenuItemToggler::create(
            makeFace("ZV_tabOff_001.png", true), makeFace("ZV_tabOn_001.png", false),
            [this](engine::Object* sender) { onSelectBuildTab(sender); });
        // selectBuildTab sets the on and off faces of all tabs itself. A press must not flip one,
        // or a refused change would light the wrong tab.
        toggle->setDontToggle(true);
        toggle->setTag(i);
        toggle->setSizeMult(kTabSizeMult);
        tabMenu_->addChild(toggle);
        toggles_.push_back(toggle);
    }
    // On narrow windows the row of thirteen tabs is shrunk to fit rather than cut off.
    float rowWidth = 0;
    for (ui::MenuItemToggler* toggle : toggles_) rowWidth += toggle->getContentSize().width + kTabPadding;
    // A row of 600 in a window of 488 has room for 480, so each tab is scaled by 0.8.
    const float room = engine::Director::get()->getWinSize().width - kTabMargin;
    if (rowWidth > room)
        for (ui::MenuItemToggler* toggle : toggles_) toggle->setScale(room / rowWidth);
    tabMenu_->alignItemsHorizontallyWithPadding(kTabPadding);
    tabMenu_->setPosition(anchor + engine::Vec2(0, kTabRise));

    if (state::ZVGameLevel* level = ui_.editorLayer()->getLevel()) {
        // Each tab gets its own last page first. The tab is chosen next, which sets currentBar_,
        // and only then can the level's last page be applied to that bar, overriding the one from
        // the loop.
        for (int i = 0; i < kTabCount; ++i)
            bars_[static_cast<std::size_t>(i)]->goToPage(level->getLastBuildPageForTab(i));
        selectBuildTab(level->getLastBuildTab());
        currentBar_->goToPage(level->getLastBuildPage());
        ui_.editorLayer()->setGroupIDFilter(level->getLastBuildGroupID());
    } else {
        selectBuildTab(0);
    }
    updateCreateMenu(false);
}

// The button's picture is a real object made from the key. A key that makes none gives null, and
// setup then leaves it out of the bar.
CreateMenuItem* BuildPalette::getCreateBtn(int key, int background) {
    objects::GameObject* preview = objects::GameObject::createWithKey(key);
    if (!preview) return nullptr;
    preview->customSetup();
    preview->addColorSprite();
    preview->setupCustomSprites();
    // The flag must be set before the tint test further down, which reads it; setButtonLook reads
    // it again on each repaint.
    if (std::find(kMarkedSelected.begin(), kMarkedSelected.end(), key) != kMarkedSelected.end())
        preview->editor().editorSelected = true;
    // The palette shows its letter in the big font, whatever font the level uses.
    if (key == objects::ObjectId::TextObject) preview->updateTextObject("A", true);
    if (key == objects::ObjectId::ToggleTrigger)
        if (auto* toggle = dynamic_cast<objects::EffectGameObject*>(preview)) toggle->updateSpecialColor();
    if (preview->isColorObject() && preview->editor().editorSelected)
        preview->setObjectColor(kColorObjectTint);
    ui::ButtonSprite* face =
        ui::ButtonSprite::create(preview, 32, 0, 32, 1, true, toolButtonFace(background), true);
    // Outside a level the detail sprite has no batch: it rides on the preview.
    engine::Sprite* detail = preview->getColorSprite();
    if (detail && !preview->colors().lockColorAsChild && detail->getParent() != preview) {
        detail->removeFromParentAndCleanup(false);
        // A detail sprite is drawn above the preview with 1 and behind it with -1.
        preview->addChild(detail, preview->colors().colorOnTop ? 1 : -1);
        const engine::Size size = preview->getContentSize();
        detail->setPosition({size.width / 2, size.height / 2});
        detail->setColor(kColorObjectTint);
        detail->setScale(1);
    }
    // The sender is the button itself, which is why the static cast holds.
    CreateMenuItem* button = CreateMenuItem::create(face, nullptr, [this](engine::Object* sender) {
        onCreateButton(static_cast<CreateMenuItem*>(sender));
    });
    button->setObjectFrame(std::string(preview->getFrame()));
    button->setObjectKey(key);
    button->setTag(key);
    button->setScale(kButtonScale);
    button->setOriginalScale(kButtonScale);
    // updateCreateMenu repaints and searches this list, so a button left out of it would never
    // show as chosen.
    objectButtons_.emplace_back(button);
    return button;
}

void BuildPalette::selectBuildTab(int tab) {
    if (tab == currentTab_) return;
    // Outside build mode the tab stays as it is, apart from the first choice made during setup.
    if (ui_.getEditMode() != EditMode::Build && currentTab_ != -1) return;
    // The cast turns a negative number into a huge one, so a single test catches both ends: -5 and
    // 50 both land on the last tab.
    if (static_cast<unsigned>(tab) >= static_cast<unsigned>(kTabCount)) tab = kTabCount - 1;
    currentTab_ = tab;
    for (int i = 0; i < kTabCount; ++i) {
        bars_[static_cast<std::size_t>(i)]->setVisible(i == tab);
        toggles_[static_cast<std::size_t>(i)]->toggle(i == tab);
    }
    // Must be set before updateCreateMenu, which shows or hides the bar that currentBar_ points
    // to.
    currentBar_ = bars_[static_cast<std::size_t>(tab)];
    updateCreateMenu(false);
}

void BuildPalette::onSelectBuildTab(engine::Object* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) selectBuildTab(node->getTag());
}

void BuildPalette::onCreateButton(CreateMenuItem* button) {
    // Pressing the chosen button again clears the choice: with 8 chosen, 8 gives 0 and 1 gives 1.
    selectedKey_ = button->getObjectKey() == selectedKey_ ? 0 : button->getObjectKey();
    updateCreateMenu(false);
    ui_.updateGridNodeSize(selectedKey_);
}

void BuildPalette::setButtonLook(CreateMenuItem* button, bool enabled) {
    auto* face = dynamic_cast<ui::ButtonSprite*>(button->getNormalImage());
    if (!face) return;
    if (face->getBGImage()) face->getBGImage()->setColor(enabled ? kEnabledFace : kDisabledFace);
    if (face->getBGSprite()) face->getBGSprite()->setColor(enabled ? kEnabledFace : kDisabledFace);
    // Custom buttons have negative keys and hold a container of several objects, so only their
    // background is darkened and the objects keep their colours.
    if (button->getObjectKey() < 0) return;
    if (auto* obj = dynamic_cast<objects::GameObject*>(face->getBtnSprite())) {
        bool tinted = obj->isColorObject() && obj->editor().editorSelected;
        // The dimmed colours are about half the bright ones: 255 becomes 127, and the tint of 200,
        // 200, 255 becomes 100, 100, 127.
        engine::Color3B c = enabled ? (tinted ? kColorObjectTint : kEnabledFace)
                                    : (tinted ? engine::Color3B{100, 100, 127} : kDisabledFace);
        obj->setObjectColor(c);
        obj->setChildColor(enabled ? kColorObjectTint : engine::Color3B{100, 100, 127});
    }
}

// Repaints from scratch: all object buttons are enabled, then the one matching selectedKey_ is
// disabled to mark it. The previous choice therefore needs no record. With `revealSelected` the
// chosen button's tab and page are brought up too.
void BuildPalette::updateCreateMenu(bool revealSelected) {
    bool build = ui_.getEditMode() == EditMode::Build;
    if (currentBar_) currentBar_->setVisible(build);
    tabMenu_->setVisible(build);
    // Outside build mode the colours are left alone, so this has to run again on the return to it.
    if (!build) return;
    for (auto& b : objectButtons_) enableButton(b.get());
    for (auto& b : customButtons_) enableButton(b.get());
    auto match = [&](const std::vector<engine::Ref<CreateMenuItem>>& list) -> CreateMenuItem* {
        // A key of 0 means no choice and must not match a button.
        for (auto& b : list)
            if (b->getObjectKey() == selectedKey_ && selectedKey_ != 0) return b.get();
        return nullptr;
    };
    CreateMenuItem* chosen = match(objectButtons_);
    if (!chosen) chosen = match(customButtons_);
    // A key without a button leaves all of them enabled.
    if (!chosen) return;
    disableButton(chosen);
    if (revealSelected) {
        // This calls back into updateCreateMenu, but with false, so the nesting stops there. It
        // also sets currentBar_, which the page change on the next line relies on.
        selectBuildTab(chosen->getTab());
        currentBar_->goToPage(chosen->getPage());
    }
}

void BuildPalette::recreateButtonTabs() {
    for (EditButtonBar* bar : bars_) bar->reloadItems(buttonsPerRow(), rows());
    // The edit bar shares the grid settings with the palette but may not exist yet.
    if (ui_.controls().editBar) ui_.controls().editBar->reloadItems(buttonsPerRow(), rows());
}

// --- custom objects ----------------------------------------------------------

std::vector<engine::Node*> BuildPalette::createCustomItems() {
    // The list is refilled by menuItemFromObjectString below; without the clearing, buttons of
    // deleted objects would still be found by updateCreateMenu.
    customButtons_.clear();
    std::vector<engine::Node*> items;
    engine::Array* keys = gm()->getOrderedCustomObjectKeys();
    for (std::size_t i = 0; keys && i < keys->count(); ++i) {
        int key = keys->at<engine::String>(i)->intValue();
        std::string s = gm()->stringForCustomObject(std::to_string(key));
        // A key with no stored text gets no button, while the tool buttons are added even when
        // there are no custom objects at all.
        if (!s.empty()) items.push_back(menuItemFromObjectString(s, key));
    }
    // The four tool buttons are made once and kept here, so later rebuilds put the same ones at
    // the end of the new list.
    if (toolButtons_.empty()) {
        for (auto [frame, background, action] :
             {std::tuple{"edit_upBtn_001.png", 5, &BuildPalette::orderUpCustomItem},
              std::tuple{"edit_downBtn_001.png", 5, &BuildPalette::orderDownCustomItem},
              std::tuple{"edit_addCBtn_001.png", 1, &BuildPalette::onNewCustomItem},
              std::tuple{"edit_delCBtn_001.png", 6, &BuildPalette::onDeleteCustomItem}})
            toolButtons_.emplace_back(getCreateMenuItemButton(frame, background, action));
    }
    for (auto& b : toolButtons_) items.push_back(b.get());
    return items;
}

// These buttons run an action instead of choosing an object. They join neither objectButtons_ nor
// customButtons_, so updateCreateMenu doesn't recolour them.
CreateMenuItem* BuildPalette::getCreateMenuItemButton(const char* frame, int background,
                                                      void (BuildPalette::*action)()) {
    ui::ButtonSprite* face = ui::ButtonSprite::create(ui::spriteNamed(frame), 32, 0, 32, 1, true,
                                                      toolButtonFace(background), true);
    CreateMenuItem* button = CreateMenuItem::create(face, nullptr, [this, action](engine::Object*) {
        if (action) (this->*action)();
    });
    button->setTag(-1);
    button->setScale(kButtonScale);
    button->setOriginalScale(kButtonScale);
    return button;
}

CreateMenuItem* BuildPalette::menuItemFromObjectString(const std::string& copyString, int key) {
    engine::Sprite* container = engine::Sprite::create();
    std::vector<engine::Ref<objects::GameObject>> objs = previewObjects(copyString);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (auto& obj : objs) {
        engine::Rect r = obj->getObjectTextureRect();
        // The first object sets the box by itself; starting from 0 would stretch it to the origin.
        // Objects spanning 300 to 330 and 330 to 360 give a width of 60, not 360.
        minX = first ? r.getMinX() : std::min(minX, r.getMinX());
        maxX = first ? r.getMaxX() : std::max(maxX, r.getMaxX());
        minY = first ? r.getMinY() : std::min(minY, r.getMinY());
        maxY = first ? r.getMaxY() : std::max(maxY, r.getMaxY());
        first = false;
    }
    engine::Size size{maxX - minX, maxY - minY};
    container->setContentSize(size);
    for (auto& obj : objs) {
        // The added amounts let the layer outweigh the order: order 5 in layer 3 becomes 1005 and
        // is drawn above order 50 in layer 1, which stays 50.
        int z = obj->getObjectZOrder() + (obj->getObjectZLayer() == 3 ? 1000 : 0) +
                (obj->getObjectZLayer() == 5 ? 10000 : 0);
        // Moves the box's lower left corner to the container's origin, as the objects still have
        // the positions from the copy string.
        obj->setPosition(obj->getPosition() - engine::Vec2(minX, minY));
        container->addChild(obj.get(), z);
    }
    // An empty preview keeps its scale of 1 rather than dividing by a side of 0.
    float side = std::max(size.width, size.height);
    // The longer side decides, so a preview of 60 by 30 is scaled by 40/60 and ends up 40 by 20.
    if (side > 0) container->setScale(kPreviewSide / side);
    ui::ButtonSprite* face =
        ui::ButtonSprite::create(container, 32, 0, 32, 1, true, "ZV_button_04.png", false);
    container->setPosition(container->getPosition() + engine::Vec2(0, -1));
    CreateMenuItem* button = CreateMenuItem::create(face, nullptr, [this](engine::Object* sender) {
        onCreateButton(static_cast<CreateMenuItem*>(sender));
    });
    button->setObjectKey(key);
    button->setTag(key);
    button->setScale(kButtonScale);
    button->setOriginalScale(kButtonScale);
    // Keeps the button where updateCreateMenu can find it by its negative key.
    customButtons_.emplace_back(button);
    return button;
}

void BuildPalette::reloadCustomItems() {
    bars_.back()->loadFromItems(createCustomItems(), buttonsPerRow(), rows(), true);
    // The new buttons know nothing of the choice, so the look has to be applied again.
    updateCreateMenu(false);
}

void BuildPalette::onNewCustomItem() {
    const EditorSelection& sel = ui_.selection();
    // A selection of exactly the largest size still passes.
    if (sel.list().size() > static_cast<std::size_t>(kMaxCustomObjectSize)) {
        ui::FLAlertLayer::create(
            nullptr, "Max limit",
            fmt::format("A custom object can't contain more than <cy>{}</c> objects.", kMaxCustomObjectSize),
            "OK", nullptr, 340)
            ->show();
        return;
    }
    engine::Array* keys = gm()->getOrderedCustomObjectKeys();
    // This counts the objects already stored, so reaching the limit is enough to refuse one more.
    if (keys && keys->count() >= static_cast<std::size_t>(kMaxCustomObjects)) {
        ui::FLAlertLayer::create(
            nullptr, "Max custom objects",
            fmt::format("You can't create more than <cy>{}</c> custom objects.", kMaxCustomObjects), "OK",
            nullptr, 340)
            ->show();
        return;
    }
    // Comes after the limit on stored objects, so a full list is reported even with nothing
    // selected; an empty selection by itself ends without a message.
    if (sel.empty()) return;
    // A teleport exit is refused only when it is the single selected object.
    if (sel.single() && sel.single()->getObjectKey() == objects::ObjectId::TeleportExit) return;
    std::string s = EditorClipboard::copyObjects(sel.objects());
    if (s.empty()) return;
    gm()->addNewCustomObject(s);
    selectedKey_ = 0;
    reloadCustomItems();
}

void BuildPalette::onDeleteCustomItem() {
    // Zero is no choice and positive keys belong to the built-in objects, so only custom ones can
    // be deleted.
    if (selectedKey_ >= 0) return;
    gm()->removeCustomObject(std::to_string(selectedKey_));
    // The deleted key must be cleared before the reload, which repaints from it.
    selectedKey_ = 0;
    reloadCustomItems();
}

void BuildPalette::reorderCustomItem(bool up) {
    if (selectedKey_ >= 0) return;
    int moved = gm()->reorderKey(selectedKey_, up);
    // A result of 0 or the same key means that nothing moved, and the bar needs no rebuild.
    if (moved == 0 || moved == selectedKey_) return;
    reloadCustomItems();
    // Moving changes the object's key. The reload has painted the buttons by the old key, so the
    // new one is set and painted again, and the choice follows the moved object for repeated
    // presses.
    selectedKey_ = moved;
    updateCreateMenu(false);
}

}  // namespace editor
