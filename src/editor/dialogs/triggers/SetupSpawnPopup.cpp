/*
 * Adds one touch box to the group dialog that the base class builds, and writes its state straight
 * into the triggers being edited. init lets initGroupDialog do the shared work before it reads the
 * flag to show; each press then flips that flag, stores it in the targets and redraws the box.
 */
#include "editor/dialogs/triggers/SetupSpawnPopup.h"

namespace editor::dialogs {

namespace {
constexpr float kFieldY = 30;
constexpr engine::Vec2 kTouchAt{-120, -66};
}  // namespace

SetupSpawnPopup* SetupSpawnPopup::create(objects::EffectGameObject* single,
                                         const std::vector<objects::GameObject*>& list) {
    return engine::create<SetupSpawnPopup>(single, list);
}

bool SetupSpawnPopup::init(objects::EffectGameObject* single, const std::vector<objects::GameObject*>& list) {
    DialogSpec spec;
    spec.title = "Spawn Group";
    spec.helpTitle = "Spawn Group help";
    spec.helpText =
        "<cg>Used to simultaneously activate a group of triggers.</c>\n<cl>The triggers need to be marked as "
        "'Spawn Triggered'</c>.\n<cy>Will activate the triggers regardless of their "
        "x-position.</c>\n<cp>Will "
        "trigger the objects in order from left to right.</c>";
    if (!initGroupDialog(single, list, spec, kFieldY)) return false;
    touch_ = activation_.touch();
    touchBox_ = addCheck({"Touch\nTriggered", kTouchAt, touch_}, [this] { pressTouch(); });
    writing_ = false;
    return true;
}

// Only the one flag: a spawn trigger may itself be spawned and touched.
void SetupSpawnPopup::pressTouch() {
    touch_ = !touch_;
    // All targets get the same new value rather than each its own flipped: a press that turns
    // touch_ on sets it even where it was already set.
    targets_.each([&](objects::EffectGameObject& t) { t.activation().touchTriggered = touch_; });
    touchBox_->toggle(touch_);
}

}  // namespace editor::dialogs
