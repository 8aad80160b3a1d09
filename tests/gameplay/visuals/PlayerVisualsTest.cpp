// The player's pictures driven by its motion: each mode's frames and
// sprites, mini size, the glow colours, the robot's animations, the motion's
// turning and snapping as the icon shows it, and the wave and ghost trails.

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/icons/ZVRobotSprite.h"
#include "gameplay/player/motion/PlayerRotation.h"
#include "gameplay/player/visuals/GhostTrailEffect.h"
#include "gameplay/player/visuals/HardStreak.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "gameplay/support/PlayFixture.h"
#include "ui/sprites/SpriteAnimationManager.h"

namespace playtest {
namespace {

using gameplay::PlayerEvent;
using gameplay::PlayerMotion;
using gameplay::PlayerVisuals;
using Slot = gameplay::PlayerTurn::Slot;

// A host that hands the motion's events to the pictures, as every stepping layer does.
class VisualHost : public gameplay::PlayerHost {
  public:
    explicit VisualHost(PlayerVisuals* v) : v_(v) {}
    void playerEvent(PlayerMotion& m, PlayerEvent e) override { v_->onEvent(m, e); }

  private:
    PlayerVisuals* v_;
};

// Puts a cube's visuals on a layer, with a motion that the tests drive by hand. Events reach the
// pictures through host_, but nothing is stepped on its own: a test calls update, step, endFrame
// or turnFrames when it needs them.
class PlayerVisualsTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Each vehicle gets a different number, so a frame taken from the wrong setting shows. The
        // ship here is 4 while the setup below says 3, and the tests expect ship_04: the ship
        // flown comes from the game manager, the cube from the setup.
        game()->setPlayerShip(4);
        game()->setPlayerBird(5);
        game()->setPlayerBall(6);
        game()->setPlayerDart(7);
        game()->setPlayerRobot(2);
        layer_ = engine::Node::create();
        scene()->addChild(layer_);
        gameplay::PlayerVisualsSetup setup;
        setup.cubeId = 12;
        setup.shipId = 3;
        setup.gameLayer = layer_;
        visuals_ = PlayerVisuals::create(setup);
        layer_->addChild(visuals_);
        host_ = std::make_unique<VisualHost>(visuals_);
        motion_.position = {100, 105};
    }
    engine::Node* layer_ = nullptr;
    PlayerVisuals* visuals_ = nullptr;
    std::unique_ptr<VisualHost> host_;
    PlayerMotion motion_;

    // Director frames, the motion's turn taking each frame's time at its top
    // as a stepping layer gives it; the icon then shows the angle.
    void turnFrames(int n) {
        // The turn is advanced before the director's frame, by the same 1/60 s. The angle lives in
        // the motion, so the icon turns when showAngle copies it over at the end.
        for (int i = 0; i < n; ++i) {
            motion_.turn.advance(1.0f / 60);
            frames(1);
        }
        visuals_->showAngle(motion_);
    }
    // Looks at the Spin slot alone; the eased roll has a slot of its own and does not count here.
    bool turning() const { return motion_.turn.running(Slot::Spin); }
};

