// The editor's controls at 480 x 320, 16:9 and 4:3, in build and edit mode
// and with the rotation knob out: they stand where their layout puts them,
// over the level, but none is drawn over another.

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
    GameObject* high =
        layer_->createObject(1, ui_->levelPoint({200, director()->getWinSize().height - 70}), true);
    ui_->selectObject(high);
    ui_->updateButtons();
    check("edit mode");
    ui_->activateRotationControl();
    check("the knob out");
}

INSTANTIATE_TEST_SUITE_P(Windows, EditorLayoutTest, testsupport::layoutWindows(), testsupport::windowName);

}  // namespace
}  // namespace editoruitest
