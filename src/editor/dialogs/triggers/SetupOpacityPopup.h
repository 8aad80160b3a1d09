/*
 * Declares the opacity dialog, which adds two slider values to what GroupTriggerPopup already
 * holds: the targets, the group and the activation pair. The two members mirror what the sliders
 * last wrote, or the start values until then.
 */
#pragma once
// The dialog of opacity triggers: the group, the fade time and the target
// opacity, and the two activation boxes.

#include "editor/dialogs/triggers/GroupTriggerPopup.h"

namespace editor::dialogs {

class SetupOpacityPopup : public GroupTriggerPopup {
  public:
    static SetupOpacityPopup* create(objects::EffectGameObject* single,
                                     const std::vector<objects::GameObject*>& list);
    bool init(objects::EffectGameObject* single, const std::vector<objects::GameObject*>& list);

    float getDuration() const { return duration_; }
    float getTargetOpacity() const { return opacity_; }
    ui::Slider* getFadeSlider() const { return fadeSlider_; }
    ui::Slider* getOpacitySlider() const { return opacitySlider_; }
    ui::MenuItemToggler* getTouchBox() const { return touchBox_; }
    ui::MenuItemToggler* getSpawnBox() const { return spawnBox_; }
    // Takes the slider position, not seconds; the method multiplies it by kSliderSeconds.
    void fadeMoved(float value);
    void opacityMoved(float value);

  private:
    // In seconds. For a mixed selection it starts at 0 while the triggers keep their own times
    // until the slider moves.
    float duration_ = 0;
    float opacity_ = 1;
    engine::LabelBMFont* fadeLabel_ = nullptr;  // children
    engine::LabelBMFont* opacityLabel_ = nullptr;
    ui::Slider* fadeSlider_ = nullptr;
    ui::Slider* opacitySlider_ = nullptr;
    ui::MenuItemToggler* touchBox_ = nullptr;
    ui::MenuItemToggler* spawnBox_ = nullptr;
};

}  // namespace editor::dialogs
