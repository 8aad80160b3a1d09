/*
 * Builds the toggle trigger dialog on top of the shared group field and writes its on/off choice
 * to the selected triggers. The base init must succeed first, because it fills targets_ and
 * activation_, from which the three boxes take their start state. Presses on the activation boxes
 * go through activation_, while pressActivate handles the third box itself.
 */
#include "editor/dialogs/triggers/SetupObjectTogglePopup.h"

namespace editor::dialogs {

namespace {
constexpr float kFieldY = 30;
constexpr engine::Vec2 kActivateAt{-50, -20};
constexpr float kBoxX = -120, kTouchY = -60, kBoxDrop = 35;
}  // namespace

SetupObjectTogglePopup* SetupObjectTogglePopup::create(objects::EffectGameObject* single,
                                                       const std::vector<objects::GameObject*>& list) {
    return engine::create<SetupObjectTogglePopup>(single, list);
}

bool SetupObjectTogglePopup::init(objects::EffectGameObject* single,
                                  const std::vector<objects::GameObject*>& list) {
    DialogSpec spec;
    spec.title = "Toggle Group";
    spec.helpText =
        "<cg>-Toggles on/off a group of objects.</c>\n<cy>-Disabled objects will become invisible and "
        "untouchable.</c>\n<cp>-Disabled triggers will not activate.</c>";
    if (!initGroupDialog(single, list, spec, kFieldY)) return false;
    // True only if every trigger turns its group on. With one on and one off the box starts clear,
    // and the first press turns both on.
    activate_ = targets_.all([](auto& t) { return t.settings().enableGroup; });
    activateBox_ = addCheck({"Activate Group", kActivateAt, activate_}, [this] { pressActivate(); });
    touchBox_ = addCheck({"Touch\nTriggered", {kBoxX, kTouchY}, activation_.touch()},
                         [this] { activation_.pressTouch(targets_); });
    spawnBox_ = addCheck({"Spawn\nTriggered", {kBoxX, kTouchY - kBoxDrop}, activation_.spawn()},
                         [this] { activation_.pressSpawn(targets_); });
    activation_.setBoxes(touchBox_, spawnBox_);
    writing_ = false;
    return true;
}

void SetupObjectTogglePopup::pressActivate() {
    activate_ = !activate_;
    // The flag is set before updateSpecialColor, so the refresh runs with the new state already in
    // the settings.
    targets_.each([&](objects::EffectGameObject& t) {
        t.settings().enableGroup = activate_;
        t.updateSpecialColor();
    });
    activateBox_->toggle(activate_);
}

}  // namespace editor::dialogs
