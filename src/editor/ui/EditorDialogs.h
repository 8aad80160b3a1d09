#pragma once
// The editor's object dialogs live in a later part of the editor; the
// interface opens them through this seam, which the dialogs register once.
// Without one the buttons still check what they would open.

#include "editor/ui/EditorLayerHost.h"

namespace editor {

// Which dialog fits a selection, in the order the rules are tried.
enum class ObjectDialog {
    None,
    CoinID,
    StartPosSettings,
    Opacity,
    Spawn,
    Pulse,
    Toggle,
    Move,
    ColorSelect,
    EditTriggers,
    Customize,
};

class EditorDialogs {
  public:
    virtual ~EditorDialogs() = default;
    virtual void openObjectDialog(ObjectDialog kind, objects::GameObject* single, const ObjectPtrs& list) = 0;
    virtual void openGroupDialog(objects::GameObject* single, const ObjectPtrs& list, int nextFreeGroup) = 0;
    virtual void openLevelSettings() = 0;

    static EditorDialogs* get();
    static void set(EditorDialogs* dialogs);
};

// Whether the edit object button is usable for the selection, and what it opens.
bool editButtonUsable(objects::GameObject* single, const ObjectPtrs& list);
ObjectDialog dialogForSelection(objects::GameObject* single, const ObjectPtrs& list);

}  // namespace editor
