/*
 * Builds the picker, swatches and channel rows that derived dialogs place in their windows, and
 * routes picker changes to them. A colour change arrives in colorValueChanged, which updates
 * current_ and the swatches and then calls colorPicked, unless blockColor_ is set. That flag
 * starts out true and is cleared in show(), so a dialog builds its picker first and is shown
 * afterwards.
 */
#include "editor/dialogs/color/ColorDialogBase.h"

#include <fmt/format.h>

#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextInputNode.h"
#include "ui/widgets/Sprites.h"

namespace editor::dialogs {

namespace {
constexpr float kSwatchDrop = 30;
constexpr float kPasteDrop = 40;
constexpr float kSwatchScale = 0.4f;
constexpr float kRowArrowGap = 50, kRowArrowScale = 1.1f;
constexpr int kFirstSpecialChannel = 1000;
}  // namespace

void ColorDialogBase::buildPicker(const PickerLayout& layout, engine::Color3B start,
                                  std::vector<engine::Node*>& modeNodes) {
    picker_ = ZVColorPicker::create();
    picker_->setScale(layout.scale);
    picker_->setPosition(screenPoint(layout.picker));
    // The start colour goes in before the delegate is set, so this call cannot reach
    // colorValueChanged while the swatches are still null.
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
    // Taken before colorValueChanged runs, because that method paints the opening swatch from
    // opening_. A dialog that built no picker opens with white.
    opening_ = picker_ ? picker_->getColorValue() : engine::colors::kWhite;
    blockColor_ = true;
    colorValueChanged(opening_);
    blockColor_ = false;
    DialogPopup::show();
}

void ColorDialogBase::colorValueChanged(engine::Color3B color) {
    current_ = color;
    if (currentSwatch_) currentSwatch_->setColor(color);
    // opening_ changes only in show(), so repainting here keeps the lower swatch at the opening
    // colour whatever is picked later.
    if (openingSwatch_) openingSwatch_->setColor(opening_);
    if (!blockColor_) colorPicked(color);
}

void ColorDialogBase::onCopyColor() {
    // The colour is kept in the shared GameManager, not in the dialog, so it can be pasted into
    // another dialog later.
    state::GameManager::sharedState()->setStoredColor(picker_->getColorValue());
}

void ColorDialogBase::onPasteColor() {
    picker_->setColorValue(state::GameManager::sharedState()->getStoredColor());
}

ChannelRow ColorDialogBase::addChannelRow(std::string_view caption, engine::Vec2 at, float captionRise,
                                          engine::Vec2 specialOffset, const std::function<void(int)>& step,
                                          std::function<void()> special, float captionScale) {
    ChannelRow row;
    row.nodes.push_back(addLabel(caption, "goldFont.fnt", captionScale, at + engine::Vec2(0, captionRise)));
    FieldSpec spec;
    spec.at = at;
    row.field = addField(spec);
    row.nodes.push_back(row.field);
    row.nodes.push_back(boxOf(row.field));
    // The lambdas hold their own copy of `step`: the parameter is a reference and may be gone by
    // the time an arrow is pressed.
    row.nodes.push_back(addArrow("edit_leftBtn_001.png", at - engine::Vec2(kRowArrowGap, 0), kRowArrowScale,
                                 [step] { step(-1); }));
    row.nodes.push_back(addArrow("edit_rightBtn_001.png", at + engine::Vec2(kRowArrowGap, 0), kRowArrowScale,
                                 [step] { step(1); }));
    row.special = addArrow("ZV_plus2Btn_001.png", at + specialOffset, 1, std::move(special));
    row.nodes.push_back(row.special);
    return row;
}

void ColorDialogBase::showChannel(ui::TextInputNode* field, int channel) {
    // Channel 999 is written as its number, while 1000 and up take the path below and show a name.
    if (channel < kFirstSpecialChannel) {
        writeField(field, fmt::format("{}", channel));
        return;
    }
    // The field's text is set first and the name put over it afterwards; in the other order the
    // "0" could replace the name.
    writeField(field, "0");
    field->updateLabel(ZVSpecialColorSelect::textForColorIdx(channel));
}

}  // namespace editor::dialogs
