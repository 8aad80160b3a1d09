/*
 * Builds the group field with its arrows and writes the chosen group to the selected triggers.
 * Arrow presses and typed text both end in writeGroup, which limits the number, stores it and
 * updates the triggers and their labels. A derived dialog calls initGroupDialog first, since that
 * fills targets_ and activation_ for its own controls.
 */
#include "editor/dialogs/triggers/GroupTriggerPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/dialogs/common/DialogValues.h"
#include "editor/dialogs/common/EditorReach.h"
#include "ui/input/TextInputNode.h"

namespace editor::dialogs {

namespace {
constexpr float kArrowGap = 50;
constexpr float kArrowScale = 1.1f;
constexpr float kCaptionRise = 34;
}  // namespace

bool GroupTriggerPopup::initGroupDialog(objects::GameObject* single,
                                        const std::vector<objects::GameObject*>& list, const DialogSpec& spec,
                                        float fieldY) {
    targets_ = Triggers(single, list);
    if (targets_.empty() || !initDialog(spec)) return false;
    // Still raised when this method returns; the derived init lowers it after building its own
    // controls.
    writing_ = true;
    activation_.readFrom(targets_);
    targetGroup_ = targets_.common([](auto& t) { return t.getTargetID(); }).value_or(0);

    addLabel("Group ID", "goldFont.fnt", 0.7f, {0, fieldY + kCaptionRise});
    FieldSpec field;
    field.at = {0, fieldY};
    field.boxFrame = "square02b_small.png";
    groupField_ = addField(field);
    addArrow("edit_leftBtn_001.png", {-kArrowGap, fieldY}, kArrowScale, [this] { stepGroup(-1); });
    addArrow("edit_rightBtn_001.png", {kArrowGap, fieldY}, kArrowScale, [this] { stepGroup(1); });
    writeField(groupField_, fmt::format("{}", targetGroup_));
    return true;
}

void GroupTriggerPopup::writeGroup(int group) {
    // A mixed selection starts at 0 but keeps its own groups until the first change: one step up
    // then gives every trigger group 1, one step down gives -1, limited to 0.
    targetGroup_ = std::clamp(group, 0, kMaxTargetID);
    targets_.each([&](objects::EffectGameObject& t) {
        t.setTargetID(targetGroup_);
        setTriggerLabel(t, targetGroup_);
    });
}

void GroupTriggerPopup::stepGroup(int direction) {
    writeGroup(targetGroup_ + direction);
    writeField(groupField_, fmt::format("{}", targetGroup_));
}

void GroupTriggerPopup::fieldTyped(ui::TextInputNode* field, const std::string& text) {
    if (field == groupField_) writeGroup(readInt(text));
}

void GroupTriggerPopup::markToggleDataDirty() {
    if (LevelEditorLayer* editor = runningEditor()) editor->setToggleDataDirty(true);
}

}  // namespace editor::dialogs
