#pragma once
// The base of the dialogs of triggers that act on a whole group (opacity,
// toggle, spawn): the "Group ID" field between its arrows. A mixed group
// shows 0; typed and stepped groups stay within 0..999 and rewrite each
// trigger's editor label.

#include "editor/dialogs/common/ActivationPair.h"
#include "editor/dialogs/common/DialogPopup.h"

namespace editor::dialogs {

class GroupTriggerPopup : public DialogPopup {
  public:
    int getTargetGroup() const { return targetGroup_; }
    ui::TextInputNode* getGroupField() const { return groupField_; }
    // The arrows: -1 or +1.
    void stepGroup(int direction);

  protected:
    bool initGroupDialog(objects::GameObject* single, const std::vector<objects::GameObject*>& list,
                         const DialogSpec& spec, float fieldY);
    void fieldTyped(ui::TextInputNode* field, const std::string& text) override;
    void writeGroup(int group);
    // Marks the editor's toggle data for rebuilding.
    static void markToggleDataDirty();

    Triggers targets_;
    ActivationPair activation_;
    int targetGroup_ = 0;
    ui::TextInputNode* groupField_ = nullptr;  // child
};

}  // namespace editor::dialogs
