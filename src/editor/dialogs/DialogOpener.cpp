#include "editor/dialogs/DialogOpener.h"

#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/objects/SetGroupIDLayer.h"
#include "editor/dialogs/triggers/EditTriggersPopup.h"
#include "editor/dialogs/triggers/SetupObjectTogglePopup.h"
#include "editor/dialogs/triggers/SetupOpacityPopup.h"
#include "editor/dialogs/triggers/SetupSpawnPopup.h"
#include "editor/dialogs/triggers/ZVMoveCommandLayer.h"

namespace editor::dialogs {

namespace {
template <class Dialog>
void showOn(objects::GameObject* single, const ObjectPtrs& list) {
    if (Dialog* d = Dialog::create(dynamic_cast<objects::EffectGameObject*>(single), list)) d->show();
}
}  // namespace

void DialogOpener::openObjectDialog(ObjectDialog kind, objects::GameObject* single, const ObjectPtrs& list) {
    switch (kind) {
        case ObjectDialog::Opacity:
            return showOn<SetupOpacityPopup>(single, list);
        case ObjectDialog::Spawn:
            return showOn<SetupSpawnPopup>(single, list);
        case ObjectDialog::Toggle:
            return showOn<SetupObjectTogglePopup>(single, list);
        case ObjectDialog::Move:
            return showOn<ZVMoveCommandLayer>(single, list);
        case ObjectDialog::ColorSelect:
            return showOn<ColorSelectPopup>(single, list);
        case ObjectDialog::EditTriggers:
            return showOn<EditTriggersPopup>(single, list);
        default:
            return;
    }
}

void DialogOpener::openGroupDialog(objects::GameObject* single, const ObjectPtrs& list, int nextFreeGroup) {
    if (SetGroupIDLayer* d = SetGroupIDLayer::create(single, list)) {
        d->setNextFreeGroupID(nextFreeGroup);
        d->show();
    }
}

void DialogOpener::openLevelSettings() {}

void DialogOpener::install() {
    static DialogOpener opener;
    EditorDialogs::set(&opener);
}

}  // namespace editor::dialogs
