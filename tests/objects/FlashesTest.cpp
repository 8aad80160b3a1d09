// What objects show for a moment in play: the shine of speed portals, the
// pieces of broken and collected objects, the ring's wave, the particle an
// object borrows while it is on screen, and the end portal.

#include "ObjectArt.h"
#include "engine/core/Director.h"
#include "engine/render/ParticleSystem.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "objects/kinds/EndPortalObject.h"
#include "objects/kinds/RingObject.h"
#include "ui/effects/CircleWave.h"

using engine::Ref;
using objects::EndPortalObject;
using objects::GameObject;
using objecttest::frameOf;
using objecttest::ObjectArtTest;
using objecttest::ObjectTest;
using objecttest::RecordingPlayHost;

namespace {

using Calls = std::vector<std::string>;

// Gives each test the sheets at scale 1 and a recording host as play layer. What an object asks of
// the layer can then be read back from calls, and what it adds can be found in the host's batches
// and game layer.
class FlashTest : public ObjectArtTest {
  protected:
    // The base SetUp comes first because it makes sure of the GL surface before the sheets are
    // loaded.
    void SetUp() override {
        ObjectArtTest::SetUp();
        loadArt(1);
        gm()->setPlayLayer(host_.get());
    }
    // Loads an object and puts it in the host's batch, as it would stand in play. The calls are
    // cleared last, so requests made while loading do not mix with those a test provokes
    // afterwards.
    Ref<GameObject> placed(std::string_view text) {
        Ref<GameObject> o = load(text);
        host_->batch->addChild(o.get());
        host_->calls.clear();
        return o;
    }
    Ref<RecordingPlayHost> host_ = engine::createPlain<RecordingPlayHost>();
};

TEST_F(FlashTest, ASpeedPortalShinesOnceAndTheShineFollowsIt) {
    if (HasFatalFailure()) return;
    // An odd value on purpose for the z orders below: the shine must come out one above the batch,
    // at 8, and the circle one below it, at 6.
    host_->batch->setZOrder(7);
    Ref<GameObject> portal = placed("1,202,2,300,3,45");
    portal->triggerObject();
    EXPECT_EQ(host_->calls, (Calls{"speed 1.1", "circle"}));
    const auto& added = host_->gameLayer->getChildren();
    ASSERT_EQ(added.size(), 2u);
    // Finds the first child of a given class, or null. The argument is a null pointer that is
    // never followed; only its type matters, as it tells the cast which class to look for.
    auto find = [&](auto* none) -> decltype(none) {
        for (const auto& child : added)
            if (auto* c = dynamic_cast<decltype(none)>(child.get())) return c;
        return nullptr;
    };
    auto* shine = find(static_cast<ui::SpritePlus*>(nullptr));
    ASSERT_TRUE(shine);
    EXPECT_EQ(frameOf(shine), "boost_03_shine_001.png");
    EXPECT_EQ(shine->getZOrder(), 8);
    // The shine starts out invisible, so right after the trigger only its settings can be checked.
    EXPECT_EQ(shine->getOpacity(), 0);
    EXPECT_EQ(shine->getBlendFunc(), engine::BlendFunc::additive());
    EXPECT_EQ(shine->getFollowed(), portal.get());
    // No update runs between the move and the check, so the shine has to follow at once and not on
    // the next frame.
    portal->setPosition({320, 50});
    EXPECT_EQ(shine->getPosition(), engine::Vec2(320, 50));
    auto* wave = find(static_cast<ui::CircleWave*>(nullptr));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->getZOrder(), 6);
    EXPECT_EQ(wave->getCircleMode(), ui::CircleMode::Outline);
    EXPECT_EQ(wave->getLineWidth(), 6);
    EXPECT_EQ(wave->getColor(), engine::Color3B(0, 255, 150));

