// The play scene drawn: a small level run in the director's scene on a
// hidden GL surface, with the pixels read back where its objects stand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "PlayFixture.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "platform/files/FileOperation.h"
#include "support/OffscreenGL.h"

namespace playtest {
namespace {

constexpr int kWidth = 480, kHeight = 320;

class PlayRenderTest : public PlayTest {
  protected:
    static void SetUpTestSuite() {
        if (!gl_) gl_ = new testsupport::OffscreenGL(kWidth, kHeight);
    }
    void SetUp() override {
        ASSERT_TRUE(gl_->ok()) << gl_->error();
        const char* env = std::getenv("ZV_RESOURCES");
        const std::string resources = env && *env ? std::string(env) : std::string("resources");
        engine::FileUtils::get()->setSearchPaths({resources});
        platform::FileOperation::setResourcePath(resources + "/");
        engine::SpriteFrameCache::get()->removeSpriteFrames();
        engine::TextureCache::get()->removeAllTextures();
        for (const char* sheet :
             {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheet03.plist", "ZV_GameSheetGlow.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
        director()->reset();
        director()->setFixedDeltaTime(kFrame);
        director()->setFrameSize({kWidth, kHeight});
        director()->setDesignResolution({kWidth, kHeight}, engine::ResolutionPolicy::FixedHeight);
        PlayTest::SetUp();
        renderer_ = std::make_unique<engine::GLRenderer>();
    }
    void TearDown() override {
        renderer_.reset();
        director()->reset();
        director()->setFixedDeltaTime(0);
        platform::FileOperation::setResourcePath("");
        PlayTest::TearDown();
    }
    static engine::Director* director() { return engine::Director::get(); }

    void run(const std::string& text) {
        levelRecord = ownLevel(text);
        director()->runWithScene(gameplay::PlayLayer::scene(levelRecord.get()));
        layer = dynamic_cast<gameplay::PlayLayer*>(gm()->getPlayLayer());
    }
    void directorFrames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    engine::Image draw() {
        renderer_->renderScene(director()->getRunningScene());
        return renderer_->readPixels();
    }

    static testsupport::OffscreenGL* gl_;
    std::unique_ptr<engine::GLRenderer> renderer_;
};

testsupport::OffscreenGL* PlayRenderTest::gl_ = nullptr;

// A channel of the level header, shown at once: colour, channel, opacity 1.
std::string channel(int id, int r, int g, int b) {
    return "1_" + std::to_string(r) + "_2_" + std::to_string(g) + "_3_" + std::to_string(b) +
           "_11_255_12_255_13_255_4_-1_6_" + std::to_string(id) + "_7_1_15_1_8_1|";
}

// A kind of pixel: one colour channel clearly lit, the other two dark.
enum class Hue { Red, Green, Blue };
bool isPure(engine::Color4B c, Hue hue) {
    const int lit = hue == Hue::Red ? c.r : hue == Hue::Green ? c.g : c.b;
    const int rest = c.r + c.g + c.b - lit;
    return lit > 40 && rest < 20;
}

// Pixels of the hue in a box of the picture (y counted from the bottom, as on screen).
int countIn(const engine::Image& picture, engine::Rect box, Hue hue) {
    int n = 0;
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y)
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) continue;
            if (isPure(picture.pixel(x, picture.height() - 1 - y), hue)) ++n;
        }
    return n;
}

engine::Rect screenBox(engine::Node* node) {
    engine::Size s = node->getContentSize();
    engine::Vec2 a = node->convertToWorldSpace({0, 0}), b = node->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A red background, a green ground and blue objects: each part of the
// picture shows whose colour it took from the header.
TEST_F(PlayRenderTest, TheSceneDrawsTheHeadersColoursBehindAndUnderTheObjectsAndThePlayer) {
    const std::string header = "kS38," + channel(1000, 255, 0, 0) + channel(1001, 0, 255, 0) +
                               channel(1009, 0, 255, 0) + channel(1004, 0, 0, 255) + ",kA2,0";
    run(level({"1,1,2,300,3,15", "1,1,2,330,3,45"}, header));
    // The run starts after a second; half a second later the player is well on screen.
    directorFrames(90);
    ASSERT_NE(layer, nullptr);
    engine::Image picture = draw();
    if (const char* folder = std::getenv("ZV_PLAY_SHOTS"); folder && *folder)
        picture.savePng(std::string(folder) + "/play_colours.png");
    EXPECT_EQ(engine::MissingResources::names(), std::vector<std::string>{});

    // The background fills the sky, the ground strip lies under y 90.
    EXPECT_GT(countIn(picture, {0, 200, kWidth, 100}, Hue::Red), kWidth * 100 * 9 / 10);
    EXPECT_GT(countIn(picture, {0, 10, kWidth, 60}, Hue::Green), kWidth * 60 * 8 / 10);
    EXPECT_EQ(countIn(picture, {0, 200, kWidth, 100}, Hue::Green), 0);

    // Each block shows blue where it stands, and nowhere else in the sky.
    int blocks = 0;
    for (const auto& entry : layer->allObjects()) {
        if (entry->object()->getObjectKey() != 1) continue;
        ++blocks;
        engine::Rect box = screenBox(entry->object());
        EXPECT_NEAR(box.size.width, 30, 1);
        EXPECT_GT(countIn(picture, box, Hue::Blue), 100) << box.origin.x << "," << box.origin.y;
    }
    EXPECT_EQ(blocks, 2);
    EXPECT_EQ(countIn(picture, {0, 180, kWidth, 140}, Hue::Blue), 0);

    // The player stands on the ground in its own colours, over the background.
    gameplay::PlayerVisuals* player = layer->pictures().of(1);
    ASSERT_NE(player, nullptr);
    engine::Vec2 at = player->convertToWorldSpace({0, 0});
    EXPECT_NEAR(at.y, 105, 1);
    ASSERT_GT(at.x, 60);
    engine::Rect around{at.x - 12, at.y - 12, 24, 24};
    EXPECT_LT(countIn(picture, around, Hue::Red), 24 * 24 / 2) << "the player's icon is drawn";
    // A cube shows the chosen cube, not the last kind whose frames were set up.
    EXPECT_EQ(player->getShownFrame(), "player_01_001.png");
}

// A ship portal closes the corridor: the ceiling strip comes down into the
// top of the picture, turned over, in the ground's colour.
TEST_F(PlayRenderTest, TheCeilingStripShowsInTheShipsCorridor) {
    const std::string header = "kS38," + channel(1000, 255, 0, 0) + channel(1001, 0, 255, 0) + ",kA2,0";
    run(level({"1,13,2,300,3,45"}, header));
    const engine::Rect top{0, kHeight - 8, kWidth, 8};
    directorFrames(30);
    EXPECT_EQ(countIn(draw(), top, Hue::Green), 0) << "no ceiling before the portal";
    // The portal is passed about 90 frames in; the ceiling then slides down for half a second.
    directorFrames(130);
    ASSERT_TRUE(layer->getPlayer()->motion().flyMode);
    engine::Image picture = draw();
    if (const char* folder = std::getenv("ZV_PLAY_SHOTS"); folder && *folder)
        picture.savePng(std::string(folder) + "/play_ceiling.png");
    EXPECT_GT(countIn(picture, top, Hue::Green), kWidth * 8 * 8 / 10);
    EXPECT_GT(countIn(picture, {0, 0, kWidth, 8}, Hue::Green), kWidth * 8 * 8 / 10) << "and the floor";
    EXPECT_GT(countIn(picture, {0, 100, kWidth, 120}, Hue::Red), kWidth * 120 * 9 / 10);
}

// A lightning flash (a size portal's strike) lightens the background and the
// ground in the drawing, and the channels' own colours stay on the nodes.
TEST_F(PlayRenderTest, ALightningFlashDrawsTheBackgroundAndTheGroundLighter) {
    const std::string header = "kS38," + channel(1000, 255, 0, 0) + channel(1001, 0, 255, 0) + ",kA2,0";
    run(level({"1,101,2,300,3,15"}, header));
    ASSERT_NE(layer, nullptr);
    const engine::Node* flash = layer->screenEffects().flashNode();
    ASSERT_NE(flash, nullptr);
    auto sky = [](const engine::Image& p) { return p.pixel(kWidth / 2, p.height() - 1 - 250); };
    auto ground = [](const engine::Image& p) { return p.pixel(kWidth / 2, p.height() - 1 - 30); };
    for (int i = 0; i < 300 && !flash->isVisible(); ++i) directorFrames(1);
    ASSERT_TRUE(flash->isVisible());
    const engine::Image flashed = draw();
    for (int i = 0; i < 120 && flash->isVisible(); ++i) directorFrames(1);
    ASSERT_FALSE(flash->isVisible());
    const engine::Image plain = draw();
    EXPECT_LT(sky(plain).g, 10);
    EXPECT_GT(sky(flashed).g, 30) << "the red sky shows paler";
    EXPECT_GE(sky(flashed).r, sky(plain).r);
    EXPECT_LT(ground(plain).r, 10);
    EXPECT_GT(ground(flashed).r, 30) << "the green ground shows paler";
    EXPECT_GE(ground(flashed).g, ground(plain).g);
    EXPECT_EQ(layer->backdrop().background()->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(layer->backdrop().floor()->getGroundSprite3()->getColor(), (engine::Color3B{0, 255, 0}));
}

// Numbers a shared level holds beyond its dialogs play as the nearest the
// editor could set: a colour trigger whose fade time is no number still turns
// the sky, and a block whose hue turn is 1e40 shows the half turn it is read as.
TEST_F(PlayRenderTest, ASharedLevelsOddNumbersPlayAsTheEditorCouldHaveSetThem) {
    const std::string header =
        "kS38," + channel(1000, 255, 0, 0) + channel(1001, 0, 255, 0) + channel(1004, 0, 255, 0) + ",kA2,0";
    run(level({"1,29,2,100,3,15,36,1,7,0,8,0,9,255,10,nan", "1,1,2,560,3,165,41,1,43,1e40a1a1a0a0",
               "1,1,2,600,3,165,41,1,43,180a1a1a0a0"},
              header));
    ASSERT_NE(layer, nullptr);
    directorFrames(150);
    const engine::Image picture = draw();
    if (const char* folder = std::getenv("ZV_PLAY_SHOTS"); folder && *folder)
        picture.savePng(std::string(folder) + "/play_odd_numbers.png");
    EXPECT_GT(countIn(picture, {0, 120, kWidth, 40}, Hue::Blue), kWidth * 40 * 9 / 10)
        << "the sky has turned blue, not black";

    // Each block's mean colour over its box, as drawn.
    std::vector<engine::Color4B> shown;
    for (const auto& entry : layer->allObjects()) {
        if (entry->object()->getObjectKey() != 1) continue;
        const engine::Rect box = screenBox(entry->object());
        ASSERT_TRUE(engine::Rect(0, 0, kWidth, kHeight).containsPoint({box.getMidX(), box.getMidY()}));
        int r = 0, g = 0, b = 0, n = 0;
        for (int y = static_cast<int>(box.getMinY()) + 4; y < static_cast<int>(box.getMaxY()) - 4; ++y)
            for (int x = static_cast<int>(box.getMinX()) + 4; x < static_cast<int>(box.getMaxX()) - 4; ++x) {
                const engine::Color4B c = picture.pixel(x, picture.height() - 1 - y);
                r += c.r, g += c.g, b += c.b, ++n;
            }
        ASSERT_GT(n, 0);
        shown.push_back(
            {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n), 255});
    }
    ASSERT_EQ(shown.size(), 2u);
    for (auto part : {&engine::Color4B::r, &engine::Color4B::g, &engine::Color4B::b})
        EXPECT_NEAR(shown[0].*part, shown[1].*part, 3) << "both blocks show the same half turn";
    EXPECT_GT(shown[0].r, 100) << "green turned half way round is magenta";
    EXPECT_GT(shown[0].b, 100);
    EXPECT_LT(shown[0].g, 40);
    EXPECT_GT(shown[0].b, 200);
}

}  // namespace
}  // namespace playtest
