// The editor's grid as drawn: zoomed all the way out, every vertical grid
// line still covers a pixel, at one pixel to a point and at more.

#include <cmath>

#include "EditorPictureFixture.h"
#include "editor/layer/drawing/DrawGridLayer.h"
#include "editor/ui/shortcuts/EditorShortcuts.h"
#include "state/manager/GameVariable.h"

namespace editoruitest {
namespace {

constexpr float kGridStep = 30;
constexpr int kZoomOutSteps = 7;  // from 1.0 to the least zoom, 0.3

template <class W>
class GridLinesTest : public EditorPictureTest<W> {
  protected:
    using EditorPictureTest<W>::layer_;
    using EditorPictureTest<W>::ui_;
    // Zoomed out, each vertical grid line across the middle 60% of the
    // screen changes a pixel of a row that lies between two horizontal lines
    // (the picture is compared with the grid hidden).
    void expectEveryVerticalLineDrawn() {
        this->game()->setGameVariable(state::GameVariable::EditorGrid, true);
        for (int i = 0; i < kZoomOutSteps; ++i) this->key(editor::keys::kMinus, true);
        ASSERT_NEAR(layer_->getGameLayer()->getScale(), 0.3f, 1e-4f);
        this->frames(2);
        const engine::Image with = this->picture();
        layer_->getGridLayer()->setVisible(false);
        const engine::Image without = this->picture();
        layer_->getGridLayer()->setVisible(true);

        const engine::Size win = this->director()->getWinSize();
        const float pixelsPerPoint = static_cast<float>(W::kHeight) / win.height;
        const engine::Vec2 left = ui_->levelPoint({win.width * 0.2f, win.height * 0.7f});
        const engine::Vec2 right = ui_->levelPoint({win.width * 0.8f, win.height * 0.7f});
        // Halfway between two horizontal lines.
        const float rowLevelY = std::floor(left.y / kGridStep) * kGridStep + kGridStep / 2;
        const int row =
            W::kHeight - 1 - static_cast<int>(ui_->screenPoint({left.x, rowLevelY}).y * pixelsPerPoint);
        int lines = 0, missing = 0;
        for (float x = std::ceil(left.x / kGridStep) * kGridStep; x < right.x; x += kGridStep) {
            const int column = static_cast<int>(ui_->screenPoint({x, rowLevelY}).x * pixelsPerPoint);
            bool drawn = false;
            for (int c = column - 1; c <= column + 1; ++c) {
                engine::Color4B a = with.pixel(c, row), b = without.pixel(c, row);
                drawn |= a.r != b.r || a.g != b.g || a.b != b.b;
            }
            ++lines;
            if (!drawn) ++missing;
        }
        EXPECT_GT(lines, 20);
        EXPECT_EQ(missing, 0) << "of " << lines << " lines";
    }
};

using SmallGridLines = GridLinesTest<testsupport::Small>;
using WideGridLines = GridLinesTest<testsupport::Wide>;

TEST_F(SmallGridLines, ZoomedOutEveryLineIsDrawn) {
    expectEveryVerticalLineDrawn();
}
TEST_F(WideGridLines, ZoomedOutEveryLineIsDrawn) {
    expectEveryVerticalLineDrawn();
}

}  // namespace
}  // namespace editoruitest
