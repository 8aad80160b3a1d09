// The editor's grid as drawn: zoomed all the way out, every vertical grid
// line still covers a pixel, at one pixel to a point and at more.

#include <cmath>
#include <memory>

#include "EditorUIFixture.h"
#include "editor/layer/drawing/DrawGridLayer.h"
#include "editor/ui/shortcuts/EditorShortcuts.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "state/manager/GameVariable.h"
#include "support/Screenshots.h"

namespace editoruitest {
namespace {

constexpr float kGridStep = 30;
constexpr int kZoomOutSteps = 7;  // from 1.0 to the least zoom, 0.3

template <class W>
class GridLinesTest : public EditorUITest {
  protected:
    static void SetUpTestSuite() { testsupport::SuiteSurface<W>::open(); }
    static void TearDownTestSuite() { testsupport::SuiteSurface<W>::close(); }
    void SetUp() override {
        testsupport::OffscreenGL* gl = testsupport::SuiteSurface<W>::gl;
        ASSERT_TRUE(gl->ok()) << gl->error();
        testsupport::emptyPictureCaches();
        setUpEditor({static_cast<float>(W::kWidth), static_cast<float>(W::kHeight)});
        game()->setGameVariable(state::GameVariable::EditorGrid, true);
        renderer_ = std::make_unique<engine::GLRenderer>();
        openEditor();
    }
    void TearDown() override {
        renderer_.reset();
        EditorUITest::TearDown();
    }
    engine::Image picture() {
        renderer_->renderScene(director()->getRunningScene());
        return renderer_->readPixels();
    }
    // Zoomed out, each vertical grid line across the middle 60% of the
    // screen changes a pixel of a row that lies between two horizontal lines
    // (the picture is compared with the grid hidden).
    void expectEveryVerticalLineDrawn() {
        for (int i = 0; i < kZoomOutSteps; ++i) key(editor::keys::kMinus, true);
        ASSERT_NEAR(layer_->getGameLayer()->getScale(), 0.3f, 1e-4f);
        frames(2);
        const engine::Image with = picture();
        layer_->getGridLayer()->setVisible(false);
        const engine::Image without = picture();
        layer_->getGridLayer()->setVisible(true);

        const engine::Size win = director()->getWinSize();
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
    std::unique_ptr<engine::GLRenderer> renderer_;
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