// One motion goes through all the modes without returning to the cube in between, so each toggle
// must also clear away what the mode before it had set up.
TEST_F(PlayerVisualsTest, EachModeShowsItsFramesAndSprites) {
    EXPECT_TRUE(shows(visuals_->getIconSprite(), "player_12_001.png"));
    EXPECT_FALSE(visuals_->getShipSprite()->isVisible());

    motion_.toggleFlyMode(true, *host_);
    EXPECT_TRUE(visuals_->getShipSprite()->isVisible());
    EXPECT_TRUE(shows(visuals_->getShipSprite(), "ship_04_001.png"));
    // In a vehicle the cube becomes a small passenger, at 0.55 of its size and 5 units up, with
    // the ship 5 units down. The bird sits at -7 instead.
    EXPECT_FLOAT_EQ(visuals_->getIconSprite()->getScale(), 0.55f);
    EXPECT_EQ(visuals_->getIconSprite()->getPosition(), (engine::Vec2{0, 5}));
    EXPECT_EQ(visuals_->getShipSprite()->getPosition(), (engine::Vec2{0, -5}));
    EXPECT_FALSE(visuals_->getDomeSprite()->isVisible());

    motion_.toggleBirdMode(true, *host_);
    EXPECT_TRUE(shows(visuals_->getShipSprite(), "bird_05_001.png"));
    EXPECT_TRUE(visuals_->getDomeSprite()->isVisible());
    EXPECT_TRUE(shows(visuals_->getDomeSprite(), "bird_05_3_001.png"));
    EXPECT_EQ(visuals_->getShipSprite()->getPosition(), (engine::Vec2{0, -7}));

    motion_.toggleRollMode(true, *host_);
    EXPECT_FALSE(visuals_->getShipSprite()->isVisible());
    // Leaving a vehicle for the ball must bring the icon back to full size.
    EXPECT_FLOAT_EQ(visuals_->getIconSprite()->getScale(), 1);
    EXPECT_TRUE(shows(visuals_->getIconSprite(), "player_ball_06_001.png"));
    // A mini player shows picture 00 whatever was chosen; the chosen ball, 6, has to return with
    // the normal size.
    motion_.togglePlayerScale(true, *host_);
    EXPECT_TRUE(shows(visuals_->getIconSprite(), "player_ball_00_001.png"));
    motion_.togglePlayerScale(false, *host_);
    EXPECT_TRUE(shows(visuals_->getIconSprite(), "player_ball_06_001.png"));

    motion_.toggleDartMode(true, *host_);
    EXPECT_TRUE(shows(visuals_->getIconSprite(), "dart_07_001.png"));
    EXPECT_TRUE(visuals_->isStreakActive());

    motion_.toggleRobotMode(true, *host_);
    EXPECT_FALSE(visuals_->getIconSprite()->isVisible());
    EXPECT_TRUE(visuals_->getRobotSprite()->isVisible());
    EXPECT_EQ(visuals_->getRobotSprite()->getRobotId(), 2);
    // The hidden icon holds the robot's first picture, which a ghost copies.
    EXPECT_TRUE(shows(visuals_->getIconSprite(), "robot_02_01_001.png"));

    // A plain mode switch must undo the robot completely: the icon is shown again with the cube's
    // frame, and the streak started by an earlier mode ends.
    motion_.switchedToMode(gameplay::PortalType::Cube, *host_);
    EXPECT_TRUE(visuals_->getIconSprite()->isVisible());
    EXPECT_FALSE(visuals_->getRobotSprite()->isVisible());
    EXPECT_TRUE(shows(visuals_->getIconSprite(), "player_12_001.png"));
    EXPECT_FALSE(visuals_->isStreakActive());
    EXPECT_TRUE(engine::MissingResources::names().empty() ||
                engine::MissingResources::names()[0].find(".plist") != std::string::npos);
}

TEST_F(PlayerVisualsTest, MiniSizeAndFlippedFlyingScales) {
    motion_.togglePlayerScale(true, *host_);
    EXPECT_TRUE(shows(visuals_->getIconSprite(), "player_00_001.png"));
    EXPECT_FLOAT_EQ(visuals_->getScaleX(), 0.6f);
    // The picture is 00 but the chosen number stays 12, so the change back knows which frame to
    // show.
    EXPECT_EQ(visuals_->getCurrentIcon(), 12);
    motion_.togglePlayerScale(false, *host_);
    EXPECT_TRUE(shows(visuals_->getIconSprite(), "player_12_001.png"));

    motion_.toggleFlyMode(true, *host_);
    motion_.flipGravity(true, true, *host_);
    visuals_->updatePlayerScale(motion_);
    // Upside down is a negative vertical scale; the horizontal one stays, so the ship keeps facing
    // the way it flies.
    EXPECT_FLOAT_EQ(visuals_->getScaleY(), -1);
    EXPECT_FLOAT_EQ(visuals_->getScaleX(), 1);
}

