// Every screen of this folder drawn on a hidden surface at 16:9 (1280 x 720)
// and 4:3 (1024 x 768). Each picture must use only resources that exist and
// show something; with ZV_SCREEN_SHOTS set to a folder the pictures are
// written there as PNG files for a look.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "ScreenFixture.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/TextureCache.h"
#include "screens/options/KeybindingsLayer.h"
#include "screens/options/MoreOptionsLayer.h"
#include "screens/options/MoreVideoOptionsLayer.h"
#include "screens/options/OptionsLayer.h"
#include "screens/options/VideoOptionsLayer.h"
#include "screens/support/SupportLayer.h"
#include "screens/vault/SecretLayer.h"
#include "support/OffscreenGL.h"

namespace screentest {
namespace {

// A window shape as a type, because a typed suite takes types as its parameters. kName ends each
// picture's file name, so it must differ between the shapes, or the second run would overwrite the
// first one's pictures.
struct Wide {
    static constexpr const char* kName = "16x9";
    static constexpr int kWidth = 1280, kHeight = 720;
};
struct Square {
    static constexpr const char* kName = "4x3";
    static constexpr int kWidth = 1024, kHeight = 768;
};

// One surface per window size, made when its suite starts and dropped when it ends.
template <class W>
class ScreenshotTest : public ScreenTest {
  protected:
    // One surface serves all tests of a shape. Whether it was made properly is checked in SetUp(),
    // where a failure can stop the test.
    static void SetUpTestSuite() { gl_ = new testsupport::OffscreenGL(W::kWidth, W::kHeight); }
    static void TearDownTestSuite() {
        delete gl_;
        gl_ = nullptr;
    }
    // Calls setUpScreen() instead of the base SetUp(), which would fix the window at 480 x 320.
    // The caches go first: they are shared, and GL textures belong to the context they were made
    // in. setUpScreen() then loads the sheets again for this surface.
    void SetUp() override {
        ASSERT_TRUE(gl_->ok()) << gl_->error();
        engine::SpriteFrameCache::get()->removeSpriteFrames();
        engine::TextureCache::get()->removeAllTextures();
        engine::BMFontConfiguration::purgeCache();
        setUpScreen({static_cast<float>(W::kWidth), static_cast<float>(W::kHeight)});
        renderer_ = std::make_unique<engine::GLRenderer>();
    }
    // The renderer goes before the director is reset and while the surface still exists. After a
    // failed SetUp() it is null and the reset does nothing.
    void TearDown() override {
        renderer_.reset();
        ScreenTest::TearDown();
    }
    void shoot(const std::string& screen) {
        std::string name = screen + "_" + W::kName;
        // Sixty frames of 1/60 s give one second, so pop-ins come to rest before the picture is
        // taken.
        frames(60);
        renderer_->renderScene(director()->getRunningScene());
        engine::Image picture = renderer_->readPixels();
        EXPECT_EQ(engine::MissingResources::names(), std::vector<std::string>{}) << name;
        // Every fourth pixel in both directions is sampled, 320 x 180 = 57600 points at 1280 x
        // 720. A point is lit when its channels add up to more than 30, so (10, 10, 10) still
        // counts as dark.
        int lit = 0;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4) {
                engine::Color4B c = picture.pixel(x, y);
                if (c.r + c.g + c.b > 30) ++lit;
            }
        EXPECT_GT(lit, 500) << name << " shows almost nothing";
        // An unset and an empty variable both mean that no file is written.
        if (const char* folder = std::getenv("ZV_SCREEN_SHOTS"); folder && *folder) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(picture.savePng(std::string(folder) + "/" + name + ".png"));
        }
    }
    static testsupport::OffscreenGL* gl_;
    std::unique_ptr<engine::GLRenderer> renderer_;
};
template <class W>
testsupport::OffscreenGL* ScreenshotTest<W>::gl_ = nullptr;

using Windows = ::testing::Types<Wide, Square>;
TYPED_TEST_SUITE(ScreenshotTest, Windows);

TYPED_TEST(ScreenshotTest, Vault) {
    // The base class depends on the type parameter, so its members are reached through this->.
    this->director()->replaceScene(screens::SecretLayer::scene());
    this->shoot("vault");
}

TYPED_TEST(ScreenshotTest, Settings) {
    screens::OptionsLayer* options = screens::OptionsLayer::create();
    this->scene()->addChild(options, 100);
    options->showLayer(true);
    this->shoot("settings");
}

TYPED_TEST(ScreenshotTest, MoreOptionsBothPages) {
    screens::MoreOptionsLayer* popup = screens::MoreOptionsLayer::create();
    popup->show();
    this->shoot("more_options_page1");
    // The same popup turns to its second page, as goToPage() counts from 0.
    popup->goToPage(1);
    this->shoot("more_options_page2");
}

TYPED_TEST(ScreenshotTest, KeyBindings) {
    screens::KeybindingsLayer::create()->show();
    this->shoot("key_bindings");
}

TYPED_TEST(ScreenshotTest, VideoOptions) {
    screens::VideoOptionsLayer::create()->show();
    this->shoot("video_options");
    // The first popup is not closed, so the advanced one is drawn with it still in the scene.
    screens::MoreVideoOptionsLayer::create()->show();
    this->shoot("video_options_advanced");
}

TYPED_TEST(ScreenshotTest, Support) {
    screens::SupportLayer* support = screens::SupportLayer::create();
    this->scene()->addChild(support, 100);
    support->showLayer(true);
    this->shoot("support");
}

}  // namespace
}  // namespace screentest
