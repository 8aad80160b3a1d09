#pragma once
// The dialog of a selection of triggers of different kinds: only what all
// spawnable triggers share, the two activation flags.

#include "editor/dialogs/common/ActivationPair.h"
#include "editor/dialogs/common/DialogPopup.h"

namespace editor::dialogs {

class EditTriggersPopup : public DialogPopup {
  public:
    static EditTriggersPopup* create(objects::EffectGameObject* single,
                                     const std::vector<objects::GameObject*>& list);
    bool init(objects::EffectGameObject* single, const std::vector<objects::GameObject*>& list);

    ui::MenuItemToggler* getTouchBox() const { return touchBox_; }
    ui::MenuItemToggler* getSpawnBox() const { return spawnBox_; }

  private:
    Triggers targets_;
    ActivationPair activation_;
    ui::MenuItemToggler* touchBox_ = nullptr;  // children of the menu
    ui::MenuItemToggler* spawnBox_ = nullptr;
};

}  // namespace editor::dialogs
