#pragma once
// The dialog of toggle triggers: the group, whether the trigger turns it on
// or off, and the two activation boxes. Closing always has the editor
// rebuild its toggle data.

#include "editor/dialogs/triggers/GroupTriggerPopup.h"

namespace editor::dialogs {

class SetupObjectTogglePopup : public GroupTriggerPopup {
  public:
    static SetupObjectTogglePopup* create(objects::EffectGameObject* single,
                                          const std::vector<objects::GameObject*>& list);
    bool init(objects::EffectGameObject* single, const std::vector<objects::GameObject*>& list);

    bool getActivateGroup() const { return activate_; }
    ui::MenuItemToggler* getActivateBox() const { return activateBox_; }
    ui::MenuItemToggler* getTouchBox() const { return touchBox_; }
    ui::MenuItemToggler* getSpawnBox() const { return spawnBox_; }
    void pressActivate();

  protected:
    void dialogClosing() override { markToggleDataDirty(); }

  private:
    bool activate_ = false;
    ui::MenuItemToggler* activateBox_ = nullptr;  // children of the menu
    ui::MenuItemToggler* touchBox_ = nullptr;
    ui::MenuItemToggler* spawnBox_ = nullptr;
};

}  // namespace editor::dialogs