    // Used, or faded out: no shine.
    Ref<GameObject> used = placed("1,200,2,0,3,0");
    // Marked as used before the shine is asked for, which must then add nothing.
    used->triggerActivated();
    used->playShineEffect();
    Ref<GameObject> faded = placed("1,201,2,0,3,0");
    faded->setOpacity(0);
    faded->playShineEffect();
    // Still the shine and the circle of the first portal; neither of the later calls added a
    // child.
    EXPECT_EQ(host_->gameLayer->getChildrenCount(), 2u);
    EXPECT_TRUE(missing().empty()) << fmt::format("{}", fmt::join(missing(), " "));
}

TEST_F(FlashTest, BrokenAndCollectedObjectsLeaveTheirPieces) {
    if (HasFatalFailure()) return;
    // One object with all it should leave behind: the host's calls in order, how many pieces land
    // in the object batch and how many in the player batch, and the frame of the piece, if there
    // is one.
    struct Case {
        const char* object;
        Calls calls;
        std::size_t pieces, playerPieces;
        const char* piece;
    };
    // The play position lies 90 above the saved one, so an object saved at 15,45 bursts at 15,135.
    // The block leaves no piece, the key drops one into the object batch, and both coins send
    // theirs to the player batch with two circles.
    const Case cases[] = {
        {"1,143,2,15,3,45", {"burst glassDestroy01.plist 0 at 15,135"}, 0, 0, ""},
        {"1,1275,2,15,3,45", {"burst glassDestroy01.plist 0 at 15,135", "circle"}, 1, 0, "d_key01_001.png"},
        {"1,142,2,15,3,45",
         {"burst coinPickupEffect.plist 0 at 15,135", "circle", "circle"},
         0,
         1,
         "secretCoin_01_001.png"},
        {"1,1329,2,15,3,45",
         {"burst coinPickupEffect.plist 0 at 15,135", "circle", "circle"},
         0,
         1,
         "secretCoin_2_01_001.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // The host serves all the cases, so pieces left by the one before would spoil the counts.
        host_->batch->removeAllChildren();
        host_->playerBatch->removeAllChildren();
        Ref<GameObject> o = placed(c.object);
        o->destroyObject();
        EXPECT_TRUE(o->activation().isDestroyed);
        EXPECT_EQ(o->getOpacity(), 0);
        EXPECT_EQ(host_->calls, c.calls);
        EXPECT_EQ(host_->batch->getChildrenCount(), c.pieces + 1);  // the object itself sits there too
        EXPECT_EQ(host_->playerBatch->getChildrenCount(), c.playerPieces);
        // In the object batch the piece is the last child, since placed() put the object in first.
        // The player batch was emptied, so there it is child 0.
        engine::Node* piece = c.pieces
                                  ? host_->batch->getChildren().back().get()
                                  : (c.playerPieces ? host_->playerBatch->getChildren()[0].get() : nullptr);
        if (piece) {
            // The piece must show the right frame and start exactly where the object stood.
            EXPECT_EQ(frameOf(piece), c.piece);
            EXPECT_EQ(piece->getPosition(), engine::Vec2(15, 135));
        }
    }
    EXPECT_TRUE(missing().empty()) << fmt::format("{}", fmt::join(missing(), " "));
    // Without a play layer a broken block only turns transparent.
    gm()->setPlayLayer(nullptr);
    Ref<GameObject> alone = load("1,143,2,0,3,0");
    // There is no host to take a burst or a piece here, so the only trace is the forceTransparent
    // flag.
    alone->destroyObject();
    EXPECT_TRUE(alone->activation().forceTransparent);
}

// Of every object in the catalogue, only the breakable block and the key
// break into glass when destroyed.
TEST_F(FlashTest, OnlyTheBreakableBlockAndTheKeyBreakIntoGlass) {
    if (HasFatalFailure()) return;
    std::vector<int> glass;
    for (int id : objects::ObjectToolbox::sharedState()->allKeys()) {
        // The batches are emptied for each id so that the catalogue's objects and pieces do not
        // pile up.
        host_->batch->removeAllChildren();
        host_->playerBatch->removeAllChildren();
        Ref<GameObject> o = placed(fmt::format("1,{},2,15,3,45", id));
        if (!o) continue;
        o->destroyObject();
        // placed() has cleared the calls, so the first entry comes from destroyObject(). The list
        // may be empty, which has to be ruled out before entry 0 is read.
        if (!host_->calls.empty() && host_->calls[0].starts_with("burst glassDestroy01.plist"))
            glass.push_back(id);
    }
    // The comparison minds the order, so it also counts on allKeys() giving 143 before 1275.
    EXPECT_EQ(glass, (std::vector<int>{143, 1275}));
}

TEST_F(FlashTest, ACoinCollectedBeforeSpinsInItsPaleFrames) {
    if (HasFatalFailure()) return;
    // Set before the load, as the coin asks whether it was collected while it is being set up.
    host_->coinCollected = true;
    for (const char* coin : {"1,142,2,0,3,0", "1,1329,2,0,3,0"}) {
        Ref<GameObject> o = load(coin);
        o->setupCoinAnimation();
        EXPECT_TRUE(o->getMyAction()) << coin;
    }
    // A pale frame that the sheets lack would be listed here by name.
    EXPECT_TRUE(missing().empty()) << fmt::format("{}", fmt::join(missing(), " "));
}

TEST_F(FlashTest, ARingSendsOutOneWavePerAttempt) {
    if (HasFatalFailure()) return;
    Ref<GameObject> ring = placed("1,36,2,60,3,30");
    ring->powerOnObject();
    // The second call falls in the same attempt and must add neither a call nor a child.
    ring->powerOnObject();
    EXPECT_EQ(host_->calls, (Calls{"circle"}));
    ASSERT_EQ(host_->gameLayer->getChildrenCount(), 1u);
    auto* wave = dynamic_cast<ui::CircleWave*>(host_->gameLayer->getChildren()[0].get());
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->getCircleMode(), ui::CircleMode::Outline);
    // Saved at 60,30, so the wave is centred on the ring at 60,120.
    EXPECT_EQ(wave->getPosition(), engine::Vec2(60, 120));
}

