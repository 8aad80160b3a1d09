// Keys in the editor's dialogs: Escape, the controller's B and the back key
// reach only the dialog on top, which closes as its "OK" closes it; none of
// them opens the editor's pause screen under the dialog. The keys go through
// the director's own key and back-key dispatch.

#include <functional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/color/ConfigureHSVWidget.h"
#include "editor/dialogs/color/HSVWidgetPopup.h"
#include "editor/dialogs/color/ZVColorSetupLayer.h"
#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "editor/dialogs/common/DialogValues.h"
#include "editor/dialogs/level/CreateGuidelinesLayer.h"
#include "editor/dialogs/level/LevelSettingsLayer.h"
#include "editor/dialogs/level/SelectArtLayer.h"
#include "editor/dialogs/level/SelectFontLayer.h"
#include "editor/dialogs/objects/CustomizeObjectLayer.h"
#include "editor/dialogs/objects/SetGroupIDLayer.h"
#include "editor/dialogs/objects/SetIDLayer.h"
#include "editor/dialogs/triggers/EditTriggersPopup.h"
#include "editor/dialogs/triggers/SetupObjectTogglePopup.h"
#include "editor/dialogs/triggers/SetupOpacityPopup.h"
#include "editor/dialogs/triggers/SetupPulsePopup.h"
#include "editor/dialogs/triggers/SetupSpawnPopup.h"
#include "editor/dialogs/triggers/ZVMoveCommandLayer.h"
#include "editor/ui/pause/EditorPauseLayer.h"
#include "engine/input/KeyCodes.h"
#include "state/levels/LevelSettingsObject.h"

namespace dialogtest {
namespace {

using namespace editor::dialogs;
using editor::EditorPauseLayer;

// How a back key arrives: as a key through the keyboard dispatch, or as the
// platform's back button.
struct BackWay {
    const char* name;
    int key;  // 0: the back button itself
};
constexpr BackWay kBackWays[] = {
    {"Escape", engine::KEY_Escape}, {"Controller_B", engine::CONTROLLER_B}, {"back", 0}};

class DialogKeysTest : public DialogTest {
  protected:
    void back(const BackWay& way) {
        if (way.key) {
            key(way.key);
        } else {
            director()->dispatchBackKey();
            frames(1);
        }
    }
    template <class T>
    static T* find(engine::Node* root) {
        for (engine::Node* child : root->getChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) return t;
            if (T* deeper = find<T>(child)) return deeper;
        }
        return nullptr;
    }
    EditorPauseLayer* pause() { return find<EditorPauseLayer>(scene_); }
    bool inScene(engine::Node* node) { return node && node->getParent() && node->isRunning(); }
    template <class Dialog>
    Dialog* editPair(int id) {
        EffectGameObject* a = trigger(id, 100);
        EffectGameObject* b = trigger(id, 160);
        ui_->selectObjects({a, b});
        return pressEdit<Dialog>();
    }
    template <class Dialog>
    Dialog* shown(Dialog* dialog) {
        if (dialog) dialog->show();
        frames(1);
        return dialog;
    }
    state::LevelSettingsObject* settings() { return layer_->getLevelSettings(); }

