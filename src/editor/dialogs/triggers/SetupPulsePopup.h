/*
 * Declares the pulse dialog, which keeps a working copy of the selection's shared settings beside
 * the controls that edit them. Input arrives through the slider and button callbacks, through
 * fieldTyped and colorPicked from the base, and through colorSelectClosed from the special channel
 * picker. The write methods update the copy and the triggers together, so the getters report what
 * was last written, or the start value before any edit.
 */
#pragma once
// The dialog of pulse triggers: what is pulsed (a colour channel, or a
// group's main colour, detail colour or both), how (tinted to a picked
// colour, or shifted in hue, saturation and brightness from its own or
// another channel's colour), the fade-in, hold and fade-out times, and the
// activation boxes.

#include "editor/dialogs/color/ColorDialogBase.h"
#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "editor/dialogs/common/ActivationPair.h"
#include "platform/toolbox/HSVValue.h"

namespace editor::dialogs {

class ConfigureHSVWidget;

class SetupPulsePopup : public ColorDialogBase, public ZVSpecialColorSelectDelegate {
  public:
    // A time, mode or target type that differs across the selection.
    static constexpr float kMixedTime = -0.1f;
    // Not a valid button index, so neither button of a pair is highlighted for it.
    static constexpr int kUndecided = -1;
    // Indices shared by times_, timeFields_, timeSliders_ and the captions; the order has to stay
    // the same in all of them.
    static constexpr int kFadeIn = 0, kHold = 1, kFadeOut = 2;
    // Passed to openSpecial, put on the picker and read back in colorSelectClosed to find the row
    // to update.
    static constexpr int kTargetSpecialTag = 6, kCopySpecialTag = 7;

    static SetupPulsePopup* create(objects::EffectGameObject* single,
                                   const std::vector<objects::GameObject*>& list);
    bool init(objects::EffectGameObject* single, const std::vector<objects::GameObject*>& list);

    float getTime(int which) const { return times_[which]; }
    int getPulseMode() const { return pulseMode_; }
    int getTargetType() const { return targetType_; }
    int getTargetID() const { return targetID_; }
    int getCopyChannel() const { return copyChannel_; }
    ui::TextInputNode* getTimeField(int which) const { return timeFields_[which]; }
    ui::Slider* getTimeSlider(int which) const { return timeSliders_[which]; }
    ui::TextInputNode* getTargetField() const { return targetRow_.field; }
    ui::TextInputNode* getCopyField() const { return copyRow_.field; }
    ui::MenuItemSpriteExtra* getTargetSpecialButton() const { return targetRow_.special; }
    ui::MenuItemToggler* getMainOnlyBox() const { return mainBox_; }
    ui::MenuItemToggler* getDetailOnlyBox() const { return detailBox_; }
    ui::MenuItemToggler* getTouchBox() const { return touchBox_; }
    ui::MenuItemToggler* getSpawnBox() const { return spawnBox_; }
    ConfigureHSVWidget* getHSVWidget() const { return hsvWidget_; }
    engine::LabelBMFont* getTargetLabel() const { return targetLabel_; }

    void selectPulseMode(int mode);
    void selectTargetType(int type);
    void timeMoved(int which, float value);
    void stepTarget(int direction);
    void stepCopyChannel(int direction);
    void openSpecial(int tag);
    void colorSelectClosed(ZVSpecialColorSelect* picker, int channel) override;

  protected:
    void colorPicked(engine::Color3B color) override;
    void fieldTyped(ui::TextInputNode* field, const std::string& text) override;
    // The one place where the HSV value is stored in the triggers.
    void dialogClosing() override;

  private:
    void determineStartValues();
    void showTime(int which, bool force);
    void writeTime(int which, float seconds);
    // Stores the id as given; callers limit it first and refresh the field where needed.
    void writeTarget(int target);
    void writeCopyChannel(int channel);
    void refreshTriggerLabels();

    Triggers targets_;
    ActivationPair activation_;
    // The accessors return references, so the pair can both read and change the flags in a
    // trigger's settings.
    ExclusivePair mainDetail_{
        [](objects::EffectGameObject& t) -> bool& { return t.settings().groupMainOnly; },
        [](objects::EffectGameObject& t) -> bool& { return t.settings().groupSecondaryOnly; }, true};
    engine::Color3B start_ = engine::colors::kWhite;
    float times_[3] = {0, 0, 0};
    int pulseMode_ = 0, targetType_ = 0;
    // Both start at 0 for a mixed selection. Ids from 1000 are special channels, which a group
    // target cannot have.
    int targetID_ = 0, copyChannel_ = 0;
    // Only seeds the widget; from then on the widget holds the current value.
    platform::HSVValue hsv_;
    // True until the end of init, and keeps the select methods from writing the mode and type to
    // the triggers.
    bool initialising_ = true;

    // Visibility lists: the first two follow the pulse mode, the third the target type.
    std::vector<engine::Node*> colorNodes_, hsvNodes_, groupNodes_;  // children
    ConfigureHSVWidget* hsvWidget_ = nullptr;
    ChannelRow targetRow_, copyRow_;
    engine::LabelBMFont* targetLabel_ = nullptr;
    ui::MenuItemSpriteExtra* modeButtons_[2] = {};
    ui::MenuItemSpriteExtra* typeButtons_[2] = {};
    ui::TextInputNode* timeFields_[3] = {};
    ui::Slider* timeSliders_[3] = {};
    ui::MenuItemToggler* mainBox_ = nullptr;
    ui::MenuItemToggler* detailBox_ = nullptr;
    ui::MenuItemToggler* touchBox_ = nullptr;
    ui::MenuItemToggler* spawnBox_ = nullptr;
};

}  // namespace editor::dialogs
