#pragma once
// The dialog of spawn triggers: the group whose spawn-triggered triggers it
// fires, and whether it fires on touch. Closing always has the editor
// rebuild its toggle data.

#include "editor/dialogs/triggers/GroupTriggerPopup.h"

namespace editor::dialogs {

class SetupSpawnPopup : public GroupTriggerPopup {
  public:
    static SetupSpawnPopup* create(objects::EffectGameObject* single,
                                   const std::vector<objects::GameObject*>& list);
    bool init(objects::EffectGameObject* single, const std::vector<objects::GameObject*>& list);

    ui::MenuItemToggler* getTouchBox() const { return touchBox_; }
    void pressTouch();

  protected:
    void dialogClosing() override { markToggleDataDirty(); }

  private:
    bool touch_ = false;
    ui::MenuItemToggler* touchBox_ = nullptr;  // child of the menu
};

}  // namespace editor::dialogs
