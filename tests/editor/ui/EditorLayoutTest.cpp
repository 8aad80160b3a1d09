// The editor's controls at 480 x 320, 16:9 and 4:3, in build and edit mode
// and with the rotation knob out, also right under the position slider: they
// stand where their layout puts them, over the level, but none is drawn over
// another.

#include <string>
#include <vector>

#include "EditorUIFixture.h"
#include "support/LayoutCheck.h"

namespace editoruitest {
namespace {

using editor::EditMode;

class EditorLayoutTest : public EditorUITest, public ::testing::WithParamInterface<engine::Size> {
  protected:
    void SetUp() override {
        setUpEditor(GetParam());
        openEditor();
    }
    void check(const std::string& what) {
        frames(2);
        testsupport::LayoutRules rules;
        rules.frames = false;  // the controls stand over the level on purpose
        if (ui_->rotationControl()->isVisible()) rules.controls.push_back(ui_->rotationControl());
        for (const std::string& fault : testsupport::layoutFaults(ui_, rules))
            ADD_FAILURE() << what << " at " << GetParam().width << " x " << GetParam().height << ": "
                          << fault;
    }
};

TEST_P(EditorLayoutTest, NoControlIsDrawnOverAnother) {
    check("build mode");
    ui_->toggleMode(EditMode::Edit);
    const engine::Size win = director()->getWinSize();
    GameObject* block = layer_->createObject(1, ui_->levelPoint({200, win.height - 70}), true);
    ui_->selectObject(block);
    ui_->updateButtons();
    check("edit mode");
    ui_->activateRotationControl();
    check("the knob out");
    ui_->deactivateRotationControl();

    // Right under the position slider, the knob's handle at rest would lie on
    // it: the knob shows it elsewhere on its circle, and nothing turns.
    GameObject* high = layer_->createObject(1, ui_->levelPoint({win.width / 2 - 60, win.height - 20}), true);
    ui_->selectObject(high);
    ui_->activateRotationControl();
    check("the knob out below the slider");
    EXPECT_EQ(high->getRotation(), 0);
    EXPECT_NEAR((ui_->rotationControl()->knobPosition()).length(), editor::ZVRotationControl::kRadius, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Windows, EditorLayoutTest, testsupport::layoutWindows(), testsupport::windowName);

}  // namespace
}  // namespace editoruitest
