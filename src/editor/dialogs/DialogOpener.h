#pragma once
// The editor interface's way to its dialogs: it names the dialog that fits
// the selection, and this opens it on the single object or the selection.

#include "editor/ui/EditorDialogs.h"

namespace editor::dialogs {

class DialogOpener : public EditorDialogs {
  public:
    void openObjectDialog(ObjectDialog kind, objects::GameObject* single, const ObjectPtrs& list) override;
    void openGroupDialog(objects::GameObject* single, const ObjectPtrs& list, int nextFreeGroup) override;
    void openLevelSettings() override;

    // Registers one opener for the whole program.
    static void install();
};

}  // namespace editor::dialogs
