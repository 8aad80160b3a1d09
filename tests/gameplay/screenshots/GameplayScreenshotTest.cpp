// Pictures of the player in every vehicle, a death, the ground and the three
// in-play overlays, drawn on a hidden GL surface at 16:9 and 4:3. Each
// picture must use only frames and textures that exist (particle lists and
// sounds may be missing) and must show something; with
// ZV_GAMEPLAY_SHOTS set to a folder they are written there as PNG files.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/LayerColor.h"
#include "engine/render/TextureCache.h"
#include "gameplay/ground/ZVGroundLayer.h"
#include "gameplay/menu/MenuGameLayer.h"
#include "gameplay/overlays/EndLevelLayer.h"
#include "gameplay/overlays/PauseLayer.h"
#include "gameplay/overlays/RetryLevelLayer.h"
#include "gameplay/player/visuals/HardStreak.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "gameplay/support/FakePlayLayer.h"
#include "gameplay/support/PlayFixture.h"
#include "support/OffscreenGL.h"

namespace playtest {
namespace {

using gameplay::PlayerMotion;
using gameplay::PlayerVisuals;

// One window shape per test run. The name ends up both in the test's name and in the picture's
// file name, so it has to suit both.
struct Aspect {
    const char* name;
    float width, height;
};
// Both are 480 pixels high. With the design height fixed at 320, they give windows about 569 and
// 427 units wide, so positions taken from win() differ between the two.
constexpr Aspect kAspects[] = {{"16x9", 854, 480}, {"4x3", 640, 480}};
// The backdrop colour is also the reference in shoot(): a pixel of exactly this red, green and
// blue counts as empty.
constexpr engine::Color4B kScreen{30, 60, 140, 255};

// Passes the motion's events on to one player's pictures; without it a mode change in the motion
// would not reach the sprites. It holds a plain pointer and does not own the visuals.
class Host : public gameplay::PlayerHost {
  public:
    explicit Host(PlayerVisuals* v) : v_(v) {}
    void playerEvent(PlayerMotion& m, gameplay::PlayerEvent e) override { v_->onEvent(m, e); }

  private:
    PlayerVisuals* v_;
};

// Runs each test once per aspect. The GL surface is shared by the whole suite, while the renderer,
// the scene and the players are made anew for each test.
class GameplayScreenshotTest : public PlayFixture, public ::testing::WithParamInterface<Aspect> {
  protected:
    static void SetUpTestSuite() {
        // The surface is as large as the bigger aspect, 854 x 480, so the 640 x 480 pictures fit
        // on it too. The check keeps a surface that already exists.
        if (!gl_) gl_ = new testsupport::OffscreenGL(854, 480);
    }
    void SetUp() override {
        ASSERT_TRUE(gl_->ok()) << gl_->error();
        // The caches are emptied before PlayFixture::SetUp, which loads the game's sheets.
        // Emptying them afterwards would throw away the frames just loaded.
        engine::SpriteFrameCache::get()->removeSpriteFrames();
        engine::TextureCache::get()->removeAllTextures();
        engine::BMFontConfiguration::purgeCache();
        PlayFixture::SetUp();
        // The base set-up ends with a 480 x 320 window and its own running scene. setFrame resets
        // the director, so the new size needs a new scene, started right after it.
        setFrame(GetParam().width, GetParam().height);
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        frames(1);
        renderer_ = std::make_unique<engine::GLRenderer>();
        // The low z order puts the backdrop behind everything the tests add.
        scene_->addChild(engine::LayerColor::create(kScreen), -10);
    }
    void TearDown() override {
        // The renderer goes first, while the director it was used with has not yet been reset.
        renderer_.reset();
        PlayFixture::TearDown();
    }
    // The scene to add nodes to in these tests. The base's scene() still returns the one made
    // before the window was resized, which no longer runs.
    engine::Scene* stage() const { return scene_; }
    engine::Size win() const { return director()->getWinSize(); }

    // Lets the scene run for settle frames of 1/60 s, 30 being half a second, then draws it once
    // and checks the result. Overlays that move into place need a larger count to be caught at
    // rest.
    void shoot(const std::string& name, int settle = 30) {
        frames(settle);
        renderer_->renderScene(scene_);
        engine::Image picture = renderer_->readPixels();
        // PlayFixture::SetUp clears this list, so it names what was missed since then. A name
        // passes if it contains ".plist" or starts with "sound:"; anything else fails the picture.
        for (const std::string& missing : engine::MissingResources::names())
            EXPECT_TRUE(missing.find(".plist") != std::string::npos || missing.rfind("sound:", 0) == 0)
                << name << " misses " << missing;
        // Looks at every second pixel in both directions, a quarter of the picture: 640 x 480
        // gives 320 x 240 = 76800 samples. More than 200 of them must differ from the backdrop,
        // which catches an empty picture but not a wrong one.
        int differing = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2) {
                engine::Color4B c = picture.pixel(x, y);
                if (c.r != kScreen.r || c.g != kScreen.g || c.b != kScreen.b) ++differing;
            }
        EXPECT_GT(differing, 200) << name << " shows almost nothing";
        // An empty variable counts as unset. With a folder given, the vehicles at 16:9 are written
        // as vehicles_16x9.png.
        if (const char* folder = std::getenv("ZV_GAMEPLAY_SHOTS"); folder && *folder) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(picture.savePng(std::string(folder) + "/" + name + "_" + GetParam().name + ".png"));
        }
    }