TEST_F(PlayerVisualsTest, AnInstantFlipTurnsTheShipAndItsParticlesAndARestartTurnsThemBack) {
    engine::ParticleSystem* dust = visuals_->particle(gameplay::PlayerParticle::GroundDrag);
    ASSERT_NE(dust, nullptr);
    // The starting angle and pull are read from the system and not written as numbers, so the test
    // holds for whatever the particle settings are.
    const float angle = dust->getAngle(), fall = dust->getGravity().y;
    motion_.toggleFlyMode(true, *host_);
    motion_.flipGravity(true, true, *host_);  // as a gravity ring or pad flips
    EXPECT_FLOAT_EQ(visuals_->getScaleY(), -1);
    // The dust needs both changes: half a turn for the direction it leaves in, and the opposite
    // pull for the way it falls.
    EXPECT_FLOAT_EQ(dust->getAngle(), angle + 180);
    EXPECT_FLOAT_EQ(dust->getGravity().y, -fall);

    // A restart starts with normal gravity, and the particles fall down again.
    motion_.resetObject({0, 105});
    // The motion is reset first, because the visuals take their gravity from it.
    visuals_->resetVisuals(motion_, false);
    EXPECT_FLOAT_EQ(visuals_->getScaleY(), 1);
    // Compared modulo 360, as turning back may add another half turn and end on angle + 360, which
    // is the same direction.
    EXPECT_FLOAT_EQ(std::fmod(dust->getAngle() - angle, 360.0f), 0);
    EXPECT_FLOAT_EQ(dust->getGravity().y, fall);
    // A flip there and back after the restart must end on the original pull again.
    motion_.flipGravity(true, false, *host_);
    motion_.flipGravity(false, false, *host_);
    EXPECT_FLOAT_EQ(dust->getGravity().y, fall);
}

TEST_F(PlayerVisualsTest, GlowColoursFollowTheBlackRules) {
    struct Case {
        engine::Color3B main, second, glow1, glow2;
        bool shown;
    };
    const engine::Color3B black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255};
    // The table reads: a black main colour hands both glows to the second colour, two blacks make
    // them white, and a black second colour is replaced by the main one. The glow is visible just
    // when the main colour is black.
    for (Case c : {Case{black, blue, blue, blue, true}, Case{black, black, white, white, true},
                   Case{red, blue, red, blue, false}, Case{red, black, red, red, false}}) {
        visuals_->setColor(c.main);
        visuals_->setSecondColor(c.second);
        visuals_->updateGlowColor();
        EXPECT_EQ(visuals_->getGlowColor1(), c.glow1);
        EXPECT_EQ(visuals_->getGlowColor2(), c.glow2);
        EXPECT_EQ(visuals_->getIconGlow()->isVisible(), c.shown);
        // The glow sprite takes the second of the two glow colours.
        EXPECT_EQ(visuals_->getIconGlow()->getColor(), c.glow2);
    }
}

TEST_F(PlayerVisualsTest, RobotAnimationsFollowTheMotionAndChainTheirLoops) {
    motion_.toggleRobotMode(true, *host_);
    ui::SpriteAnimationManager* anim = visuals_->getRobotSprite()->getAnimManager();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getActiveAnimation(), "run");
    // The event is sent to the visuals directly, which plays the jump from its start. The motion's
    // own jump, further down, takes another way into the loop.
    visuals_->onEvent(motion_, PlayerEvent::RobotJumpStart);
    EXPECT_EQ(anim->getActiveAnimation(), "jump_start");
    frames(60);  // the start plays out and hands over to its loop
    EXPECT_EQ(anim->getActiveAnimation(), "jump_loop");
    // A fall blends into its loop within a tenth of a second, without its start.
    visuals_->onEvent(motion_, PlayerEvent::RobotFall);
    EXPECT_NE(anim->getActiveAnimation(), "fall_start");
    // Eight frames are 0.133 s, just past the tenth of a second that the blend takes.
    frames(8);
    EXPECT_EQ(anim->getActiveAnimation(), "fall_loop");
    motion_.hitGround(false, *host_);
    EXPECT_EQ(anim->getActiveAnimation(), "run");

    // A jump from the ground blends straight into the jump loop.
    motion_.canJump = true;
    motion_.upKeyDown = motion_.upKeyPressed = true;
    // With canJump and the held key set, one update is enough to start the jump, and its event
    // passes through the host to the robot. The next check stops the test if no jump began.
    motion_.update(1, *host_);
    ASSERT_TRUE(motion_.isJumping);
    EXPECT_NE(anim->getActiveAnimation(), "jump_start");
    frames(8);
    EXPECT_EQ(anim->getActiveAnimation(), "jump_loop");
}

