// What the dialogs set acts in the editor's playtest: each trigger is set up
// only through its dialog, opened from the editor's buttons, and the test
// watches the channel, group or object it drives once the player has passed.

#include "DialogFixture.h"
#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/color/ZVColorPicker.h"
#include "editor/dialogs/level/LevelSettingsLayer.h"
#include "editor/dialogs/objects/CustomizeObjectLayer.h"
#include "editor/dialogs/objects/SetGroupIDLayer.h"
#include "editor/dialogs/triggers/SetupObjectTogglePopup.h"
#include "editor/dialogs/triggers/SetupOpacityPopup.h"
#include "editor/dialogs/triggers/SetupPulsePopup.h"
#include "editor/dialogs/triggers/SetupSpawnPopup.h"
#include "editor/dialogs/triggers/ZVMoveCommandLayer.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace dialogtest {
namespace {

using editor::PlayerState;
using editor::dialogs::ColorSelectPopup;
using editor::dialogs::SetGroupIDLayer;
using editor::dialogs::SetupObjectTogglePopup;
using editor::dialogs::SetupOpacityPopup;
using editor::dialogs::SetupPulsePopup;
using editor::dialogs::SetupSpawnPopup;
using editor::dialogs::ZVMoveCommandLayer;

constexpr engine::Color3B kPicked{10, 200, 30};

class DialogPlaytestTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Colours, pulses and fades show in the editor's colour preview.
        game()->setGameVariable(state::GameVariable::EditorColors, true);
        layer_->updateEditorMode();
        game()->setGameVariable(state::GameVariable::PlaytestMusic, false);
    }
    // A block carrying a group, given through the group dialog.
    objects::GameObject* blockInGroup(int group, engine::Vec2 at = {300, 200}) {
        objects::GameObject* block = layer_->createObject(1, at, true);
        ui_->selectObject(block);
        ui_->updateButtons();
        ui_->controls().editGroup->activate();
        auto* dialog = openDialog<SetGroupIDLayer>();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return block;
        type(dialog->getGroupField(), std::to_string(group));
        dialog->onAddGroup();
        dialog->onClose(nullptr);
        return block;
    }
    // A custom colour trigger at x 120 that turns the channel to the picked
    // colour at once, set up through its dialog.
    void colourTriggerFor(int channel) {
        EffectGameObject* t = trigger(899, 120);
        ui_->selectObject(t);
        auto* dialog = pressEdit<ColorSelectPopup>();
        ASSERT_NE(dialog, nullptr);
        type(dialog->getColorIDField(), std::to_string(channel));
        type(dialog->getFadeField(), "0");
        dialog->getPicker()->setColorValue(kPicked);
        dialog->onClose(nullptr);
    }
    // Runs the test until the player is past `x` (and `extra` frames more).
    void playPast(float x, int extra = 2) {
        layer_->onPlaytest();
        ASSERT_EQ(layer_->getPlayerState(), PlayerState::Playtesting);
        for (int i = 0; i < 600 && layer_->getPlayer()->motion().position.x <= x; ++i) frames(1);
        frames(extra);
        ASSERT_GT(layer_->getPlayer()->motion().position.x, x);
        ASSERT_EQ(layer_->getPlayerState(), PlayerState::Playtesting);
    }
};

TEST_F(DialogPlaytestTest, ColourTriggerSetInItsDialogRecoloursItsChannel) {
    colourTriggerFor(7);
    EXPECT_NE(layer_->effects().activeColorForIndex(7), kPicked);

    playPast(120);
    EXPECT_EQ(layer_->effects().activeColorForIndex(7), kPicked);
    layer_->onStopPlaytest();
}

// The object dialog puts a block on a channel; the colour trigger's colour
// reaches the block.
TEST_F(DialogPlaytestTest, ChannelChosenInTheObjectDialogTakesTheTriggersColour) {
    objects::GameObject* block = layer_->createObject(1, {400, 200}, true);
    ui_->selectObject(block);
    auto* customize = pressEdit<editor::dialogs::CustomizeObjectLayer>();
    ASSERT_NE(customize, nullptr);
    customize->getChannelButton(3)->activate();
    customize->onClose(nullptr);

    colourTriggerFor(3);
    ui_->deselectAll();

    playPast(120);
    EXPECT_EQ(block->getColor(), kPicked);
    layer_->onStopPlaytest();
}

TEST_F(DialogPlaytestTest, PulseSetInItsDialogTintsItsChannelWhileItHolds) {
    EffectGameObject* t = trigger(1006, 120);
    ui_->selectObject(t);
    auto* dialog = pressEdit<SetupPulsePopup>();
    ASSERT_NE(dialog, nullptr);
    dialog->selectTargetType(0);
    dialog->selectPulseMode(0);
    type(dialog->getTargetField(), "8");
    type(dialog->getTimeField(SetupPulsePopup::kFadeIn), "0");
    type(dialog->getTimeField(SetupPulsePopup::kHold), "5");
    dialog->getPicker()->setColorValue(kPicked);
    dialog->onClose(nullptr);
    EXPECT_NE(layer_->effects().activeColorForIndex(8), kPicked);

    playPast(120);
    EXPECT_EQ(layer_->effects().activeColorForIndex(8), kPicked);
    layer_->onStopPlaytest();
}

