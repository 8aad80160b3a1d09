/*
 * Maps each dialog kind to its popup class, creates the popup and shows it. A popup whose create
 * returns null is silently not shown. Trigger dialogs go through showOn, which narrows the single
 * object to an effect object, while the others need their own arguments. Level settings also get a
 * listener that passes changes on to the running editor. install has to run before the editor
 * interface can reach this opener.
 */
#include "editor/dialogs/DialogOpener.h"

#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/common/EditorReach.h"
#include "editor/dialogs/level/LevelSettingsLayer.h"
#include "editor/dialogs/objects/CustomizeObjectLayer.h"
#include "editor/dialogs/objects/SetGroupIDLayer.h"
#include "editor/dialogs/objects/SetIDLayer.h"
#include "editor/dialogs/triggers/EditTriggersPopup.h"
#include "editor/dialogs/triggers/SetupObjectTogglePopup.h"
#include "editor/dialogs/triggers/SetupOpacityPopup.h"
#include "editor/dialogs/triggers/SetupPulsePopup.h"
#include "editor/dialogs/triggers/SetupSpawnPopup.h"
#include "editor/dialogs/triggers/ZVMoveCommandLayer.h"
#include "objects/kinds/StartPosObject.h"

namespace editor::dialogs {

namespace {
// Tells the running editor when the song or the speed changed.
class EditorSettingsListener : public LevelSettingsDelegate {
  public:
    // Looks up the editor at the time of the call and keeps no pointer to it, so a change reported
    // when no editor runs is ignored.
    void levelSettingsUpdated() override {
        if (LevelEditorLayer* editor = runningEditor()) editor->levelSettingsUpdated();
    }
};
// The dialog is given this object's address, so it lives as long as the program and is shared by
// each opening.
EditorSettingsListener gSettingsListener;

// The cast gives null both for a null `single` and for an object that is no effect object; the
// dialog then has only the list to work from.
template <class Dialog>
void showOn(objects::GameObject* single, const ObjectPtrs& list) {
    if (Dialog* d = Dialog::create(dynamic_cast<objects::EffectGameObject*>(single), list)) d->show();
}
}  // namespace

void DialogOpener::openObjectDialog(ObjectDialog kind, objects::GameObject* single, const ObjectPtrs& list) {
    switch (kind) {
        case ObjectDialog::CoinID:
            // Takes a single object, so a selection is represented by its first entry; with
            // neither, create receives null.
            if (SetIDLayer* d = SetIDLayer::create(single ? single : (list.empty() ? nullptr : list.front())))
                d->show();
            return;
        case ObjectDialog::StartPosSettings:
            // Edits the settings stored in the start position, not the level's. Any other object,
            // or none, opens nothing.
            if (auto* start = dynamic_cast<objects::StartPosObject*>(single))
                if (LevelSettingsLayer* d = LevelSettingsLayer::create(start->getSettings())) d->show();
            return;
        case ObjectDialog::Opacity:
            return showOn<SetupOpacityPopup>(single, list);
        case ObjectDialog::Spawn:
            return showOn<SetupSpawnPopup>(single, list);
        case ObjectDialog::Pulse:
            return showOn<SetupPulsePopup>(single, list);
        case ObjectDialog::Toggle:
            return showOn<SetupObjectTogglePopup>(single, list);
        case ObjectDialog::Move:
            return showOn<ZVMoveCommandLayer>(single, list);
        case ObjectDialog::ColorSelect:
            return showOn<ColorSelectPopup>(single, list);
        case ObjectDialog::EditTriggers:
            return showOn<EditTriggersPopup>(single, list);
        case ObjectDialog::Customize:
            // Passes the object on without the effect cast, so plain objects reach this dialog
            // too.
            if (CustomizeObjectLayer* d = CustomizeObjectLayer::create(single, list)) d->show();
            return;
        default:
            return;
    }
}

// The free group number is handed over between create and show, so the dialog has it before it
// appears.
void DialogOpener::openGroupDialog(objects::GameObject* single, const ObjectPtrs& list, int nextFreeGroup) {
    if (SetGroupIDLayer* d = SetGroupIDLayer::create(single, list)) {
        d->setNextFreeGroupID(nextFreeGroup);
        d->show();
    }
}

// Does nothing without a running editor, which is where the level's settings come from. The
// listener is set before the dialog shows, so no change made in it is missed.
void DialogOpener::openLevelSettings() {
    LevelEditorLayer* editor = runningEditor();
    if (!editor) return;
    if (LevelSettingsLayer* d = LevelSettingsLayer::create(editor->getLevelSettings())) {
        d->setDelegate(&gSettingsListener);
        d->show();
    }
}

// The function-local static is built on the first call and stays for the whole run; calling again
// registers the same object.
void DialogOpener::install() {
    static DialogOpener opener;
    EditorDialogs::set(&opener);
}

}  // namespace editor::dialogs
