// The trigger dialogs opened from the editor's edit button, on one trigger
// and on a mixed selection: what they show, what they write into the saved
// level string, and what they leave alone.

#include <tuple>

#include "DialogFixture.h"
#include "editor/dialogs/common/DialogValues.h"
#include "editor/dialogs/triggers/EditTriggersPopup.h"
#include "editor/dialogs/triggers/SetupObjectTogglePopup.h"
#include "editor/dialogs/triggers/SetupOpacityPopup.h"
#include "editor/dialogs/triggers/SetupSpawnPopup.h"
#include "editor/dialogs/triggers/ZVMoveCommandLayer.h"
#include "engine/render/LabelBMFont.h"
#include "ui/widgets/Slider.h"

namespace dialogtest {
namespace {

using editor::dialogs::EditTriggersPopup;
using editor::dialogs::SetupObjectTogglePopup;
using editor::dialogs::SetupOpacityPopup;
using editor::dialogs::SetupSpawnPopup;
using editor::dialogs::ZVMoveCommandLayer;

// Save keys of the trigger fields.
constexpr int kDuration = 10, kTouch = 11, kMoveX = 28, kMoveY = 29, kEasing = 30, kOpacity = 35;
constexpr int kTarget = 51, kEnable = 56, kLockX = 58, kSpawned = 62;

TEST_F(DialogTest, MoveDialogOnOneTriggerWritesWhatIsSetUnderItsKeys) {
    EffectGameObject* move = trigger(901);
    move->settings().moveCommandPos = {0, 33};
    ui_->selectObject(move);
    auto* dialog = pressEdit<ZVMoveCommandLayer>();
    ASSERT_NE(dialog, nullptr);

    type(dialog->getXField(), "-5");
    EXPECT_FLOAT_EQ(dialog->getXSlider()->getValue(), 0.475f);
    type(dialog->getTargetField(), "0");  // raised to 1
    dialog->stepEasing(1);
    dialog->getLockXBox()->activate();
    type(dialog->getTimeField(), "12.345");
    EXPECT_FLOAT_EQ(dialog->getTimeSlider()->getValue(), 1);
    dialog->onClose(nullptr);

    auto keys = savedKeys(move);
    EXPECT_EQ(keys[kMoveX], "-15");
    EXPECT_EQ(keys[kMoveY], "33");  // the other coordinate is kept
    EXPECT_EQ(keys[kTarget], "1");
    EXPECT_EQ(keys[kEasing], "1");
    EXPECT_EQ(keys[kLockX], "1");
    EXPECT_EQ(keys[kDuration], "12.35");
    EXPECT_EQ(openDialog<ZVMoveCommandLayer>(), nullptr);
}

TEST_F(DialogTest, MoveDialogOnAMixedSelectionShowsMixedAndWritesOnlyWhatIsSet) {
    EffectGameObject* a = trigger(901, 100);
    EffectGameObject* b = trigger(901, 160);
    a->settings().moveCommandPos = {30, 90};
    b->settings().moveCommandPos = {60, 90};
    a->settings().effectDuration = 0.5f;
    b->settings().effectDuration = 1.5f;
    a->setTargetID(4);
    b->setTargetID(4);
    ui_->selectObjects({a, b});
    auto* dialog = pressEdit<ZVMoveCommandLayer>();
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(dialog->getXField()->getString(), "");
    EXPECT_EQ(dialog->getXField()->getLabel()->getString(), "Mixed");
    EXPECT_FLOAT_EQ(dialog->getXSlider()->getValue(), 0.5f);
    EXPECT_EQ(dialog->getYField()->getString(), "30");
    EXPECT_EQ(dialog->getTargetField()->getString(), "4");
    EXPECT_EQ(dialog->getTimeField()->getString(), "Mixed");
    EXPECT_EQ(dialog->getEasingLabel()->getString(), "None");

    dialog->axisMoved(false, 0.6f);  // 20 points
    dialog->onClose(nullptr);
    for (auto [object, duration] : {std::pair{a, "0.5"}, std::pair{b, "1.5"}}) {
        auto keys = savedKeys(object);
        EXPECT_EQ(keys[kMoveX], "60");
        EXPECT_EQ(keys[kMoveY], "90");
        EXPECT_EQ(keys[kDuration], duration);  // untouched: each keeps its own
    }
}

TEST_F(DialogTest, MoveSliderAndTargetBounds) {
    EXPECT_EQ(ZVMoveCommandLayer::posFromSliderValue(0.6f), 60);
    EXPECT_EQ(ZVMoveCommandLayer::posFromSliderValue(0), -300);
    EXPECT_FLOAT_EQ(ZVMoveCommandLayer::sliderValueFromPos(-4), 0.495f);
    EXPECT_FLOAT_EQ(ZVMoveCommandLayer::sliderValueFromPos(900), 1);
    EffectGameObject* move = trigger(901);
    move->setTargetID(999);
    move->settings().moveCommandEasing = 18;
    ui_->selectObject(move);
    auto* dialog = pressEdit<ZVMoveCommandLayer>();
    dialog->stepTarget(1);
    dialog->stepEasing(1);
    EXPECT_EQ(move->getTargetID(), 999);
    EXPECT_EQ(move->settings().moveCommandEasing, 18);
}

// The exclusive pair, on a selection of a touch-triggered move trigger and a
// spawn-triggered pulse trigger (the edit triggers dialog).
TEST_F(DialogTest, ActivationBoxesExcludeEachOtherOnlyWhenTheOtherIsTicked) {
    EffectGameObject* move = trigger(901, 100);
    EffectGameObject* pulse = trigger(1006, 160);
    move->activation().touchTriggered = true;
    pulse->activation().spawnedByTrigger = true;
    ui_->selectObjects({move, pulse});
    auto* dialog = pressEdit<EditTriggersPopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getTouchBox()->getIsActive());
    EXPECT_FALSE(dialog->getSpawnBox()->getIsActive());

