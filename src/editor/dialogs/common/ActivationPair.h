#pragma once
// Two check boxes of which at most one may be ticked: "Touch Triggered" and
// "Spawn Triggered" on every trigger dialog, "Main Only" and "Detail Only" on
// the pulse dialog. Each box starts ticked only when every edited trigger
// has its flag, and turning one on while the other is ticked turns the other
// off in every trigger. Touch and spawn boxes leave each trigger its own
// other flag while the other box is unticked; a strict pair clears it in
// every trigger, because a trigger carrying both would lose the choice.

#include "editor/dialogs/common/EditedTargets.h"
#include "objects/kinds/EffectGameObject.h"
#include "ui/buttons/MenuItemToggler.h"

namespace editor::dialogs {

using Triggers = EditedTargets<objects::EffectGameObject>;

class ExclusivePair {
  public:
    using Flag = bool& (*)(objects::EffectGameObject&);
    ExclusivePair(Flag first, Flag second, bool strict = false) : flags_{first, second}, strict_(strict) {}

    void readFrom(const Triggers& targets) {
        for (int i = 0; i < 2; ++i) on_[i] = targets.all([f = flags_[i]](auto& t) { return f(t); });
    }
    bool first() const { return on_[0]; }
    bool second() const { return on_[1]; }
    void setBoxes(ui::MenuItemToggler* firstBox, ui::MenuItemToggler* secondBox) {
        boxes_[0] = firstBox;
        boxes_[1] = secondBox;
    }
    void pressFirst(const Triggers& targets) { press(targets, 0); }
    void pressSecond(const Triggers& targets) { press(targets, 1); }

  private:
    void write(const Triggers& targets, int which, bool value) const {
        targets.each([&](objects::EffectGameObject& t) { flags_[which](t) = value; });
    }
    void press(const Triggers& targets, int mine) {
        int other = 1 - mine;
        on_[mine] = !on_[mine];
        write(targets, mine, on_[mine]);
        if (on_[mine] && (on_[other] || strict_)) {
            on_[other] = false;
            write(targets, other, false);
        }
        for (int i = 0; i < 2; ++i)
            if (boxes_[i]) boxes_[i]->toggle(on_[i]);
    }

    Flag flags_[2];
    bool strict_;
    bool on_[2] = {false, false};
    ui::MenuItemToggler* boxes_[2] = {nullptr, nullptr};  // children of the dialog's menu
};

class ActivationPair : public ExclusivePair {
  public:
    ActivationPair()
        : ExclusivePair(
              [](objects::EffectGameObject& t) -> bool& { return t.activation().touchTriggered; },
              [](objects::EffectGameObject& t) -> bool& { return t.activation().spawnedByTrigger; }) {}
    bool touch() const { return first(); }
    bool spawn() const { return second(); }
    void pressTouch(const Triggers& targets) { pressFirst(targets); }
    void pressSpawn(const Triggers& targets) { pressSecond(targets); }
};

}  // namespace editor::dialogs
