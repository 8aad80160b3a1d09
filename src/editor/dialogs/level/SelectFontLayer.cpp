/*
 * Shows the level's font as a label written in that font, with an arrow on each side to step
 * through the font indexes. A step goes through the running editor when that editor holds these
 * same settings, and otherwise straight to the settings and the game manager. Either way
 * updateFontLabel then reads the index back and rebuilds the label.
 */
#include "editor/dialogs/level/SelectFontLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/dialogs/common/EditorReach.h"
#include "engine/render/LabelBMFont.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace editor::dialogs {

namespace {
constexpr float kArrowGap = 110, kArrowScale = 0.8f;
}  // namespace

SelectFontLayer* SelectFontLayer::create(state::LevelSettingsObject* settings) {
    return engine::create<SelectFontLayer>(settings);
}

bool SelectFontLayer::init(state::LevelSettingsObject* settings) {
    if (!settings) return false;
    DialogSpec spec;
    spec.title = "Select Font";
    spec.titleScale = 0.8f;
    spec.titleInset = 18;  // clear of the panel's rim
    spec.size = {300, 200};
    spec.helpText = "Choose a font that will be used in this level.\nYou can only use one font at a time.";
    if (!initDialog(spec)) return false;
    settings_ = settings;
    addArrow(
        "ZV_arrow_01_001.png", {kArrowGap, 0}, kArrowScale, [this] { onArrow(1); }, true)
        ->setTag(1);
    addArrow("ZV_arrow_01_001.png", {-kArrowGap, 0}, kArrowScale, [this] { onArrow(-1); });
    updateFontLabel();
    return true;
}

void SelectFontLayer::updateFontLabel() {
    int font = settings_->getFontIdx();
    // shown_ starts at -1, which is no font index, so the call from init builds the first label.
    if (font == shown_) return;
    shown_ = font;
    if (label_) label_->removeFromParent();
    state::GameManager* gm = state::GameManager::sharedState();
    // The face comes from the manager's loaded font, not from the index, so a new font must be
    // loaded before this runs. Captions count from 1: index 0 reads "Font 1".
    label_ = addLabel(fmt::format("Font {}", font + 1), gm->getFontFile(gm->getLoadedFontIdx()), 1, {0, 0});
}

void SelectFontLayer::onArrow(int step) {
    // The ends do not wrap: at index 11 a step of 1 gives 11 again, and nothing is written.
    int font = std::clamp(settings_->getFontIdx() + step, 0, kFontCount - 1);
    if (font == shown_) return;
    // The open editor re-lays its text objects in the new font as well.
    LevelEditorLayer* editor = runningEditor();
    if (editor && editor->getLevelSettings() == settings_) {
        editor->updateLevelFont(font);
    } else {
        settings_->setFontIdx(font);
        state::GameManager::sharedState()->loadFont(font);
    }
    updateFontLabel();
}

}  // namespace editor::dialogs