    struct DialogRow {
        const char* name;
        std::function<engine::Node*()> open;
    };
    // Every editor dialog, opened as the editor opens it where it has a button for it.
    std::vector<DialogRow> rows() {
        return {
            {"colour trigger", [this] { return editPair<ColorSelectPopup>(899); }},
            {"colour channel",
             [this] { return shown(ColorSelectPopup::create(settings()->getColorManager(), 1002)); }},
            {"channel pages", [this] { return shown(ZVColorSetupLayer::create(settings())); }},
            {"special colour", [this] { return shown(ZVSpecialColorSelect::create(1003, nullptr)); }},
            {"hsv", [this] { return shown(HSVWidgetPopup::create(kMixedHSV, nullptr, "")); }},
            {"customise",
             [this] {
                 ui_->selectObject(layer_->createObject(1, {100, 200}, true));
                 return pressEdit<CustomizeObjectLayer>();
             }},
            {"coin id",
             [this] {
                 ui_->selectObject(layer_->createObject(142, {100, 200}, true));
                 return pressEdit<SetIDLayer>();
             }},
            {"level settings",
             [this] {
                 ui_->controls().settings->activate();
                 return openDialog<LevelSettingsLayer>();
             }},
            {"start position",
             [this] {
                 ui_->selectObject(layer_->createObject(31, {100, 200}, true));
                 return pressEdit<LevelSettingsLayer>();
             }},
            {"ground art", [this] { return shown(SelectArtLayer::create(SelectArtType::Ground)); }},
            {"font", [this] { return shown(SelectFontLayer::create(settings())); }},
            {"move", [this] { return editPair<ZVMoveCommandLayer>(901); }},
            {"pulse", [this] { return editPair<SetupPulsePopup>(1006); }},
            {"opacity", [this] { return editPair<SetupOpacityPopup>(1007); }},
            {"toggle", [this] { return editPair<SetupObjectTogglePopup>(1049); }},
            {"spawn", [this] { return editPair<SetupSpawnPopup>(1268); }},
            {"edit triggers",
             [this] {
                 EffectGameObject* a = trigger(901, 100);
                 EffectGameObject* b = trigger(1006, 160);
                 ui_->selectObjects({a, b});
                 return pressEdit<EditTriggersPopup>();
             }},
            {"group",
             [this] {
                 ui_->selectObject(layer_->createObject(1, {100, 200}, true));
                 ui_->updateButtons();
                 ui_->controls().editGroup->activate();
                 return openDialog<SetGroupIDLayer>();
             }},
            {"guidelines", [this] { return shown(CreateGuidelinesLayer::create(settings())); }},
        };
    }
};

TEST_F(DialogKeysTest, EveryBackKeyClosesOnlyTheDialogAndTheEditorHasItsKeysAfter) {
    for (const DialogRow& row : rows()) {
        for (const BackWay& way : kBackWays) {
            SCOPED_TRACE(std::string(row.name) + " / " + way.name);
            engine::Ref<engine::Node> dialog(row.open());
            ASSERT_NE(dialog.get(), nullptr);
            ASSERT_TRUE(inScene(dialog.get()));
            back(way);
            EXPECT_FALSE(inScene(dialog.get()));
            EXPECT_EQ(pause(), nullptr);
            // The editor answers its own keys again: Escape pauses it, and Escape resumes.
            key(engine::KEY_Escape);
            EXPECT_NE(pause(), nullptr);
            key(engine::KEY_Escape);
            frames(2);
            EXPECT_EQ(pause(), nullptr);
            ui_->deselectAll();
        }
    }
}

// The back key is the dialog's "OK": what closing writes is written.
TEST_F(DialogKeysTest, EscapeWritesWhatOkWrites) {
    EffectGameObject* a = trigger(899, 100);
    ui_->selectObject(a);
    auto* dialog = pressEdit<ColorSelectPopup>();
    ASSERT_NE(dialog, nullptr);
    dialog->getHSVWidget()->sliderMoved(ConfigureHSVWidget::kHue, 0.25f);
    // The alert's own button keys are not the dialog's: they would close it unsaved.
    key(engine::KEY_Space);
    key(engine::CONTROLLER_X);
    EXPECT_EQ(openDialog<ColorSelectPopup>(), dialog);
    key(engine::KEY_Escape);
    EXPECT_EQ(a->settings().hsvValue.hue, -90);
    EXPECT_EQ(openDialog<ColorSelectPopup>(), nullptr);
}

// A dialog opened from a dialog: the keys close the one on top, then the one beneath.
TEST_F(DialogKeysTest, KeysCloseTheTopDialogFirst) {
    ui_->selectObject(trigger(899, 100));
    auto* colour = pressEdit<ColorSelectPopup>();
    ASSERT_NE(colour, nullptr);
    engine::Ref<HSVWidgetPopup> hsv(shown(HSVWidgetPopup::create(kMixedHSV, nullptr, "")));
    key(engine::CONTROLLER_B);
    EXPECT_FALSE(inScene(hsv.get()));
    EXPECT_EQ(openDialog<ColorSelectPopup>(), colour);
    key(engine::KEY_Escape);
    EXPECT_EQ(openDialog<ColorSelectPopup>(), nullptr);
    EXPECT_EQ(pause(), nullptr);
}

// While it records, the recorder keeps every back key; the editor's shortcuts
// do not reach the editor beneath it either.
TEST_F(DialogKeysTest, RecorderIgnoresBackKeysWhileRecording) {
    ui_->selectObject(layer_->createObject(1, {100, 200}, true));
    auto* recorder = shown(CreateGuidelinesLayer::create(settings()));
    ASSERT_NE(recorder, nullptr);
    recorder->onRecord();
    const std::size_t before = objects().size();
    for (const BackWay& way : kBackWays) {
        SCOPED_TRACE(way.name);
        back(way);
        EXPECT_TRUE(recorder->isRecording());
        EXPECT_EQ(openDialog<CreateGuidelinesLayer>(), recorder);
        EXPECT_EQ(pause(), nullptr);
    }
    key('D', false, true);  // the editor's duplicate of the selection
    EXPECT_EQ(objects().size(), before);
    recorder->onStop();
    key(engine::KEY_Escape);
    EXPECT_EQ(openDialog<CreateGuidelinesLayer>(), nullptr);
    EXPECT_EQ(pause(), nullptr);
}

}  // namespace
}  // namespace dialogtest