TEST_F(DialogPlaytestTest, OpacityTriggerSetInItsDialogFadesItsGroup) {
    blockInGroup(4);
    EffectGameObject* t = trigger(1007, 120);
    ui_->selectObject(t);
    auto* dialog = pressEdit<SetupOpacityPopup>();
    ASSERT_NE(dialog, nullptr);
    type(dialog->getGroupField(), "4");
    dialog->fadeMoved(0);
    dialog->opacityMoved(0.01f);
    dialog->onClose(nullptr);
    EXPECT_FLOAT_EQ(layer_->effects().opacityModForGroup(4), 1);

    playPast(120);
    EXPECT_FLOAT_EQ(layer_->effects().opacityModForGroup(4), 0);
    layer_->onStopPlaytest();
}

TEST_F(DialogPlaytestTest, ToggleTriggerSetInItsDialogSwitchesItsGroupOff) {
    objects::GameObject* block = blockInGroup(5);
    EffectGameObject* t = trigger(1049, 120);
    t->settings().enableGroup = true;
    ui_->selectObject(t);
    auto* dialog = pressEdit<SetupObjectTogglePopup>();
    ASSERT_NE(dialog, nullptr);
    type(dialog->getGroupField(), "5");
    dialog->pressActivate();  // off: the group is disabled
    dialog->onClose(nullptr);
    EXPECT_FALSE(block->getGroupDisabled());

    playPast(120);
    EXPECT_TRUE(block->getGroupDisabled());
    layer_->onStopPlaytest();
}

// The move dialog sets the move, the group dialog the group it moves, and the
// spawn dialog the touch-triggered spawn that starts a spawn-triggered move.
TEST_F(DialogPlaytestTest, MoveAndSpawnTriggersSetInTheirDialogsMoveTheirGroup) {
    struct Case {
        const char* what;
        bool spawned;
        int group, spawnGroup;
    } cases[] = {{"a move passed by the player", false, 6, 0},
                 {"a move started by a spawn trigger", true, 16, 17}};
    for (const Case& c : cases) {
        objects::GameObject* block = blockInGroup(c.group);
        float startX = block->getRealPosition().x;
        EffectGameObject* move = trigger(901, c.spawned ? 600 : 120);
        ui_->selectObject(move);
        auto* dialog = pressEdit<ZVMoveCommandLayer>();
        ASSERT_NE(dialog, nullptr) << c.what;
        type(dialog->getTargetField(), std::to_string(c.group));
        type(dialog->getXField(), "10");  // one grid step
        type(dialog->getTimeField(), "0");
        if (c.spawned) dialog->getSpawnBox()->activate();
        dialog->onClose(nullptr);

        if (c.spawned) {
            // The move trigger joins a group that the spawn trigger starts.
            ui_->selectObject(move);
            ui_->updateButtons();
            ui_->controls().editGroup->activate();
            auto* groups = openDialog<SetGroupIDLayer>();
            ASSERT_NE(groups, nullptr);
            type(groups->getGroupField(), std::to_string(c.spawnGroup));
            groups->onAddGroup();
            groups->onClose(nullptr);
            auto* spawn = static_cast<EffectGameObject*>(layer_->createObject(1268, {120, 105}, true));
            ui_->selectObject(spawn);
            auto* spawnDialog = pressEdit<SetupSpawnPopup>();
            ASSERT_NE(spawnDialog, nullptr);
            type(spawnDialog->getGroupField(), std::to_string(c.spawnGroup));
            if (!spawnDialog->getTouchBox()->getIsActive()) spawnDialog->pressTouch();
            spawnDialog->onClose(nullptr);
        }

        playPast(140, 10);
        EXPECT_FLOAT_EQ(block->getRealPosition().x, startX + 30) << c.what;
        layer_->onStopPlaytest();
        EXPECT_FLOAT_EQ(block->getRealPosition().x, startX) << c.what;  // back in place
    }
}

// The settings set the start mode and, through their swatch, a channel's own colour.
TEST_F(DialogPlaytestTest, StartModeAndChannelColourSetInTheSettingsAreThePlaytests) {
    layer_->getUILayer()->controls().settings->activate();
    auto* dialog = openDialog<editor::dialogs::LevelSettingsLayer>();
    ASSERT_NE(dialog, nullptr);
    dialog->selectMode(1);  // ship
    dialog->openChannel(1001);
    auto* channel = openDialog<ColorSelectPopup>();
    ASSERT_NE(channel, nullptr);
    channel->getPicker()->setColorValue(kPicked);
    channel->onClose(nullptr);
    dialog->onClose(nullptr);
    EXPECT_NE(layer_->getLevelString().find("6_1001"), std::string::npos);
    layer_->onPlaytest();
    frames(2);
    EXPECT_TRUE(layer_->getPlayer()->motion().flyMode);
    EXPECT_EQ(layer_->effects().activeColorForIndex(1001), kPicked);
    layer_->onStopPlaytest();
}

}  // namespace
}  // namespace dialogtest
