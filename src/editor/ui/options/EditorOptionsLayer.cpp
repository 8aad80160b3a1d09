/*
 * Fills the options popup with two toggles and two number pickers for the palette's grid. The
 * pickers work on copies read in setupOptions: an arrow press changes the copy and its label, and
 * onClose writes both copies back and has the palette rebuilt if either differs from the stored
 * value.
 */
#include "editor/ui/options/EditorOptionsLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/ui/EditorUI.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "objects/core/GameObject.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/widgets/SpriteButton.h"

namespace editor {

namespace gv = state::GameVariable;
using engine::Vec2;

namespace {
constexpr float kPickerSpread = 100, kPickerDrop = 40, kTitleRise = 35, kArrowDistance = 40;
constexpr float kTitleScale = 0.6f, kArrowScale = 0.8f, kArrowSizeMult = 2;
constexpr int kMore = 1;
state::GameManager* gm() {
    return state::GameManager::sharedState();
}
}  // namespace

EditorOptionsLayer* EditorOptionsLayer::create() {
    return engine::create<EditorOptionsLayer>();
}

bool EditorOptionsLayer::init() {
    return ZVOptionsLayer::init();
}

void EditorOptionsLayer::setupOptions() {
    addToggle("Draw trigger boxes", gv::TouchBoxes, "Draws the hitbox for touch triggered objects.");
    addToggle("Hide UI on test", gv::HideUiInPlaytest, "Hides part of the editor UI during playtest.");
    // The copies have to be read before the pickers are added, since addPicker writes the value it
    // is given into the label.
    buttonsPerRow_ = gm()->getIntGameVariable(gv::PaletteButtonsPerRow);
    rows_ = gm()->getIntGameVariable(gv::PaletteRows);
    const engine::Size win = engine::Director::get()->getWinSize();
    addPicker("Buttons Per Row", "ZV_arrow_03_001.png",
              {win.width * 0.5f - kPickerSpread, win.height * 0.5f - kPickerDrop}, perRowLabel_,
              buttonsPerRow_, &EditorOptionsLayer::onButtonsPerRow);
    addPicker("Button Rows", "ZV_arrow_02_001.png",
              {win.width * 0.5f + kPickerSpread, win.height * 0.5f - kPickerDrop}, rowsLabel_, rows_,
              &EditorOptionsLayer::onButtonRows);
}

// `label` refers to the caller's member, which is how the arrow handlers later find the text to
// rewrite. `centre` is in window coordinates and is converted separately for the layer and the
// menu, so that the texts and the arrows line up although their parents differ.
void EditorOptionsLayer::addPicker(const char* title, const char* arrow, Vec2 centre,
                                   engine::LabelBMFont*& label, int value,
                                   void (EditorOptionsLayer::*action)(engine::Object*)) {
    engine::Layer* main = getInternalLayer();
    engine::LabelBMFont* heading = engine::LabelBMFont::create(title, "goldFont.fnt");
    heading->setScale(kTitleScale);
    heading->setPosition(main->convertToNodeSpace(centre + Vec2(0, kTitleRise)));
    main->addChild(heading, 2);
    label = engine::LabelBMFont::create(fmt::format("{}", value), "goldFont.fnt");
    label->setPosition(main->convertToNodeSpace(centre));
    main->addChild(label, 2);
    engine::Menu* menu = getButtonMenu();
    // Both arrows run the same action; the tag on the sender tells it which way to step.
    auto* more = ui::makeSpriteButton(
        arrow, [this, action](engine::Object* s) { (this->*action)(s); }, kArrowScale, kArrowSizeMult);
    // One picture serves both directions, so the arrow on the right is mirrored.
    if (auto* image = dynamic_cast<engine::Sprite*>(more->getNormalImage())) image->setFlipX(true);
    more->setTag(kMore);
    more->setPosition(menu->convertToNodeSpace(centre + Vec2(kArrowDistance, 0)));
    auto* fewer = ui::makeSpriteButton(
        arrow, [this, action](engine::Object* s) { (this->*action)(s); }, kArrowScale, kArrowSizeMult);
    fewer->setTag(0);
    fewer->setPosition(menu->convertToNodeSpace(centre - Vec2(kArrowDistance, 0)));
    menu->addChild(more);
    menu->addChild(fewer);
}

void EditorOptionsLayer::onButtonsPerRow(engine::Object* sender) {
    int step = static_cast<engine::Node*>(sender)->getTag() == kMore ? 1 : -1;
    // At 12 a further step up stays at 12. A stored value outside the range is pulled in by the
    // first press: 20 becomes 12 with either arrow.
    buttonsPerRow_ = std::clamp(buttonsPerRow_ + step, kMinPerRow, kMaxPerRow);
    perRowLabel_->setString(fmt::format("{}", buttonsPerRow_));
}

void EditorOptionsLayer::onButtonRows(engine::Object* sender) {
    int step = static_cast<engine::Node*>(sender)->getTag() == kMore ? 1 : -1;
    // With limits of 2 and 3, a press either changes to the other value or does nothing.
    rows_ = std::clamp(rows_ + step, kMinRows, kMaxRows);
    rowsLabel_->setString(fmt::format("{}", rows_));
}

void EditorOptionsLayer::onClose(engine::Object* sender) {
    // Closing without a change skips the rebuild, and so does stepping up and back down again.
    if (buttonsPerRow_ != gm()->getIntGameVariable(gv::PaletteButtonsPerRow) ||
        rows_ != gm()->getIntGameVariable(gv::PaletteRows)) {
        gm()->setIntGameVariable(gv::PaletteButtonsPerRow, buttonsPerRow_);
        gm()->setIntGameVariable(gv::PaletteRows, rows_);
        // The palette reads its grid from the game variables, so both must be stored before this
        // call. Without a live editor there is just the storing.
        if (EditorUI* editorUI = EditorUI::live()) editorUI->recreateButtonTabs();
    }
    ZVOptionsLayer::onClose(sender);
}

}  // namespace editor
