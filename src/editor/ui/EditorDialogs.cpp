#include "editor/ui/EditorDialogs.h"

#include <algorithm>
#include <array>

#include "objects/core/GameObject.h"

namespace editor {
namespace {

EditorDialogs* gDialogs = nullptr;

constexpr std::array kEditableIds = {29,  30,  31,  105, 142, 221,  717,  718,  743,
                                     744, 899, 900, 901, 915, 1006, 1007, 1049, 1268};
constexpr std::array kColorTriggers = {29, 30, 105, 744, 899, 900, 915};
constexpr int kStartPos = 31, kMove = 901, kPulse = 1006, kAlpha = 1007, kToggle = 1049, kSpawn = 1268;

bool isColorTrigger(int id) {
    return std::find(kColorTriggers.begin(), kColorTriggers.end(), id) != kColorTriggers.end();
}

template <class Pred>
bool allOf(const ObjectPtrs& list, Pred pred) {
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
constexpr IdDialog kIdDialogs[] = {
    {kAlpha, ObjectDialog::Opacity}, {kSpawn, ObjectDialog::Spawn}, {kPulse, ObjectDialog::Pulse},
    {kToggle, ObjectDialog::Toggle}, {kMove, ObjectDialog::Move},
};

}  // namespace

EditorDialogs* EditorDialogs::get() {
    return gDialogs;
}
void EditorDialogs::set(EditorDialogs* dialogs) {
    gDialogs = dialogs;
}

bool editButtonUsable(objects::GameObject* single, const ObjectPtrs& list) {
    if (single &&
        std::find(kEditableIds.begin(), kEditableIds.end(), single->getObjectKey()) != kEditableIds.end())
        return true;
    if (single && single->canChangeCustomColor()) return true;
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
    if (single && single->getObjectKey() == kStartPos) return ObjectDialog::StartPosSettings;
    for (const IdDialog& row : kIdDialogs)
        if (allId(list, row.id) || (single && single->getObjectKey() == row.id)) return row.dialog;
    if (allOf(list, [](objects::GameObject* o) { return isColorTrigger(o->getObjectKey()); }) ||
        (single && !single->canChangeCustomColor()))
        return ObjectDialog::ColorSelect;
    if (allOf(list, [](objects::GameObject* o) { return o->isSpawnableTrigger(); }))
        return ObjectDialog::EditTriggers;
    if (!list.empty() || (single && single->canChangeCustomColor())) return ObjectDialog::Customize;
    return ObjectDialog::None;
}

}  // namespace editor
