#pragma once
// The "Touch Triggered" and "Spawn Triggered" boxes every trigger dialog
// shows. Each box starts ticked only when every edited trigger has its flag,
// and turning one on while the other is ticked turns the other off in every
// trigger; while the other box is unticked, each trigger keeps its own.

#include "editor/dialogs/common/EditedTargets.h"
#include "objects/kinds/EffectGameObject.h"
#include "ui/buttons/MenuItemToggler.h"

namespace editor::dialogs {

using Triggers = EditedTargets<objects::EffectGameObject>;

class ActivationPair {
  public:
    void readFrom(const Triggers& targets) {
        touch_ = targets.all([](auto& t) { return t.activation().touchTriggered; });
        spawn_ = targets.all([](auto& t) { return t.activation().spawnedByTrigger; });
    }
    bool touch() const { return touch_; }
    bool spawn() const { return spawn_; }
    void setBoxes(ui::MenuItemToggler* touchBox, ui::MenuItemToggler* spawnBox) {
        touchBox_ = touchBox;
        spawnBox_ = spawnBox;
    }

    void pressTouch(const Triggers& targets) { press(targets, touch_, spawn_, touchBox_, spawnBox_, true); }
    void pressSpawn(const Triggers& targets) { press(targets, spawn_, touch_, spawnBox_, touchBox_, false); }

  private:
    static void write(const Triggers& targets, bool touchFlag, bool value) {
        targets.each([&](objects::EffectGameObject& t) {
            (touchFlag ? t.activation().touchTriggered : t.activation().spawnedByTrigger) = value;
        });
    }
    static void press(const Triggers& targets, bool& mine, bool& other, ui::MenuItemToggler* myBox,
                      ui::MenuItemToggler* otherBox, bool touchIsMine) {
        mine = !mine;
        write(targets, touchIsMine, mine);
        if (mine && other) {
            other = false;
            write(targets, !touchIsMine, false);
        }
        if (myBox) myBox->toggle(mine);
        if (otherBox) otherBox->toggle(other);
    }

    bool touch_ = false, spawn_ = false;
    ui::MenuItemToggler* touchBox_ = nullptr;  // children of the dialog's menu
    ui::MenuItemToggler* spawnBox_ = nullptr;
};

}  // namespace editor::dialogs
