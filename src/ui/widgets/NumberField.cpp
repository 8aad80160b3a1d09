/*
 * Holds an integer within the limits of its spec and keeps the label showing it. An arrow press
 * goes through stepBy, which relies on setValue for clamping and redrawing and then tells the
 * owner; direct setValue calls stay silent.
 */
#include "ui/widgets/NumberField.h"

#include <algorithm>

#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/widgets/SpriteButton.h"

namespace ui {

namespace {
constexpr uint8_t kBoxOpacity = 100;
constexpr float kArrowSizeMult = 1.5f;
const engine::Rect kBoxSlice{0, 0, 40, 40};
}  // namespace

NumberField* NumberField::create(const NumberFieldSpec& spec, ChangeCallback onChange) {
    return engine::create<NumberField>(spec, std::move(onChange));
}

bool NumberField::init(const NumberFieldSpec& spec, ChangeCallback onChange) {
    // Stored first because setValue, called at the end of init, reads the limits and label sizes
    // from it.
    spec_ = spec;
    onChange_ = std::move(onChange);
    box_ = engine::Scale9Sprite::create("square02_small.png", kBoxSlice);
    box_->setContentSize({spec.boxWidth, spec.boxHeight});
    box_->setOpacity(kBoxOpacity);
    addChild(box_, -1);

    label_ = engine::LabelBMFont::create("0", "bigFont.fnt");
    addChild(label_, 1);

    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    addChild(menu_, 2);
    // Measured from the field's middle: the default spec gives 60 / 2 + 20 = 50, so the arrows sit
    // at -50 and 50.
    float arrowX = spec.boxWidth / 2 + spec.arrowGap;
    left_ = makeSpriteButton(
        "edit_leftBtn_001.png", [this](engine::Object*) { stepBy(-1); }, spec.arrowScale, kArrowSizeMult);
    left_->setTag(-1);
    left_->setPosition(-arrowX, 0);
    right_ = makeSpriteButton(
        "edit_rightBtn_001.png", [this](engine::Object*) { stepBy(1); }, spec.arrowScale, kArrowSizeMult);
    right_->setTag(1);
    right_->setPosition(arrowX, 0);
    menu_->addChild(left_);
    menu_->addChild(right_);
    setValue(spec.value);
    return true;
}

void NumberField::setValue(int value) {
    // Needs minValue not above maxValue, as std::clamp requires.
    value_ = std::clamp(value, spec_.minValue, spec_.maxValue);
    label_->setString(std::to_string(value_));
    label_->limitLabelWidth(spec_.boxWidth - 8, spec_.textScale, 0);
}

void NumberField::stepBy(int direction) {
    int before = value_;
    setValue(value_ + direction * spec_.step);
    // Compares after clamping: at 998 with step 5 and maximum 999, the first press reports 999 and
    // the next reports nothing.
    if (value_ != before && onChange_) onChange_(this, value_);
}

}  // namespace ui
