// The loading screen: its steps in order with the bar, the tips, the reload
// form, and the hand-over to the main menu.

#include "ScreensFixture.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "screens/loading/LoadingLayer.h"
#include "screens/loading/LoadingTips.h"
#include "screens/menu/MenuLayer.h"
#include "ui/text/TextArea.h"

namespace screenstest {
namespace {

using screens::LoadingLayer;

// Reads the layer straight from the scene, which works before the scene runs. The scene must have
// the loading layer as its first child: neither an empty list nor another type is caught here.
LoadingLayer* loadingIn(engine::Scene* scene) {
    return static_cast<LoadingLayer*>(scene->getChildren().front().get());
}

TEST_F(ScreensTest, LoadingStepsFillTheBarAndEndInTheMainMenu) {
    // Empties the frame cache so that the frame looked up at the end can only have come from the
    // loading steps.
    engine::SpriteFrameCache::get()->removeSpriteFrames();
    engine::Scene* scene = LoadingLayer::scene(false);
    LoadingLayer* loading = loadingIn(scene);
    run(scene);
    // Progress is shown by widening the texture rectangle of the fill, so that width is what the
    // test measures; at step 0 it is 0.
    EXPECT_FLOAT_EQ(loading->getProgressFill()->getTextureRect().size.width, 0);

    // One step a frame: the bar grows by 7 % of its width each time.
    int lastStep = loading->getLoadStep();
    // The guard ends the loop after 100 frames if loading gets stuck, and the assertion after it
    // then fails instead of the test hanging.
    for (int guard = 0; guard < 100 && loading->getLoadStep() < LoadingLayer::kLastStep; ++guard) {
        frames(1);
        int step = loading->getLoadStep();
        ASSERT_GE(step, lastStep);
        EXPECT_LE(step, lastStep + 1) << "two steps in one frame";
        // At step 5 the fill is 35 % of the bar. The minimum keeps it inside the bar, as 15 steps
        // would make 105 %.
        float expected = std::min(loading->getBarWidth(), loading->getBarWidth() * 7 * step / 100.0f);
        EXPECT_FLOAT_EQ(loading->getProgressFill()->getTextureRect().size.width, expected);
        lastStep = step;
    }
    ASSERT_EQ(loading->getLoadStep(), LoadingLayer::kLastStep);
    // 91 % is 13 steps of 7 %, so this check fixes the last step at 13. The bar does not reach its
    // full width before the menu takes over.
    EXPECT_FLOAT_EQ(loading->getProgressFill()->getTextureRect().size.width, loading->getBarWidth() * 0.91f);
    // The sheets of the first steps are in.
    EXPECT_NE(engine::SpriteFrameCache::get()->frameForKey("ZV_playBtn_001.png"), nullptr);

    frames(3);
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getObjType(), screens::kMenuSceneType);
    EXPECT_NE(find<screens::MenuLayer>(running()), nullptr);
}

TEST_F(ScreensTest, InterfaceTexturesKeepFullColourDepthAndTheSheetsTheDefault) {
    engine::SpriteFrameCache::get()->removeSpriteFrames();
    // Cached textures would keep the format they were made with, so they are dropped before the
    // default changes and loading has to create them again.
    engine::TextureCache::get()->removeAllTextures();
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    engine::Scene* scene = LoadingLayer::scene(true);
    LoadingLayer* loading = loadingIn(scene);
    run(scene);
    for (int guard = 0; guard < 100 && loading->getLoadStep() < LoadingLayer::kLastStep; ++guard) frames(1);
    // A missing texture is recorded as a failure, and a fallback format is returned so that null
    // is not read.
    auto format = [](const char* name) {
        engine::Texture2D* texture = engine::TextureCache::get()->textureForKey(name);
        EXPECT_NE(texture, nullptr) << name;
        return texture ? texture->getPixelFormat() : engine::PixelFormat::RGBA8888;
    };
    // The default was RGBA4444 when loading began, so these two can be RGBA8888 only if loading
    // chose that format for them.
    EXPECT_EQ(format("ZV_gradientBG.png"), engine::PixelFormat::RGBA8888);
    EXPECT_EQ(format("sliderBar2.png"), engine::PixelFormat::RGBA8888);
    EXPECT_EQ(format("ZV_GameSheet02.png"), engine::PixelFormat::RGBA4444);
    EXPECT_EQ(format("bigFont.png"), engine::PixelFormat::RGBA4444);
    // Loading may switch the default for the interface pictures but must put back the value it
    // found.
    EXPECT_EQ(engine::Texture2D::defaultAlphaPixelFormat(), engine::PixelFormat::RGBA4444);
    // The default is shared by the whole program; later tests expect full depth again.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
}

TEST_F(ScreensTest, ReloadShowsTheResourcesTipAndPlaysNoMusic) {
    // The texts are set at creation, so a layer without a scene is enough to read them. The
    // hand-over below runs on a separate layer inside its own scene.
    LoadingLayer* loading = LoadingLayer::create(true);
    EXPECT_EQ(loading->getTipLabel()->getString(), screens::kReloadTip);
    EXPECT_EQ(loading->getTipArea()->getString(), screens::kReloadTip);
    EXPECT_EQ(loading->getLoadingString(), "Loading resources");
    run(LoadingLayer::scene(true));
    for (int i = 0; i < 60 && running()->getObjType() != screens::kMenuSceneType; ++i) frames(1);
    EXPECT_EQ(running()->getObjType(), screens::kMenuSceneType);
    // The game's menu pointer must name the very menu that is on screen, not just be set.
    EXPECT_EQ(game()->getMenulayer(), find<screens::MenuLayer>(running()));
}

TEST_F(ScreensTest, TipsArePickedIndependentlyFromTheTable) {
    // Both texts come from the table, each from its own pick.
    bool differed = false;
    // Two independent picks can match by chance in one layer, but hardly in twenty. If both texts
    // shared one pick, they would agree each time and the flag would stay false.
    for (int i = 0; i < 20; ++i) {
        LoadingLayer* loading = LoadingLayer::create(false);
        std::string label = loading->getTipLabel()->getString(), area = loading->getTipArea()->getString();
        bool labelKnown = false, areaKnown = false;
        // The picks are random, so each text is compared with the whole table instead of one
        // expected tip.
        for (int t = 0; t < screens::kLoadingTipCount; ++t) {
            labelKnown |= label == screens::loadingTip(t);
            areaKnown |= area == screens::loadingTip(t);
        }
        EXPECT_TRUE(labelKnown && areaKnown) << label << " / " << area;
        differed |= label != area;
    }
    EXPECT_TRUE(differed);
    EXPECT_EQ(screens::loadingTip(42), "This seems like a good\nplace to hide a secret...");
    EXPECT_EQ(screens::loadingTip(43), "The Vault Keeper's name is 'Drazel'...");
    EXPECT_FALSE(screens::loadingTip(34).empty());
}

}  // namespace
}  // namespace screenstest
