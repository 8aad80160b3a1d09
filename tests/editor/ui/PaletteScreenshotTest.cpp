// Every palette tab drawn on a hidden surface at 16:9 (1280 x 720) and 4:3
// (1024 x 768), and the rotation knob out under the position slider at those
// sizes and 480 x 320, one window size per suite. Each picture must use only
// resources that exist and show something; with ZV_SCREEN_SHOTS set to a
// folder the pictures are written there for a look.

#include <string>

#include "EditorPictureFixture.h"
#include "editor/ui/palette/PaletteTabs.h"

namespace editoruitest {
namespace {

using testsupport::Small;
using testsupport::Square;
using testsupport::Wide;

template <class W>
class PaletteShot : public EditorPictureTest<W> {
  protected:
    using EditorPictureTest<W>::layer_;
    using EditorPictureTest<W>::ui_;
    void shootEveryTab() {
        // A few placed objects so the level shows behind the palette.
        for (int i = 0; i < 8; ++i) layer_->createObject(i % 2 ? 8 : 1, {45.0f + 30 * i, 105}, true);
        for (int tab = 0; tab < editor::kTabCount; ++tab) {
            ui_->palette().selectBuildTab(tab);
            std::string name = std::string("editor_tab") + std::to_string(tab) + "_" + W::kName;
            this->frames(2);
            testsupport::checkPicture(this->picture(), name);
        }
    }
};

using WidePaletteShot = PaletteShot<Wide>;
using SquarePaletteShot = PaletteShot<Square>;
TEST_F(WidePaletteShot, EveryTab) {
    shootEveryTab();
}
TEST_F(SquarePaletteShot, EveryTab) {
    shootEveryTab();
}

template <class W>
class KnobShot : public testsupport::ShotTest<EditorUITest, W> {
  protected:
    void openWindow(engine::Size window) override {
        this->setUpEditor(window);
        this->openEditor();
    }
};
using Windows = ::testing::Types<Small, Wide, Square>;
TYPED_TEST_SUITE(KnobShot, Windows);

TYPED_TEST(KnobShot, UnderThePositionSlider) {
    const engine::Size win = this->director()->getWinSize();
    this->ui_->toggleMode(editor::EditMode::Edit);
    GameObject* high =
        this->layer_->createObject(1, this->ui_->levelPoint({win.width / 2 - 60, win.height - 20}), true);
    this->ui_->selectObject(high);
    this->ui_->activateRotationControl();
    this->shoot("editor_knob");
}

}  // namespace
}  // namespace editoruitest