    // A ground strip along the bottom, tinted like a level's.
    gameplay::ZVGroundLayer* addGround(engine::Node* parent, int style = 1) {
        gameplay::ZVGroundLayer* ground = gameplay::ZVGroundLayer::create(style, 1);
        parent->addChild(ground, 2);
        ground->updateGroundWidth();
        ground->updateGround01Color({0, 70, 190});
        ground->updateGround02Color({0, 50, 150});
        ground->positionGround(60);
        return ground;
    }
    // A player in the given mode at x, standing on the strip.
    PlayerVisuals* addPlayer(engine::Node* layer, float x, int portal, bool mini = false, float y = 75) {
        gameplay::PlayerVisualsSetup setup;
        setup.cubeId = 5;
        setup.shipId = 2;
        setup.gameLayer = layer;
        PlayerVisuals* v = PlayerVisuals::create(setup);
        layer->addChild(v, 5);
        // Motion and host are held through pointers, so their addresses stay the same when a later
        // player makes the vectors grow. References such as m and the one from lastMotion() rely
        // on that.
        motions_.push_back(std::make_unique<PlayerMotion>());
        PlayerMotion& m = *motions_.back();
        hosts_.push_back(std::make_unique<Host>(v));
        m.position = {x, y};
        v->setColor({125, 255, 0});
        v->setSecondColor({0, 255, 255});
        // The glow is worked out from both colours, so it is updated after they are set.
        v->updateGlowColor();
        if (mini) m.togglePlayerScale(true, *hosts_.back());
        // Announces the mode first; the matching toggle below then switches the motion itself. A
        // cube matches none of them and needs no more than this call.
        m.switchedToMode(portal, *hosts_.back());
        using namespace gameplay::PortalType;
        if (portal == Ship) m.toggleFlyMode(true, *hosts_.back());
        if (portal == Ball) m.toggleRollMode(true, *hosts_.back());
        if (portal == Ufo) m.toggleBirdMode(true, *hosts_.back());
        if (portal == Wave) m.toggleDartMode(true, *hosts_.back());
        if (portal == Robot) m.toggleRobotMode(true, *hosts_.back());
        v->step(m);  // as the stepping layer does after each sub-step
        return v;
    }
    PlayerMotion& lastMotion() { return *motions_.back(); }
    FakePlayLayer* addPlayLayer() {
        FakePlayLayer* play = engine::create<FakePlayLayer>();
        stage()->addChild(play);
        addGround(play, 3);
        addPlayer(play, 160, gameplay::PortalType::Cube);
        return play;
    }

    static testsupport::OffscreenGL* gl_;
    std::unique_ptr<engine::GLRenderer> renderer_;
    engine::Scene* scene_ = nullptr;
    // These own each player's motion and host. As fixture members they last until after TearDown,
    // longer than the scene that shows the players.
    std::vector<std::unique_ptr<PlayerMotion>> motions_;
    std::vector<std::unique_ptr<Host>> hosts_;
};

testsupport::OffscreenGL* GameplayScreenshotTest::gl_ = nullptr;

TEST_P(GameplayScreenshotTest, EveryVehicle) {
    engine::Node* layer = engine::Node::create();
    stage()->addChild(layer);
    addGround(layer);
    using namespace gameplay::PortalType;
    const int modes[] = {Cube, Ship, Ball, Ufo, Wave, Robot};
    // The width is cut into eight steps: the six modes stand at steps 1 to 6 and the mini cube at
    // step 7. The ship and the ufo, at indexes 1 and 3, hover at 130 while the others stand at 75.
    float step = win().width / 8;
    for (int i = 0; i < 6; ++i)
        addPlayer(layer, step * static_cast<float>(i + 1), modes[i], false, i == 1 || i == 3 ? 130 : 75);
    PlayerVisuals* wave = addPlayer(layer, step * 5, Wave, false, 200);
    // No motion runs here to lay corners, so the trail is built by hand: a climb from 160 to 200,
    // then a level stretch that ends at the wave itself. The reset first drops the corner laid on
    // entering the mode.
    wave->getWaveTrail()->reset();
    wave->getWaveTrail()->addPoint({step * 4.2f, 160});
    wave->getWaveTrail()->addPoint({step * 4.6f, 200});
    wave->getWaveTrail()->setEndPoint({step * 5, 200});
    wave->getWaveTrail()->setColor({125, 255, 0});
    // The ground's top is at 60. A full-size player's centre is 15 above it, at 75; at mini scale
    // 0.6 that becomes 9, hence 69.
    addPlayer(layer, step * 7, Cube, true, 69);
    shoot("vehicles", 2);
}