TEST_F(PlayerVisualsTest, ABallOnASlopeRollsFasterTheSteeperItIs) {
    motion_.toggleRollMode(true, *host_);
    // 45 degrees in radians, the unit in which the motion keeps slope angles.
    motion_.slopeAngle = 0.7853982f;
    motion_.turn.onEvent(motion_, PlayerEvent::SlopeRoll);
    ASSERT_TRUE(turning());
    // At 45 degrees each 0.2 s roll turns 120 x ((1 / cos) - 1) x 0.7 + 1 = 154.8 degrees,
    // where a flat roll turns 120.
    turnFrames(13);
    // Thirteen frames last 0.217 s, a little longer than one roll. A flat roll's 120 degrees would
    // stay under the lower bound, while 154.8 lies between the two.
    EXPECT_GT(motion_.turn.angle(), 135);
    EXPECT_LT(motion_.turn.angle(), 160);
    EXPECT_FLOAT_EQ(visuals_->getRotation(), motion_.turn.angle());
}

TEST_F(PlayerVisualsTest, BoostedCubeTurnsBackHalfATurnSlowly) {
    struct Case {
        bool mini, flipped;
        float seconds, degrees;
    };
    // A mini cube turns faster than a full-size one, and flipped gravity reverses the direction
    // while the time stays the same.
    for (Case c : {Case{false, false, 0.8666667f, -180}, Case{true, false, 0.6666667f, -180},
                   Case{false, true, 0.8666667f, 180}}) {
        // A new motion for each case, so no turn or angle is left over from the one before.
        motion_ = PlayerMotion{};
        motion_.playerScale = c.mini ? gameplay::kMiniScale : gameplay::kNormalScale;
        motion_.gravityFlipped = c.flipped;
        motion_.boostPlayer(6, *host_);
        ASSERT_TRUE(turning());
        // Stops one frame short of the end: 0.8666667 s is 52 frames, so 51 run and the turn must
        // still be going. Ten more take it well past the end. For the mini cube it is 39 of 40.
        turnFrames(static_cast<int>(c.seconds * 60) - 1);
        EXPECT_TRUE(turning()) << c.mini << c.flipped;
        turnFrames(10);
        EXPECT_FALSE(turning()) << c.mini << c.flipped;
        EXPECT_NEAR(motion_.turn.angle(), c.degrees, 0.01) << c.mini << c.flipped;
        EXPECT_FLOAT_EQ(visuals_->getRotation(), motion_.turn.angle());
    }
}

TEST_F(PlayerVisualsTest, CubeTurnsHalfAndSnapsBackToAQuarterTurnOnTheGround) {
    EXPECT_FLOAT_EQ(gameplay::rotation::speedFactor(0.7f), 1.2405638f);
    // The factor is 1 at the normal speed 0.9, and the slower 0.7 gives a larger one.
    EXPECT_FLOAT_EQ(gameplay::rotation::speedFactor(0.9f), 1);

    motion_.onGround = true;
    motion_.canJump = true;
    motion_.upKeyDown = true;
    motion_.update(1, *host_);  // the jump starts the half turn
    ASSERT_TRUE(turning());
    turnFrames(40);
    // Whole turns are taken off first, as just the direction the cube points in matters here.
    EXPECT_NEAR(std::fmod(motion_.turn.angle(), 360.0f), 180, 0.01);
    EXPECT_FLOAT_EQ(visuals_->getRotation(), motion_.turn.angle());

    // Landing at 37 degrees snaps to 0 at three times the normal rate.
    motion_.turn.setAngle(37);
    motion_.hitGround(false, *host_);
    float before = motion_.turn.angle();
    motion_.turn.endFrame(motion_, 1, motion_.position);
    float grounded = before - motion_.turn.angle();
    // 0.9 x 0.175 x 3 = 0.4725, so the first step takes about 17.5 of the 37 degrees. Each further
    // step closes part of what is left, which is why sixty of them end within 0.1 of zero.
    EXPECT_NEAR(grounded, 37 * (0.9f * 0.175f * 3), 1.5);
    for (int i = 0; i < 60; ++i) motion_.turn.endFrame(motion_, 1, motion_.position);
    EXPECT_NEAR(motion_.turn.angle(), 0, 0.1);

    // Near 100 degrees the nearest quarter turn is 90.
    EXPECT_FLOAT_EQ(gameplay::rotation::convertToClosestRotation(motion_, 100, 0), 90);
}

