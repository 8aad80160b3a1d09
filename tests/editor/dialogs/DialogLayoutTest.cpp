// The object and level dialogs laid out at 480 x 320, 16:9 and 4:3: no
// button or text crosses the edge of a panel it stands on, and no button is
// drawn over another button or a text.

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
#include "state/levels/LevelSettingsObject.h"
#include "support/LayoutCheck.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/FramedPopup.h"

namespace dialogtest {
namespace {

namespace d = editor::dialogs;

// Long enough for a popup that scales in to finish.
constexpr int kSettleFrames = 40;

class DialogLayoutTest : public DialogTest, public ::testing::WithParamInterface<engine::Size> {
  protected:
    void SetUp() override {
        setUpEditor(GetParam());
        d::DialogOpener::install();
        openEditor();
    }
    // The dialog `open` shows, settled, checked; `onFrame` names what stands
    // on an edge by design.
    void check(const std::string& what, const std::function<engine::Node*()>& open,
               const std::function<std::vector<const engine::Node*>(engine::Node*)>& onFrame = {}) {
        engine::Node* dialog = open();
        ASSERT_NE(dialog, nullptr) << what;
        frames(kSettleFrames);
        testsupport::LayoutRules rules;
        if (onFrame) rules.onFrame = onFrame(dialog);
        for (const std::string& fault : testsupport::layoutFaults(dialog, rules))
            ADD_FAILURE() << what << " at " << GetParam().width << " x " << GetParam().height << ": "
                          << fault;
        if (auto* popup = dynamic_cast<ui::FramedPopup*>(dialog))
            popup->closePopup();
        else
            dialog->removeFromParent();
        ui_->deselectAll();
        frames(1);
    }
    template <class Dialog>
    static std::function<engine::Node*()> shown(Dialog* dialog) {
        return [dialog]() -> engine::Node* {
            if (dialog) dialog->show();
            return dialog;
        };
    }
};

TEST_P(DialogLayoutTest, ObjectDialogsStayInsideTheirFrames) {
    check("group", [this]() -> engine::Node* {
        objects::GameObject* a = layer_->createObject(1, {100, 200}, true);
        objects::GameObject* b = layer_->createObject(1, {160, 200}, true);
        a->addToGroup(2);
        b->addToGroup(7);
        ui_->selectObjects({a, b});
        ui_->updateButtons();
        ui_->controls().editGroup->activate();
        return openDialog<d::SetGroupIDLayer>();
    });
    // One object: its Copy and Paste stand beside the panel.
    check("group of one", [this]() -> engine::Node* {
        ui_->selectObject(layer_->createObject(1, {100, 200}, true));
        ui_->updateButtons();
        ui_->controls().editGroup->activate();
        return openDialog<d::SetGroupIDLayer>();
    });
}

TEST_P(DialogLayoutTest, TheCustomiseDialogStaysInsideItsFrame) {
    check("customise", [this]() -> engine::Node* {
        ui_->selectObject(layer_->createObject(1, {100, 200}, true));
        return pressEdit<d::CustomizeObjectLayer>();
    });
}

TEST_P(DialogLayoutTest, BothFormsOfTheLevelSettingsStayInsideTheirFrame) {
    check("settings", [this]() -> engine::Node* {
        ui_->controls().settings->activate();
        return openDialog<d::LevelSettingsLayer>();
    });
    check("start position", [this]() -> engine::Node* {
        ui_->selectObject(layer_->createObject(31, {100, 200}, true));
        return pressEdit<d::LevelSettingsLayer>();
    });
}

TEST_P(DialogLayoutTest, LevelDialogsStayInsideTheirFrames) {
    check("colour channel",
          shown(d::ColorSelectPopup::create(layer_->getLevelSettings()->getColorManager(), 1002)));
    check("pages", shown(d::ZVColorSetupLayer::create(layer_->getLevelSettings())));
    check("ground", shown(d::SelectArtLayer::create(d::SelectArtType::Ground)));
    check("font", shown(d::SelectFontLayer::create(layer_->getLevelSettings())));
    check("special", shown(d::ZVSpecialColorSelect::create(1003, nullptr)));
    // The reset stands on the corner of the sliders' box, the close button on
    // the panel's corner.
    check("hsv", shown(d::HSVWidgetPopup::create(d::kMixedHSV, nullptr, "")), [](engine::Node* n) {
        return std::vector<const engine::Node*>{
            static_cast<d::HSVWidgetPopup*>(n)->getWidget()->getResetButton()};
    });
    check("guidelines", shown(d::CreateGuidelinesLayer::create(layer_->getLevelSettings())),
          [](engine::Node* n) {
              return std::vector<const engine::Node*>{
                  static_cast<d::CreateGuidelinesLayer*>(n)->getCloseButton()};
          });
}

// The trigger dialogs, each opened by the edit button on its trigger: no
// button or title crosses a frame or another button. (Their value fields are
// lower than a text with the rounded edges of its box, and their captions
// stand close over the sliders, so texts and sliders are not checked here.)
TEST_P(DialogLayoutTest, TriggerDialogsKeepTheirButtonsAndTitlesOffTheFrames) {
    const std::pair<const char*, int> rows[] = {{"colour trigger", 899}, {"move", 901},    {"pulse", 1006},
                                                {"opacity", 1007},       {"toggle", 1049}, {"spawn", 1268}};
    for (const auto& [name, id] : rows) {
        ui_->selectObject(layer_->createObject(id, {100, 200}, true));
        ui_->updateButtons();
        ui_->controls().editObject->activate();
        engine::Node* dialog = nullptr;
        for (engine::Node* child : scene_->getChildren())
            if (dynamic_cast<d::DialogPopup*>(child)) dialog = child;
        ASSERT_NE(dialog, nullptr) << name;
        frames(kSettleFrames);
        auto* title = static_cast<d::DialogPopup*>(dialog)->getTitleLabel();
        const std::string titleText = title ? "text \"" + title->getString() + "\"" : "button";
        for (const std::string& fault : testsupport::layoutFaults(dialog))
            if (fault.starts_with("button") || fault.starts_with(titleText))
                ADD_FAILURE() << name << " at " << GetParam().width << " x " << GetParam().height << ": "
                              << fault;
        static_cast<d::DialogPopup*>(dialog)->closePopup();
        ui_->deselectAll();
        frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogLayoutTest, testsupport::layoutWindows(), testsupport::windowName);

}  // namespace
}  // namespace dialogtest
