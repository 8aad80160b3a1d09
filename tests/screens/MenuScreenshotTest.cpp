// Every screen drawn on a hidden GL surface at 16:9 (1280 x 720) and 4:3
// (1024 x 768). Each picture must use only resources that exist and must show
// something; with ZV_UI_SHOTS set to a folder the pictures are written there
// as PNG files for a look.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ScreensFixture.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/TextureCache.h"
#include "screens/levels/LevelSelectLayer.h"
#include "screens/loading/LoadingLayer.h"
#include "screens/menu/MenuLayer.h"
#include "screens/moregames/ZVMoreGamesLayer.h"
#include "screens/tutorial/TutorialLayer.h"
#include "state/stats/GameStatsManager.h"
#include "support/OffscreenGL.h"

namespace screenstest {
namespace {

struct Window {
    const char* name;
    int width, height;
};
constexpr Window kWindows[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}};
constexpr int kSurfaceWidth = 1280, kSurfaceHeight = 768;

class ScreenshotTest : public ScreensTest, public ::testing::WithParamInterface<Window> {
  protected:
    void SetUp() override {
        Window w = GetParam();
        // One surface large enough for every window: the picture is drawn
        // and read in its lower-left corner at the window's size.
        auto& gl = surface();
        if (!gl) gl = std::make_unique<testsupport::OffscreenGL>(kSurfaceWidth, kSurfaceHeight);
        ASSERT_TRUE(gl->ok()) << gl->error();
        engine::SpriteFrameCache::get()->removeSpriteFrames();
        engine::TextureCache::get()->removeAllTextures();
        engine::BMFontConfiguration::purgeCache();
        ScreensTest::SetUp();
        setWindow({static_cast<float>(w.width), static_cast<float>(w.height)}, engine::TextureQuality::Auto);
        // A new content scale empties the frame cache; load the sheets at this one.
        for (const char* sheet :
             {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheet03.plist", "ZV_LaunchSheet.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
        engine::MissingResources::clear();
        renderer_ = std::make_unique<engine::GLRenderer>();
    }
    void TearDown() override {
        renderer_.reset();
        ScreensTest::TearDown();
    }
    void shoot(const std::string& name, const std::vector<std::string>& knownMissing = {}) {
        renderer_->renderScene(running());
        engine::Image picture = renderer_->readPixels();
        // Sounds are left out: the test machine has no sound device.
        std::vector<std::string> missing;
        for (const std::string& entry : engine::MissingResources::names())
            if (entry.rfind("sound:", 0) != 0) missing.push_back(entry);
        EXPECT_EQ(missing, knownMissing) << name;
        std::map<uint32_t, int> colours;
        for (int y = 0; y < picture.height(); y += 8)
            for (int x = 0; x < picture.width(); x += 8) {
                engine::Color4B c = picture.pixel(x, y);
                ++colours[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
            }
        EXPECT_GT(colours.size(), 20u) << name << " shows almost nothing";
        if (const char* folder = std::getenv("ZV_UI_SHOTS"); folder && *folder) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(picture.savePng(std::string(folder) + "/" + name + "_" + GetParam().name + ".png"));
        }
    }
    static std::unique_ptr<testsupport::OffscreenGL>& surface() {
        static std::unique_ptr<testsupport::OffscreenGL> gl;
        return gl;
    }
    std::unique_ptr<engine::GLRenderer> renderer_;
};

// The particle lists of the effects are not drawn yet; loading asks for them.
const std::vector<std::string> kParticleLists = {"coinPickupEffect.plist", "explodeEffect.plist",
                                                 "glassDestroy01.plist"};

TEST_P(ScreenshotTest, Loading) {
    run(screens::LoadingLayer::scene(false));
    frames(12);
    shoot("loading");
}

TEST_P(ScreenshotTest, MainMenu) {
    run(screens::MenuLayer::scene(false));
    frames(30);
    shoot("main_menu");
}

TEST_P(ScreenshotTest, LevelPages) {
    run(screens::LevelSelectLayer::scene(0));
    frames(30);
    shoot("levels_first");
    state::GameStatsManager::sharedState()->incrementStat("8", 3);
    director()->replaceScene(screens::LevelSelectLayer::scene(13));
    frames(30);
    shoot("levels_locked");
    director()->replaceScene(screens::LevelSelectLayer::scene(20));
    frames(30);
    shoot("levels_coming_soon");
}

TEST_P(ScreenshotTest, MoreGamesAndTutorial) {
    run(screens::MenuLayer::scene(false));
    frames(2);
    find<screens::MenuLayer>(running())->onMoreGames();
    frames(60);
    shoot("more_games");
    find<screens::ZVMoreGamesLayer>(running())->exitLayer(nullptr);
    frames(60);
    screens::TutorialLayer::create()->show();
    frames(60);
    shoot("tutorial");
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenshotTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// The row of page dots on the level pages draws above the side art, which
// on the narrowest window reaches under the first dots: the current page's
// dot shows white and every other one grey, as drawn.
using LevelDotsTest = ScreenshotTest;
TEST_P(LevelDotsTest, ThePageDotsShowAboveTheSideArt) {
    for (int page : {0, 1}) {
        if (running())
            director()->replaceScene(screens::LevelSelectLayer::scene(page));
        else
            run(screens::LevelSelectLayer::scene(page));
        frames(30);
        auto* screen = find<screens::LevelSelectLayer>(running());
        ASSERT_NE(screen, nullptr);
        renderer_->renderScene(running());
        const engine::Image picture = renderer_->readPixels();
        const float scale = static_cast<float>(GetParam().width) / director()->getWinSize().width;
        const auto& dots = screen->getScrollLayer()->getDots();
        ASSERT_EQ(dots.size(), 21u);
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const engine::Vec2 at = dots[i]->convertToWorldSpaceAR({0, 0}) * scale;
            const engine::Color4B c =
                picture.pixel(static_cast<int>(at.x), picture.height() - 1 - static_cast<int>(at.y));
            const int expected = static_cast<int>(i) == page ? 255 : 166;
            EXPECT_NEAR(c.r, expected, 12) << "page " << page << ", dot " << i;
            EXPECT_NEAR(c.g, expected, 12) << "page " << page << ", dot " << i;
            EXPECT_NEAR(c.b, expected, 12) << "page " << page << ", dot " << i;
        }
        shoot(fmt::format("levels_dots_{}", page));
    }
}

constexpr Window kDotWindows[] = {{"480x320", 480, 320}, {"16x9", 1280, 720}, {"4x3", 1024, 768}};
INSTANTIATE_TEST_SUITE_P(Windows, LevelDotsTest, ::testing::ValuesIn(kDotWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screenstest