TEST_F(PlayerVisualsTest, ACubeOnASlopeLeansWithItsSurface) {
    // The motion keeps the slope's angle in radians, signed for the climb.
    motion_.onGround = true;
    motion_.onSlope = true;
    // Minus 45 degrees, in radians.
    motion_.slopeAngle = -0.7853982f;
    // The lean is eased in, not set at once, so sixty steps give it time to settle on the slope's
    // angle.
    for (int i = 0; i < 60; ++i) motion_.turn.endFrame(motion_, 1, motion_.position);
    EXPECT_NEAR(motion_.turn.angle(), -45, 0.5);
    // The icon and its glow show the motion's angle once placed.
    visuals_->syncPosition(motion_);
    EXPECT_FLOAT_EQ(visuals_->getRotation(), motion_.turn.angle());
    EXPECT_FLOAT_EQ(visuals_->getGlowHolder()->getRotation(), motion_.turn.angle());
}

TEST_F(PlayerVisualsTest, TheGlowFollowsTheIconsTurnsSizeAndFlipsAsTheyRun) {
    engine::ActionManager& actions = engine::Director::get()->getActionManager();
    // Both actions run on the visuals alone; the glow is a separate sprite and gets its values
    // from them. Halfway through, the rotation is 45 and the scale has gone from 1 to 0.8 across
    // and from 1 to 0.2 upwards.
    visuals_->runAction(engine::create<engine::RotateBy>(0.2f, 90.0f));
    visuals_->runAction(engine::create<engine::ScaleTo>(0.2f, 0.6f, -0.6f));
    // The zero-length update gets the new actions started, so the 0.1 s that follows counts in
    // full and lands on the halfway point.
    actions.update(0);
    actions.update(0.1f);
    engine::Sprite* glow = visuals_->getGlowHolder();
    EXPECT_NEAR(visuals_->getRotation(), 45, 0.01);
    EXPECT_FLOAT_EQ(glow->getRotation(), visuals_->getRotation());
    EXPECT_FLOAT_EQ(glow->getScaleX(), visuals_->getScaleX());
    EXPECT_FLOAT_EQ(glow->getScaleY(), visuals_->getScaleY());
    // One call on the visuals has to reach the glow, the icon and the ship, which are flipped
    // separately.
    visuals_->setFlipX(true);
    EXPECT_TRUE(glow->isFlipX());
    EXPECT_TRUE(visuals_->getIconSprite()->isFlipX());
    EXPECT_TRUE(visuals_->getShipSprite()->isFlipX());
}

TEST_F(PlayerVisualsTest, AWaveCornersItsTrailAtEachPressAndReleaseAndOncePerGroundContact) {
    motion_.toggleDartMode(true, *host_);
    const auto points = [this] { return visuals_->getWaveTrail()->getPoints().size(); };
    // Entering the mode lays the first corner, so the trail has a place to start from.
    EXPECT_EQ(points(), 1u);
    EXPECT_EQ(visuals_->getMotionStreak()->getColor(), (engine::Color3B{255, 255, 255}));
    motion_.pushButton(*host_);
    motion_.releaseButton(*host_);
    // The press and the release add one corner each: 1 + 2 = 3.
    EXPECT_EQ(points(), 3u);
    motion_.hitGround(false, *host_);
    motion_.hitGround(false, *host_);  // still the same contact
    // The first hit adds a corner and the second does not, so a wave sliding along the ground does
    // not lay one on every step.
    EXPECT_EQ(points(), 4u);
    motion_.pushButton(*host_);
    motion_.releaseButton(*host_);
    motion_.hitGround(false, *host_);
    // Press, release and landing add three more to the four. The landing counts again because the
    // press ended the earlier contact.
    EXPECT_EQ(points(), 7u);

    // On a black icon the wave's streak is black.
    visuals_->setColor({0, 0, 0});
    // The streak's colour is refreshed together with the glow, so setColor needs this call after
    // it.
    visuals_->updateGlowColor();
    EXPECT_EQ(visuals_->getMotionStreak()->getColor(), (engine::Color3B{0, 0, 0}));
}