TEST_F(FlashTest, AnObjectBorrowsItsParticleOnlyWhileShown) {
    if (HasFatalFailure()) return;
    host_->pooled = engine::ParticleSystem::createWithTotalParticles(10);
    // The particle is stopped before it is lent, so finding it active later shows that the claim
    // started it again.
    host_->pooled->stopSystem();
    Ref<GameObject> portal = placed("1,10,2,90,3,30");
    ASSERT_TRUE(portal->effects().hasParticle);
    // A claim comes with the change from hidden to shown, so the portal is hidden first to make
    // showing it count as one.
    portal->setVisible(false);
    portal->setVisible(true);
    EXPECT_EQ(portal->effects().particle.get(), host_->pooled.get());
    EXPECT_TRUE(host_->pooled->isActive());
    EXPECT_TRUE(host_->pooled->isVisible());
    // The object stands at 90,120, and adding its offset gives 85,120.
    EXPECT_EQ(host_->pooled->getPosition(), engine::Vec2(85, 120));  // the portal's offset (-5, 0)
    // The borrowed particle turns and scales with its object.
    portal->setRotation(90);
    portal->setScale(0.5f);
    EXPECT_EQ(host_->pooled->getRotation(), 90);
    EXPECT_EQ(host_->pooled->getScaleX(), 0.5f);
    // Turned and scaled back to plain so that the checks below start from an ordinary portal.
    portal->setRotation(0);
    portal->setScale(1);
    // Faded out it stops emitting; shown again it goes on.
    portal->setOpacity(40);
    EXPECT_FALSE(host_->pooled->isActive());
    portal->setOpacity(200);
    EXPECT_TRUE(host_->pooled->isActive());
    portal->setVisible(true);  // no change, no second claim
    portal->setVisible(false);
    EXPECT_EQ(portal->effects().particle.get(), nullptr);
    // One claim and one return for the whole run of changes above, so turning, scaling and fading
    // do not touch the loan.
    EXPECT_EQ(host_->calls, (Calls{"claim 4portalEffect01.plist", "unclaim 4portalEffect01.plist"}));

    // Coming into view and leaving it lends and returns the particle too.
    host_->calls.clear();
    // The portal is still hidden from the step before, so this claim comes from activation and not
    // from a change of visibility.
    portal->activateObject();
    EXPECT_EQ(portal->effects().particle.get(), host_->pooled.get());
    portal->deactivateObject(true);
    EXPECT_EQ(portal->effects().particle.get(), nullptr);
    EXPECT_EQ(host_->calls, (Calls{"claim 4portalEffect01.plist", "unclaim 4portalEffect01.plist"}));
}

