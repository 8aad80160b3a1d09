#include "editor/dialogs/color/ColorDialogBase.h"

#include "engine/render/Sprite.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/Sprites.h"

namespace editor::dialogs {

namespace {
constexpr float kSwatchDrop = 30;
constexpr float kPasteDrop = 40;
constexpr float kSwatchScale = 0.4f;
}  // namespace

void ColorDialogBase::buildPicker(const PickerLayout& layout, engine::Color3B start,
                                  std::vector<engine::Node*>& modeNodes) {
    picker_ = ZVColorPicker::create();
    picker_->setScale(layout.scale);
    picker_->setPosition(screenPoint(layout.picker));
    picker_->setColorValue(start);
    picker_->setDelegate(this);
    internalLayer_->addChild(picker_);

    currentSwatch_ = ui::spriteNamed("whiteSquare60_001.png");
    openingSwatch_ = ui::spriteNamed("whiteSquare60_001.png");
    currentSwatch_->setPosition(screenPoint(layout.swatch));
    openingSwatch_->setPosition(screenPoint(layout.swatch - engine::Vec2(0, kSwatchDrop)));
    for (engine::Sprite* s : {currentSwatch_, openingSwatch_}) {
        s->setScale(kSwatchScale);
        s->setColor(start);
        internalLayer_->addChild(s);
    }
    auto* copy = addTextButton("Copy", layout.copy, 40, layout.buttonScale, "goldFont.fnt",
                               "ZV_button_04.png", 30, [this] { onCopyColor(); });
    auto* paste = addTextButton("Paste", layout.copy - engine::Vec2(0, kPasteDrop), 40, layout.buttonScale,
                                "goldFont.fnt", "ZV_button_04.png", 30, [this] { onPasteColor(); });
    modeNodes.insert(modeNodes.end(), {picker_, currentSwatch_, openingSwatch_, copy, paste});
}

void ColorDialogBase::show() {
    opening_ = picker_ ? picker_->getColorValue() : engine::colors::kWhite;
    blockColor_ = true;
    colorValueChanged(opening_);
    blockColor_ = false;
    DialogPopup::show();
}

void ColorDialogBase::colorValueChanged(engine::Color3B color) {
    current_ = color;
    if (currentSwatch_) currentSwatch_->setColor(color);
    if (openingSwatch_) openingSwatch_->setColor(opening_);
    if (!blockColor_) colorPicked(color);
}

void ColorDialogBase::onCopyColor() {
    state::GameManager::sharedState()->setStoredColor(picker_->getColorValue());
}

void ColorDialogBase::onPasteColor() {
    picker_->setColorValue(state::GameManager::sharedState()->getStoredColor());
}

void ColorDialogBase::showNodes(const std::vector<engine::Node*>& nodes, bool visible) {
    for (engine::Node* n : nodes) n->setVisible(visible);
}

}  // namespace editor::dialogs