TEST_F(PlayerVisualsTest, LeavingAShipMidAirTurnsTheCubeAndALandingAfterAPadEndsItsStreak) {
    motion_.toggleFlyMode(true, *host_);
    // The motion has not touched the ground, so leaving the ship makes the cube spin as in a jump.
    motion_.toggleFlyMode(false, *host_);
    EXPECT_TRUE(turning());

    // The pad starts a streak that belongs to its throw, and the next landing ends it.
    motion_.propellPlayer(1, *host_);
    EXPECT_TRUE(visuals_->isStreakActive());
    motion_.hitGround(false, *host_);
    EXPECT_FALSE(visuals_->isStreakActive());

    // A pad rolls a ball on at its normal pace; the eased roll is a ring's.
    motion_.toggleRollMode(true, *host_);
    motion_.propellPlayer(1, *host_);
    EXPECT_TRUE(turning());
    // The ball's normal roll runs in the Spin slot and the eased one in its own, so the two checks
    // together tell which roll the pad started.
    EXPECT_FALSE(motion_.turn.running(Slot::Eased));
}

TEST_F(PlayerVisualsTest, ShipSparksOnASurfaceAndFireWhileHolding) {
    using gameplay::PlayerParticle;
    motion_.toggleFlyMode(true, *host_);
    motion_.onGround = true;
    // The particles are chosen in step from the motion's state, so each change to the motion needs
    // another step before it shows.
    visuals_->step(motion_);
    EXPECT_TRUE(visuals_->particle(PlayerParticle::ShipDrag)->isActive());
    EXPECT_FALSE(visuals_->particle(PlayerParticle::ShipFire)->isActive());
    motion_.pushButton(*host_);
    // The press alone leaves onGround as it was. This update moves the ship off the surface, which
    // is what ends the sparks.
    motion_.update(1, *host_);  // holding lifts the ship off the surface
    visuals_->step(motion_);
    EXPECT_FALSE(visuals_->particle(PlayerParticle::ShipDrag)->isActive());
    EXPECT_TRUE(visuals_->particle(PlayerParticle::ShipFire)->isActive());
}

TEST_F(PlayerVisualsTest, GroundDustRunsOnTheGroundAndStopsShortlyAfterLeavingIt) {
    using gameplay::PlayerParticle;
    motion_.onGround = true;
    visuals_->step(motion_);
    EXPECT_TRUE(visuals_->particle(PlayerParticle::GroundDrag)->isActive());
    motion_.onGround = false;
    visuals_->step(motion_);
    // Right after leaving the ground the dust still runs, so a short gap between blocks does not
    // make it flicker.
    EXPECT_TRUE(visuals_->particle(PlayerParticle::GroundDrag)->isActive());
    // Six frames are 0.1 s. No step is called in between, so the stop is timed by the director's
    // frames and not by the motion.
    frames(6);
    EXPECT_FALSE(visuals_->particle(PlayerParticle::GroundDrag)->isActive());
}

TEST_F(PlayerVisualsTest, NoStreakStartsWhileTheLevelFlips) {
    visuals_->levelWillFlip();
    // The ship would start its streak here, but the announced flip holds it back.
    motion_.toggleFlyMode(true, *host_);
    EXPECT_FALSE(visuals_->isStreakActive());
    // The motion is passed in so that the visuals can see which mode is on and start the streak
    // that was held back.
    visuals_->levelFlipFinished(motion_);
    EXPECT_TRUE(visuals_->isStreakActive());
}