TEST_F(FlashTest, TheEndPortalStandsAtTheCameraAndEndsTheLevel) {
    if (HasFatalFailure()) return;
    Ref<EndPortalObject> portal = EndPortalObject::create();
    ASSERT_TRUE(portal);
    EXPECT_EQ(portal->getType(), objects::GameObjectType::Decoration);
    EXPECT_EQ(portal->getTextureRect().size, engine::Size());
    EXPECT_TRUE(portal->activation().ignoreScreenCheck);
    // The number of squares follows from the screen height; a height of 320 gives 16.
    const int n = EndPortalObject::squareCount(engine::Director::get()->getWinSize().height);
    ASSERT_EQ(portal->getChildrenCount(), static_cast<std::size_t>(n));
    // Squares run downwards in steps of 30 from half the count. With 16 of them the first is at 8
    // * 30 = 240 and the second at 210.
    EXPECT_EQ(portal->getChildren()[0]->getPosition(), engine::Vec2(0, static_cast<float>(n / 2) * 30));
    EXPECT_EQ(portal->getChildren()[1]->getPosition(), engine::Vec2(0, static_cast<float>(n / 2 - 1) * 30));
    EXPECT_FLOAT_EQ(portal->getChildren()[0]->getRotation(), -90);
    EXPECT_EQ(EndPortalObject::squareCount(320), 16);
    ASSERT_TRUE(portal->getGradientBar());
    // The bar is not a child of the portal but sits in the host's additive batch, so its place has
    // to be set along with the portal's.
    EXPECT_EQ(portal->getGradientBar()->getParent(), host_->additiveBatch.get());
    portal->setStartPos({900, 100});
    // The bar stands 29 to the left of the portal: 900 - 29 = 871.
    EXPECT_EQ(portal->getGradientBar()->getPosition(), engine::Vec2(871, 100));
    portal->calculateSpawnXPos();
    EXPECT_FLOAT_EQ(portal->placement().spawnXPos, 600);

    const float half = engine::Director::get()->getWinSize().height / 2;
    struct Case {
        float cameraY;
        bool flying;
        float y;
    };
    // Below the floor height the portal stays at it, unless player 1 flies.
    for (const Case& c : {Case{-half, false, 225}, Case{200, false, 200 + half}, Case{-half, true, 0}}) {
        host_->camera = {0, c.cameraY};
        host_->playerFlying = c.flying;
        // The portal takes its place when it turns visible, so the camera and flight state are set
        // first and it is hidden before each showing.
        portal->setVisible(false);
        portal->setVisible(true);
        EXPECT_FLOAT_EQ(portal->getStartPos().y, c.y) << c.cameraY << " " << c.flying;
        // Only the height follows the camera; x stays where setStartPos() put it.
        EXPECT_FLOAT_EQ(portal->getStartPos().x, 900);
    }
    portal->updateColors({0, 200, 100});
    EXPECT_EQ(portal->getGradientBar()->getColor(), engine::Color3B(0, 200, 100));

    host_->calls.clear();
    // With a dead player the trigger does nothing and does not use the portal up, as the same
    // portal ends the level once the player lives.
    host_->playerDead = true;
    portal->triggerObject();
    EXPECT_TRUE(host_->calls.empty());
    host_->playerDead = false;
    portal->triggerObject();
    // The y of 0 is left from the last case above, where the player was flying.
    EXPECT_EQ(host_->calls, (Calls{"end true", "disable menu", "end at 900,0"}));
}

}  // namespace