TEST_P(GameplayScreenshotTest, ADeath) {
    engine::Node* layer = engine::Node::create();
    stage()->addChild(layer);
    addGround(layer, 2);
    gameplay::PlayerVisualsSetup setup;
    setup.gameLayer = layer;
    setup.inPlayLayer = true;
    PlayerVisuals* v = PlayerVisuals::create(setup);
    layer->addChild(v, 5);
    v->setColor({255, 125, 0});
    v->setSecondColor({255, 255, 0});
    v->updateGlowColor();
    PlayerMotion m;
    m.position = {win().width / 2, 75};
    // Places the pictures at the motion's position by hand, since this motion has no host and is
    // never stepped.
    v->syncPosition(m);
    frames(1);
    v->playerDestroyed(m, true);
    // Twelve frames show the death 0.2 s in, earlier than the usual half second.
    shoot("death", 12);
}

TEST_P(GameplayScreenshotTest, TheGround) {
    engine::Node* layer = engine::Node::create();
    stage()->addChild(layer);
    gameplay::ZVGroundLayer* ground = addGround(layer, 9);
    // Shifts the ground 40 units to the left and passes the third sprite's own height back in, so
    // the height given is one already in use.
    ground->updateGroundPos({-40, ground->getGroundSprite3()->getPositionY()});
    gameplay::ZVGroundLayer* ceiling = gameplay::ZVGroundLayer::create(9, 2);
    layer->addChild(ceiling, 2);
    ceiling->setScaleY(-1);
    ceiling->updateGroundWidth();
    ceiling->updateGround01Color({200, 0, 120});
    ceiling->updateGround02Color({150, 0, 90});
    // A layer turns about the window's middle: its edge comes down from the top.
    ceiling->setPositionY(30);
    shoot("ground", 2);
}

TEST_P(GameplayScreenshotTest, PauseOverlay) {
    FakePlayLayer* play = addPlayLayer();
    play->getLevel()->setNormalPercent(64);
    play->getLevel()->setPracticePercent(100);
    stage()->addChild(gameplay::PauseLayer::create(false), 10);
    shoot("pause");
}

TEST_P(GameplayScreenshotTest, PauseOverlayOfAnOwnLevel) {
    FakePlayLayer* play = addPlayLayer();
    play->getLevel()->setLevelType(state::ZVLevelType::Own);
    play->getLevel()->setLevelName("My Very First Level With A Long Name");
    play->getLevel()->setNormalPercent(12);
    stage()->addChild(gameplay::PauseLayer::create(false), 10);
    shoot("pause_own");
}

TEST_P(GameplayScreenshotTest, EndOverlayWithCoinsAndStars) {
    FakePlayLayer* play = addPlayLayer();
    state::ZVGameLevel* level = play->getLevel();
    level->setLevelID(2);
    level->setCoins(3);
    level->setStars(4);
    // Gives the three coins three different states: the first was stored earlier, the second is
    // collected in this run, and the third is neither.
    state::GameStatsManager::sharedState()->storeUniqueItem(level->getCoinKey(1));
    play->coinsThisRun = {2};
    play->awardedStars = true;
    // 3725 s is 1 hour, 2 minutes and 5 seconds, so the time shown has an hours part.
    play->clock = 3725;
    gameplay::EndLevelLayer* end = gameplay::EndLevelLayer::create();
    play->addChild(end, 100);
    end->showLayer(false);
    // Two and a half seconds, since the overlay was shown with false and moves in; the own-level
    // test passes true and waits five frames.
    shoot("end", 150);
}

TEST_P(GameplayScreenshotTest, EndOverlayOfAnOwnLevel) {
    FakePlayLayer* play = addPlayLayer();
    state::ZVGameLevel* level = play->getLevel();
    level->setLevelType(state::ZVLevelType::Own);
    level->setCoins(3);
    level->setCoin1Verified(1);
    gameplay::EndLevelLayer* end = gameplay::EndLevelLayer::create();
    play->addChild(end, 100);
    end->showLayer(true);
    shoot("end_own", 5);
}

TEST_P(GameplayScreenshotTest, RetryOverlay) {
    FakePlayLayer* play = addPlayLayer();
    play->lastPercent = 47;
    play->attempts = 23;
    gameplay::RetryLevelLayer* retry = gameplay::RetryLevelLayer::create();
    play->addChild(retry, 100);
    retry->showLayer(false);
    shoot("retry", 60);
}

TEST_P(GameplayScreenshotTest, MenuBackgroundRun) {
    // The background is loaded before the menu layer is created, so that it is there when the
    // layer is built.
    game()->loadBackground(1);
    gameplay::MenuGameLayer* menu = gameplay::MenuGameLayer::create();
    stage()->addChild(menu);
    shoot("menu_run", 90);
}

INSTANTIATE_TEST_SUITE_P(Aspects, GameplayScreenshotTest, ::testing::ValuesIn(kAspects),
                         [](const ::testing::TestParamInfo<Aspect>& info) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, which is why the aspects are spelled "16x9" and "4x3" and
                             // not with a colon.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace playtest
