// The garage, the achievements and statistics lists and the achievement
// banner drawn on a hidden GL surface at 16:9 (1280 x 720) and 4:3 (1024 x
// 768). Each picture must use only resources that exist and show something;
// with ZV_SCREEN_SHOTS set to a folder the pictures are written there as PNG
// files for a look. Run one window size per program run
// (--gtest_filter='*16x9' or '*4x3'): a second hidden surface in one process
// may draw nothing.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ScreensFixture.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/TextureCache.h"
#include "screens/garage/ZVGarageLayer.h"
#include "screens/lists/AchievementBar.h"
#include "screens/lists/AchievementsLayer.h"
#include "screens/lists/ListRegistration.h"
#include "screens/lists/StatsLayer.h"
#include "state/achievements/AchievementManager.h"
#include "state/stats/GameStatsManager.h"
#include "support/OffscreenGL.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/lists/ListRowFactory.h"

namespace screenstest {
namespace {

struct Window {
    const char* name;
    int width, height;
};
constexpr Window kWindows[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}};

// Runs each test once per window. The drawing surface is shared by all of them, while caches, row
// factories and renderer are set up anew for every test.
class GarageShotTest : public ScreensTest, public ::testing::WithParamInterface<Window> {
  protected:
    void SetUp() override {
        Window w = GetParam();
        // One surface for the whole run, made at the first window's size.
        static testsupport::OffscreenGL gl(w.width, w.height);
        // A failure here ends SetUp, and gtest then skips the test body but still calls TearDown,
        // where resetting an empty renderer_ is harmless.
        ASSERT_TRUE(gl.ok()) << gl.error();
        // These caches outlive a single test. Emptying them first keeps frames, textures and fonts
        // loaded for one test from being reused in the next.
        engine::SpriteFrameCache::get()->removeSpriteFrames();
        engine::TextureCache::get()->removeAllTextures();
        engine::BMFontConfiguration::purgeCache();
        ScreensTest::SetUp();
        setWindow({static_cast<float>(w.width), static_cast<float>(w.height)}, engine::TextureQuality::Auto);
        for (const char* sheet :
             {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheet03.plist", "ZV_LaunchSheet.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
        // Cleared after the sheets are loaded, so shoot() judges only what is found missing from
        // here on.
        engine::MissingResources::clear();
        screens::registerListRows();
        renderer_ = std::make_unique<engine::GLRenderer>();
    }
    void TearDown() override {
        renderer_.reset();
        ui::ListRowFactories::clear();
        ScreensTest::TearDown();
    }
    // Draws the running scene, then checks the missing names and the colours of the picture. The
    // list of missing names is not cleared between shots, so a name missed in one picture is
    // reported for the later ones of the same test too.
    void shoot(const std::string& name) {
        renderer_->renderScene(running());
        engine::Image picture = renderer_->readPixels();
        std::vector<std::string> missing;
        for (const std::string& entry : engine::MissingResources::names())
            if (entry.rfind("sound:", 0) != 0) missing.push_back(entry);
        EXPECT_EQ(missing, std::vector<std::string>{}) << name;
        // Samples every eighth pixel in both directions, 160 x 90 points for a 1280 x 720 picture.
        // Red, green and blue are packed into one key and alpha is left out, so the map's size is
        // the number of distinct colours; an empty picture has one.
        std::map<uint32_t, int> colours;
        for (int y = 0; y < picture.height(); y += 8)
            for (int x = 0; x < picture.width(); x += 8) {
                engine::Color4B c = picture.pixel(x, y);
                ++colours[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
            }
        EXPECT_GT(colours.size(), 20u) << name << " shows almost nothing";
        // An unset or empty variable means nothing is written.
        if (const char* folder = std::getenv("ZV_SCREEN_SHOTS"); folder && *folder) {
            std::filesystem::create_directories(folder);
            // The window's name ends the file name, as in garage_cubes_16x9.png, so the two sizes
            // do not overwrite each other.
            EXPECT_TRUE(picture.savePng(std::string(folder) + "/" + name + "_" + GetParam().name + ".png"));
        }
    }
    // Shows a layer on an empty scene and takes its picture. The two frames let the new scene
    // become the running one before running() is asked for it, and the sixty after showLayer let
    // the layer settle.
    template <class Layer>
    void openOver(const char* name) {
        director()->replaceScene(engine::Scene::create());
        frames(2);
        Layer* layer = Layer::create();
        running()->addChild(layer, 100);
        layer->showLayer(false);
        frames(60);
        shoot(name);
    }
    std::unique_ptr<engine::GLRenderer> renderer_;
};

TEST_P(GarageShotTest, Garage) {
    // The choices are made before the scene is built, so the garage opens with them already in
    // place.
    game()->unlockIcon(5, state::IconType::Ship);
    game()->unlockIcon(2, state::IconType::Special);
    game()->setPlayerShip(5);
    game()->setPlayerIconType(state::IconType::Ship);
    game()->setPlayerColor(2);
    game()->setPlayerColor2(1);
    state::GameStatsManager::sharedState()->incrementStat("6", 42);
    run(screens::ZVGarageLayer::scene());
    frames(30);
    shoot("garage_cubes");
    auto* garage = find<screens::ZVGarageLayer>(running());
    ASSERT_NE(garage, nullptr);
    garage->selectPage(state::IconType::Robot);
    frames(2);
    shoot("garage_robots");
    garage->selectPage(state::IconType::Special);
    // Pages count from 0, so this is the third and last page of colours.
    garage->getColorBar()->goToPage(2);
    frames(2);
    shoot("garage_trails");
    garage->selectPage(state::IconType::Cube);
    // Cube 13 has not been unlocked here, so the tap brings up the alert that says how to earn it;
    // the frames that follow give it time to appear.
    tap(centreOf(garage->getPage(state::IconType::Cube)->itemForId(13)));
    frames(30);
    shoot("garage_locked");
}

TEST_P(GarageShotTest, Lists) {
    // One achievement at 100 and one at 30 put different states of progress into the same list.
    game()->reportAchievementWithID("zarvix.ach.attempt01", 100, true);
    state::AchievementManager::sharedState()->reportAchievementWithID("zarvix.ach.attempt02", 30, true);
    run(engine::Scene::create());
    openOver<screens::AchievementsLayer>("achievements");
    state::GameStatsManager::sharedState()->incrementStat("1", 1234);
    openOver<screens::StatsLayer>("stats");
    // No new scene is set, so the banner is drawn over the statistics layer that is still showing.
    screens::AchievementBar::create("Persistence", "Tried 100 times.", "color2_07")->show();
    frames(70);
    shoot("achievement_bar");
}

// The window's name becomes the end of the test name, as in Windows/GarageShotTest.Lists/4x3,
// which is what the filters for one window size match.
INSTANTIATE_TEST_SUITE_P(Windows, GarageShotTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screenstest