namespace {

TEST_F(FlashTest, UserCoinsKeepTheirColourAndShowBronzeInUnverifiedLevels) {
    if (HasFatalFailure()) return;
    using state::ZVLevelType;
    const engine::Color3B white{255, 255, 255}, bronze{255, 175, 75};
    // What decides the coin's colour: whether the host has a level at all, whether its coins are
    // verified, the level's type, and whether the editor is open.
    struct Case {
        bool level;
        int verified;
        ZVLevelType type;
        bool editor;
        engine::Color3B color;
    };
    // The first row is the only bronze one. Each of the others changes a single condition of it,
    // and that alone is enough to turn the coin white.
    const Case cases[] = {
        {true, 0, ZVLevelType::Online, false, bronze}, {true, 1, ZVLevelType::Online, false, white},
        {true, 0, ZVLevelType::Own, false, white},     {true, 0, ZVLevelType::Online, true, white},
        {false, 0, ZVLevelType::Online, false, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", c.level, c.verified, static_cast<int>(c.type), c.editor));
        // The host is shared by the cases, so the level of the one before is taken away first.
        host_->level = nullptr;
        if (c.level) {
            host_->level = state::ZVGameLevel::create();
            host_->level->setCoinsVerified(c.verified);
            host_->level->setLevelType(c.type);
        }
        // The mode matters only while the coin loads. It is switched off right after, before the
        // checks, so it cannot leak into the next case.
        gm()->setEditMode(c.editor);
        Ref<GameObject> coin = load("1,1329,2,0,3,0");
        gm()->setEditMode(false);
        EXPECT_EQ(coin->getColor(), c.color);
        // Channel colours do not reach it.
        coin->setObjectColor({0, 0, 255});
        EXPECT_EQ(coin->getColor(), c.color);
    }
}

TEST_F(FlashTest, TheUserCoinsArtSparklesUnlessCollectedBefore) {
    if (HasFatalFailure()) return;
    Ref<GameObject> coin = load("1,1329,2,0,3,0");
    // Loading has already made its requests, so the list is emptied to leave only those of
    // setupCoinArt().
    host_->calls.clear();
    coin->setupCoinArt();
    EXPECT_TRUE(coin->effects().hasMyAction);
    EXPECT_EQ(coin->effects().particleOffset, engine::Vec2(0, -19));
    EXPECT_EQ(host_->calls, (Calls{"particle 31 coinEffect.plist 0"}));
    host_->coinCollected = true;
    // Cleared before the load this time, so neither loading nor setupCoinArt() may ask for a
    // particle.
    host_->calls.clear();
    Ref<GameObject> collected = load("1,1329,2,0,3,0");
    collected->setupCoinArt();
    EXPECT_TRUE(host_->calls.empty());
    EXPECT_FALSE(collected->effects().hasParticle);
}

}  // namespace

namespace {

TEST_F(FlashTest, ThePlayLayerKeepsEveryObjectsOwnAction) {
    if (HasFatalFailure()) return;
    Ref<GameObject> saw = load("1,88,2,0,3,0");
    // Loading the saw is enough to hand its action to the host.
    ASSERT_EQ(host_->objectActions.size(), 1u);
    EXPECT_EQ(host_->objectActions[0].get(), saw->getMyAction());
    engine::Action* turn = GameObject::createRotateAction(90, 1);
    saw->setMyAction(turn);
    // A new action takes the place of the old one, so the host keeps one entry for the object and
    // not two.
    ASSERT_EQ(host_->objectActions.size(), 1u);
    EXPECT_EQ(host_->objectActions[0].get(), turn);
    saw->setMyAction(nullptr);
    // Setting null takes the entry out, so the host does not hold on to an action the object has
    // given up.
    EXPECT_TRUE(host_->objectActions.empty());
}

}  // namespace
