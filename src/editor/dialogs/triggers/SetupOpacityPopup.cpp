/*
 * Builds the opacity trigger dialog: two sliders and two activation boxes below the shared group
 * field. init takes the start values from the selection that initGroupDialog has wrapped, then
 * builds the labels and sliders from them. After that a slider movement goes through fadeMoved or
 * opacityMoved, which store the value, write it to the selected triggers and redraw the label.
 */
#include "editor/dialogs/triggers/SetupOpacityPopup.h"

#include <fmt/format.h>

#include "editor/dialogs/common/DialogValues.h"
#include "engine/render/LabelBMFont.h"
#include "ui/widgets/Slider.h"

namespace editor::dialogs {

namespace {
constexpr float kFieldY = 50;
constexpr float kFadeY = 10, kOpacityY = -40, kSliderDrop = 23;
constexpr float kBoxX = -150, kTouchY = -95, kBoxDrop = 30;

std::string fadeText(float d) {
    return fmt::format("FadeTime: {:.1f}", d);
}
std::string opacityText(float o) {
    return fmt::format("Opacity: {:.2f}", o);
}
}  // namespace

SetupOpacityPopup* SetupOpacityPopup::create(objects::EffectGameObject* single,
                                             const std::vector<objects::GameObject*>& list) {
    return engine::create<SetupOpacityPopup>(single, list);
}

bool SetupOpacityPopup::init(objects::EffectGameObject* single,
                             const std::vector<objects::GameObject*>& list) {
    DialogSpec spec;
    spec.title = "Setup Opacity Effect";
    spec.size = {360, 280};
    spec.helpText =
        "Changes the opacity of a group. This value will be multiplied with the opacity of the objects color "
        "channel.";
    if (!initGroupDialog(single, list, spec, kFieldY)) return false;
    // A shared value shows, 0 included; a mixed one falls back to 0 s and full opacity.
    duration_ = targets_.common([](auto& t) { return t.settings().effectDuration; }).value_or(0.0f);
    opacity_ = targets_.common([](auto& t) { return t.settings().targetOpacity; }).value_or(1.0f);

    fadeLabel_ = addLabel(fadeText(duration_), "goldFont.fnt", 0.8f, {0, kFadeY});
    fadeSlider_ = addSlider({0, kFadeY - kSliderDrop}, 0.8f, sliderForTime(duration_),
                            [this](float v) { fadeMoved(v); });
    opacityLabel_ = addLabel(opacityText(opacity_), "goldFont.fnt", 0.8f, {0, kOpacityY});
    // Opacity is used directly as the slider position, while the fade time above needs
    // sliderForTime to turn seconds into one.
    opacitySlider_ =
        addSlider({0, kOpacityY - kSliderDrop}, 0.8f, opacity_, [this](float v) { opacityMoved(v); });

    CheckSpec touch{"Touch Triggered", {kBoxX, kTouchY}, activation_.touch(), 0.6f, 0.35f};
    touchBox_ = addCheck(touch, [this] { activation_.pressTouch(targets_); });
    CheckSpec spawn{"Spawn Triggered", {kBoxX, kTouchY - kBoxDrop}, activation_.spawn(), 0.6f, 0.35f};
    spawnBox_ = addCheck(spawn, [this] { activation_.pressSpawn(targets_); });
    activation_.setBoxes(touchBox_, spawnBox_);
    // Ends the phase that initGroupDialog began, now that all controls have their start values.
    writing_ = false;
    return true;
}

void SetupOpacityPopup::fadeMoved(float value) {
    duration_ = value * kSliderSeconds;
    // The triggers get the unrounded time; only the label is cut to one decimal. A position worth
    // 1.26 s is stored as 1.26 and reads 1.3.
    targets_.each([&](objects::EffectGameObject& t) { t.settings().effectDuration = duration_; });
    fadeLabel_->setString(fadeText(duration_));
}

void SetupOpacityPopup::opacityMoved(float value) {
    // Snapped before it is stored, so the triggers, the label and getTargetOpacity work from the
    // same value.
    opacity_ = snapOpacity(value);
    targets_.each([&](objects::EffectGameObject& t) { t.settings().targetOpacity = opacity_; });
    opacityLabel_->setString(opacityText(opacity_));
}

}  // namespace editor::dialogs
