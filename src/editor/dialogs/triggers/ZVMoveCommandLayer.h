#pragma once
// The dialog of move triggers: the group to move, the offset along x and y
// (shown in points, three level units each), the time and easing, the
// locks to the player's x and y, and the activation boxes. A number that
// differs across the selection shows "Mixed" and is written only once the
// user sets it; setting one coordinate keeps each trigger's other one.

#include "editor/dialogs/common/ActivationPair.h"
#include "editor/dialogs/common/DialogPopup.h"

namespace editor::dialogs {

class ZVMoveCommandLayer : public DialogPopup {
  public:
    static constexpr int kMixed = -99999;
    static constexpr int kUnitsPerPoint = 3;
    static constexpr int kMaxEasing = 18;

    static ZVMoveCommandLayer* create(objects::EffectGameObject* single,
                                      const std::vector<objects::GameObject*>& list);
    bool init(objects::EffectGameObject* single, const std::vector<objects::GameObject*>& list);

    // Slider position and offset in level units.
    static int posFromSliderValue(float value);
    static float sliderValueFromPos(int units);

    float getDuration() const { return duration_; }
    int getEasing() const { return easing_; }
    int getMoveX() const { return moveX_; }
    int getMoveY() const { return moveY_; }
    int getTargetGroup() const { return target_; }
    ui::TextInputNode* getTimeField() const { return timeField_; }
    ui::TextInputNode* getXField() const { return xField_; }
    ui::TextInputNode* getYField() const { return yField_; }
    ui::TextInputNode* getTargetField() const { return targetField_; }
    ui::Slider* getXSlider() const { return xSlider_; }
    ui::Slider* getYSlider() const { return ySlider_; }
    ui::Slider* getTimeSlider() const { return timeSlider_; }
    ui::MenuItemToggler* getTouchBox() const { return touchBox_; }
    ui::MenuItemToggler* getSpawnBox() const { return spawnBox_; }
    ui::MenuItemToggler* getLockXBox() const { return lockXBox_; }
    engine::LabelBMFont* getEasingLabel() const { return easingLabel_; }

    void stepEasing(int direction);
    void stepTarget(int direction);
    void timeMoved(float value);
    void axisMoved(bool yAxis, float value);
    void pressLock(bool yAxis);

  protected:
    void fieldTyped(ui::TextInputNode* field, const std::string& text) override;

  private:
    void writeAxis(bool yAxis, int units);
    void writeTarget(int target);
    void updateDurLabel(bool force);
    void showEasing();

    Triggers targets_;
    ActivationPair activation_;
    float duration_ = kMixed;
    int easing_ = kMixed;
    int moveX_ = kMixed, moveY_ = kMixed;
    int target_ = kMixed;
    bool lockX_ = false, lockY_ = false;
    ui::TextInputNode* timeField_ = nullptr;  // children
    ui::TextInputNode* xField_ = nullptr;
    ui::TextInputNode* yField_ = nullptr;
    ui::TextInputNode* targetField_ = nullptr;
    ui::Slider* timeSlider_ = nullptr;
    ui::Slider* xSlider_ = nullptr;
    ui::Slider* ySlider_ = nullptr;
    engine::LabelBMFont* easingLabel_ = nullptr;
    ui::MenuItemToggler* touchBox_ = nullptr;
    ui::MenuItemToggler* spawnBox_ = nullptr;
    ui::MenuItemToggler* lockXBox_ = nullptr;
    ui::MenuItemToggler* lockYBox_ = nullptr;
};

}  // namespace editor::dialogs
