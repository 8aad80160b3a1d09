/*
 * Decides from a selection whether the edit button works and which dialog it opens.
 * dialogForSelection asks editButtonUsable first, so a greyed button and a missing dialog go
 * together, and both read the same id table. The registered dialogs take no part in that choice;
 * they are merely kept here for whoever opens them.
 */
#include "editor/ui/EditorDialogs.h"

#include <algorithm>
#include <array>

#include "objects/core/GameObject.h"

namespace editor {
namespace {

// Not owned: whoever registers the dialogs must set null before destroying them.
EditorDialogs* gDialogs = nullptr;

namespace ObjectId = objects::ObjectId;
using ObjectId::isColorTrigger;

// The ids whose single object the edit button opens, beside the colour triggers.
constexpr std::array kEditableIds = {ObjectId::StartPos,     ObjectId::SecretCoin,   ObjectId::MoveTrigger,
                                     ObjectId::PulseTrigger, ObjectId::AlphaTrigger, ObjectId::ToggleTrigger,
                                     ObjectId::SpawnTrigger};

bool editableId(int id) {
    return isColorTrigger(id) || ObjectId::retiredColorChannel(id) != 0 ||
           std::find(kEditableIds.begin(), kEditableIds.end(), id) != kEditableIds.end();
}

template <class Pred>
bool allOf(const ObjectPtrs& list, Pred pred) {
    // std::all_of is true for an empty range, so without the first test an empty list would match
    // whichever rule came first.
    return !list.empty() && std::all_of(list.begin(), list.end(), pred);
}
bool allId(const ObjectPtrs& list, int id) {
    return allOf(list, [id](objects::GameObject* o) { return o->getObjectKey() == id; });
}

// The dialogs that one id opens, for a single object or a list of that id alone.
struct IdDialog {
    int id;
    ObjectDialog dialog;
};
// A row makes a list of that id editable, but a single object without a custom colour also needs
// its id in kEditableIds, or editButtonUsable turns it away.
constexpr IdDialog kIdDialogs[] = {
    {ObjectId::AlphaTrigger, ObjectDialog::Opacity}, {ObjectId::SpawnTrigger, ObjectDialog::Spawn},
    {ObjectId::PulseTrigger, ObjectDialog::Pulse},   {ObjectId::ToggleTrigger, ObjectDialog::Toggle},
    {ObjectId::MoveTrigger, ObjectDialog::Move},
};

}  // namespace

EditorDialogs* EditorDialogs::get() {
    return gDialogs;
}
void EditorDialogs::set(EditorDialogs* dialogs) {
    gDialogs = dialogs;
}

bool editButtonUsable(objects::GameObject* single, const ObjectPtrs& list) {
    if (single && editableId(single->getObjectKey())) return true;
    if (single && single->canChangeCustomColor()) return true;
    // One object that takes a custom colour is enough here, while the list rules below want the
    // whole list to match.
    if (std::any_of(list.begin(), list.end(),
                    [](objects::GameObject* o) { return o->canChangeCustomColor(); }))
        return true;
    for (const IdDialog& row : kIdDialogs)
        if (allId(list, row.id)) return true;
    return allOf(list, [](objects::GameObject* o) { return isColorTrigger(o->getObjectKey()); }) ||
           allOf(list, [](objects::GameObject* o) { return o->isSpawnableTrigger(); });
}

ObjectDialog dialogForSelection(objects::GameObject* single, const ObjectPtrs& list) {
    if (!editButtonUsable(single, list)) return ObjectDialog::None;
    if (single && single->getType() == objects::GameObjectType::SecretCoin) return ObjectDialog::CoinID;
    if (single && single->getObjectKey() == ObjectId::StartPos) return ObjectDialog::StartPosSettings;
    for (const IdDialog& row : kIdDialogs)
        if (allId(list, row.id) || (single && single->getObjectKey() == row.id)) return row.dialog;
    // A lone object without a custom colour can have passed editButtonUsable by its id alone; what
    // the rules above leave of those, such as a colour trigger, opens the colour dialog.
    if (allOf(list, [](objects::GameObject* o) { return isColorTrigger(o->getObjectKey()); }) ||
        (single && !single->canChangeCustomColor()))
        return ObjectDialog::ColorSelect;
    if (allOf(list, [](objects::GameObject* o) { return o->isSpawnableTrigger(); }))
        return ObjectDialog::EditTriggers;
    // Reached by mixed lists too: three objects of which one takes a custom colour open Customize.
    if (!list.empty() || (single && single->canChangeCustomColor())) return ObjectDialog::Customize;
    return ObjectDialog::None;
}

}  // namespace editor