TEST_F(PlayerVisualsTest, DeathFadesThePlayerAndResetBringsItBack) {
    motion_.turn.setAngle(30);
    visuals_->playerDestroyed(motion_, false);
    // No frame has run yet, so the player vanishes at once and does not fade over time.
    EXPECT_EQ(visuals_->getOpacity(), 0);
    // The turn is restarted before the visuals, which show the motion's angle; in the other order
    // the 30 degrees would still be there to copy.
    motion_.turn.restart(motion_);
    visuals_->resetVisuals(motion_, false);
    EXPECT_EQ(visuals_->getOpacity(), 255);
    EXPECT_FLOAT_EQ(visuals_->getRotation(), 0);
}

TEST_F(PlayerVisualsTest, WaveTrailGeometry) {
    gameplay::HardStreak* trail = gameplay::HardStreak::create();
    // One fixed corner plus the end point makes a single segment.
    trail->addPoint({0, 0});
    trail->setEndPoint({40, 40});
    trail->updateStroke();
    EXPECT_EQ(trail->getQuadCount(), 2);  // one segment, band and core
    // Without the dual drawing, one quad per segment is left.
    trail->setDisableDual(true);
    trail->updateStroke();
    EXPECT_EQ(trail->getQuadCount(), 1);

    trail->addPoint({50, 10});
    trail->addPoint({80, 40});
    // Each point lies behind 1000, yet the last corner is kept, because the trail still needs a
    // start for the segment to its end point.
    trail->clearBehindXPos(1000);
    ASSERT_EQ(trail->getPoints().size(), 1u);
    EXPECT_EQ(trail->getPoints()[0], (engine::Vec2{80, 40}));

    // A line as thin as 0.5 gets no offset at all. At width 6, a segment along x moves its corners
    // by half the width at a right angle to it, giving (0, 3).
    EXPECT_EQ(gameplay::HardStreak::quadCornerOffset({0, 0}, {10, 0}, 0.5f), (engine::Vec2{0, 0}));
    engine::Vec2 o = gameplay::HardStreak::quadCornerOffset({0, 0}, {10, 0}, 6);
    EXPECT_NEAR(o.x, 0, 1e-4);
    EXPECT_NEAR(o.y, 3, 1e-4);
    // Angles are brought into one full turn: 370 - 360 = 10 and -10 + 360 = 350.
    EXPECT_FLOAT_EQ(gameplay::HardStreak::normalizeAngle(370), 10);
    EXPECT_FLOAT_EQ(gameplay::HardStreak::normalizeAngle(-10), 350);
}

TEST_F(PlayerVisualsTest, GhostTrailLeavesFadingSnapshots) {
    gameplay::GhostTrailEffect* ghost = gameplay::GhostTrailEffect::create();
    layer_->addChild(ghost);
    ghost->runWithTarget(visuals_->getIconSprite(), 0.05f, 0.4f, 0, 0.05f, false);
    EXPECT_FLOAT_EQ(ghost->getEndScale(), 0.1f);
    // The snapshots become children of the visuals, next to the icon they copy, so the number of
    // children tells how many are left.
    std::size_t before = visuals_->getChildrenCount();
    frames(10);
    EXPECT_GT(visuals_->getChildrenCount(), before);  // snapshots beside the icon
    frames(60);
    ghost->stopTrail();
    // 40 frames are 0.667 s, longer than the longest time given to runWithTarget, 0.4 s, so the
    // last snapshot has gone as well.
    frames(40);
    EXPECT_EQ(visuals_->getChildrenCount(), before);  // each removed itself

    visuals_->toggleGhostEffect(1);
    ASSERT_NE(visuals_->getGhostTrail(), nullptr);
    // Switching the effect off also lets go of the trail, so a null getGhostTrail means that no
    // effect is on.
    visuals_->toggleGhostEffect(0);
    EXPECT_EQ(visuals_->getGhostTrail(), nullptr);
}

}  // namespace
}  // namespace playtest
