/*
 * Builds a dialog with two check boxes that set how a whole selection of triggers is activated.
 * init wraps the selection in targets_, reads the start state into activation_ and creates the
 * boxes from it, so the pair must be read before the boxes are made. Later presses go through
 * activation_ to targets_.
 */
#include "editor/dialogs/triggers/EditTriggersPopup.h"

namespace editor::dialogs {

namespace {
constexpr engine::Vec2 kTouchAt{-90, 25};
constexpr float kSpawnDrop = 50;
}  // namespace

EditTriggersPopup* EditTriggersPopup::create(objects::EffectGameObject* single,
                                             const std::vector<objects::GameObject*>& list) {
    return engine::create<EditTriggersPopup>(single, list);
}

bool EditTriggersPopup::init(objects::EffectGameObject* single,
                             const std::vector<objects::GameObject*>& list) {
    targets_ = Triggers(single, list);
    DialogSpec spec;
    spec.title = "Edit Triggers";
    spec.helpText =
        "<cg>Edit attributes of the selected triggers.</c>\n<cy>Touch Triggers makes the object activate on "
        "player touch.</c>\n<cl>Spawn Triggered makes the triggers activate from a spawn trigger.</c>";
    if (targets_.empty() || !initDialog(spec)) return false;
    activation_.readFrom(targets_);
    touchBox_ = addCheck({"Touch Triggered", kTouchAt, activation_.touch(), 1.0f, 0.5f, 200},
                         [this] { activation_.pressTouch(targets_); });
    spawnBox_ = addCheck(
        {"Spawn Triggered", kTouchAt - engine::Vec2(0, kSpawnDrop), activation_.spawn(), 1.0f, 0.5f, 200},
        [this] { activation_.pressSpawn(targets_); });
    // Takes both box pointers, so it has to follow the two addCheck calls.
    activation_.setBoxes(touchBox_, spawnBox_);
    return true;
}

}  // namespace editor::dialogs
