// Every palette tab drawn on a hidden surface at 16:9 (1280 x 720) and 4:3
// (1024 x 768), one window size per suite. Each picture must use only
// resources that exist and show something; with ZV_SCREEN_SHOTS set to a
// folder the pictures are written there for a look.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "EditorUIFixture.h"
#include "editor/ui/palette/PaletteTabs.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/TextureCache.h"
#include "support/OffscreenGL.h"

namespace editoruitest {
namespace {

struct Wide {
    static constexpr const char* kName = "16x9";
    static constexpr int kWidth = 1280, kHeight = 720;
};
struct Square {
    static constexpr const char* kName = "4x3";
    static constexpr int kWidth = 1024, kHeight = 768;
};

template <class W>
class PaletteShot : public EditorUITest {
  protected:
    static void SetUpTestSuite() { gl_ = new testsupport::OffscreenGL(W::kWidth, W::kHeight); }
    static void TearDownTestSuite() {
        delete gl_;
        gl_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(gl_->ok()) << gl_->error();
        engine::SpriteFrameCache::get()->removeSpriteFrames();
        engine::TextureCache::get()->removeAllTextures();
        engine::BMFontConfiguration::purgeCache();
        setUpEditor({static_cast<float>(W::kWidth), static_cast<float>(W::kHeight)});
        renderer_ = std::make_unique<engine::GLRenderer>();
        openEditor();
    }
    void TearDown() override {
        renderer_.reset();
        EditorUITest::TearDown();
    }
    void shootEveryTab() {
        // A few placed objects so the level shows behind the palette.
        for (int i = 0; i < 8; ++i) layer_->createObject(i % 2 ? 8 : 1, {45.0f + 30 * i, 105}, true);
        for (int tab = 0; tab < editor::kTabCount; ++tab) {
            ui_->palette().selectBuildTab(tab);
            std::string name = std::string("editor_tab") + std::to_string(tab) + "_" + W::kName;
            frames(2);
            renderer_->renderScene(director()->getRunningScene());
            engine::Image picture = renderer_->readPixels();
            EXPECT_EQ(engine::MissingResources::names(), std::vector<std::string>{}) << name;
            int lit = 0;
            for (int y = 0; y < picture.height(); y += 4)
                for (int x = 0; x < picture.width(); x += 4) {
                    engine::Color4B c = picture.pixel(x, y);
                    if (c.r + c.g + c.b > 30) ++lit;
                }
            EXPECT_GT(lit, 500) << name << " shows almost nothing";
            if (const char* folder = std::getenv("ZV_SCREEN_SHOTS"); folder && *folder) {
                std::filesystem::create_directories(folder);
                EXPECT_TRUE(picture.savePng(std::string(folder) + "/" + name + ".png"));
            }
        }
    }
    static testsupport::OffscreenGL* gl_;
    std::unique_ptr<engine::GLRenderer> renderer_;
};
template <class W>
testsupport::OffscreenGL* PaletteShot<W>::gl_ = nullptr;

using WidePaletteShot = PaletteShot<Wide>;
using SquarePaletteShot = PaletteShot<Square>;
TEST_F(WidePaletteShot, EveryTab) {
    shootEveryTab();
}
TEST_F(SquarePaletteShot, EveryTab) {
    shootEveryTab();
}

}  // namespace
}  // namespace editoruitest