    dialog->getTouchBox()->activate();
    EXPECT_TRUE(dialog->getTouchBox()->getIsActive());
    EXPECT_EQ(savedKeys(move).count(kTouch), 1u);
    EXPECT_EQ(savedKeys(pulse).count(kTouch), 1u);
    EXPECT_EQ(savedKeys(pulse).count(kSpawned), 1u);  // the other box was unticked: kept

    dialog->getSpawnBox()->activate();  // the touch box is ticked: touch goes everywhere
    EXPECT_FALSE(dialog->getTouchBox()->getIsActive());
    for (EffectGameObject* t : {move, pulse}) {
        EXPECT_EQ(savedKeys(t).count(kTouch), 0u);
        EXPECT_EQ(savedKeys(t).count(kSpawned), 1u);
    }
    dialog->getSpawnBox()->activate();  // unticking writes false into all
    EXPECT_FALSE(move->activation().spawnedByTrigger || pulse->activation().spawnedByTrigger);
}

TEST_F(DialogTest, OpacityDialogShowsASharedZeroAndSnapsItsSliders) {
    EffectGameObject* a = trigger(1007, 100);
    EffectGameObject* b = trigger(1007, 160);
    for (EffectGameObject* t : {a, b}) t->settings().targetOpacity = 0;
    a->setTargetID(5);
    b->setTargetID(7);
    ui_->selectObjects({a, b});
    auto* dialog = pressEdit<SetupOpacityPopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->getTargetOpacity(), 0);  // not 1.00: the shared value shows
    EXPECT_FLOAT_EQ(dialog->getOpacitySlider()->getValue(), 0);
    EXPECT_EQ(dialog->getGroupField()->getString(), "0");  // mixed group shows 0

    dialog->stepGroup(-1);
    EXPECT_EQ(dialog->getTargetGroup(), 0);
    dialog->stepGroup(1);
    for (auto [slider, written] : {std::pair{0.015f, 0.0f}, {0.985f, 1.0f}, {0.5f, 0.5f}}) {
        dialog->opacityMoved(slider);
        EXPECT_FLOAT_EQ(a->settings().targetOpacity, written) << slider;
    }
    dialog->fadeMoved(0.333f);
    dialog->onClose(nullptr);
    for (EffectGameObject* t : {a, b}) {
        auto keys = savedKeys(t);
        EXPECT_EQ(keys[kTarget], "1");
        EXPECT_EQ(keys[kOpacity], "0.5");
        EXPECT_EQ(keys[kDuration], "3.33");
    }
}

TEST_F(DialogTest, ToggleAndSpawnDialogsWriteTheirFlagsAndLabels) {
    EffectGameObject* toggles[] = {trigger(1049, 100), trigger(1049, 130), trigger(1049, 160)};
    for (EffectGameObject* t : toggles) {
        t->settings().enableGroup = true;
        t->setTargetID(3);
    }
    ui_->selectObjects({toggles[0], toggles[1], toggles[2]});
    auto* dialog = pressEdit<SetupObjectTogglePopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getActivateBox()->getIsActive());
    dialog->pressActivate();
    type(dialog->getGroupField(), "1200");  // clamped
    dialog->onClose(nullptr);
    for (EffectGameObject* t : toggles) {
        auto keys = savedKeys(t);
        EXPECT_EQ(keys.count(kEnable), 0u);
        EXPECT_EQ(keys[kTarget], "999");
    }

    EffectGameObject* spawn = trigger(1268, 200);
    spawn->activation().spawnedByTrigger = true;
    spawn->activation().touchTriggered = false;
    ui_->selectObject(spawn);
    auto* spawnDialog = pressEdit<SetupSpawnPopup>();
    ASSERT_NE(spawnDialog, nullptr);
    spawnDialog->pressTouch();
    spawnDialog->stepGroup(1);
    spawnDialog->onClose(nullptr);
    auto keys = savedKeys(spawn);
    EXPECT_EQ(keys.count(kTouch), 1u);
    EXPECT_EQ(keys.count(kSpawned), 1u);  // the spawn dialog has only the one box
    EXPECT_EQ(keys[kTarget], "1");
}

TEST_F(DialogTest, TargetChangesRewriteOnlyTriggerLabelsThatExist) {
    EffectGameObject* move = trigger(901, 100);
    EffectGameObject* other = trigger(901, 160);
    // A trigger that lost its label is still rewritten, and gets no new one.
    other->removeChildByTag(editor::dialogs::kTriggerLabelTag, true);
    auto* label = dynamic_cast<engine::LabelBMFont*>(move->getChildByTag(editor::dialogs::kTriggerLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "0");
    ui_->selectObjects({move, other});
    auto* dialog = pressEdit<ZVMoveCommandLayer>();
    type(dialog->getTargetField(), "42");
    EXPECT_EQ(label->getString(), "42");
    EXPECT_EQ(other->getTargetID(), 42);
    EXPECT_EQ(other->getChildByTag(editor::dialogs::kTriggerLabelTag), nullptr);
}

}  // namespace
}  // namespace dialogtest
