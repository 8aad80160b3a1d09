#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/player/motion/CollisionBody.h"
#include "gameplay/player/motion/PlayerMotion.h"

namespace gameplay {
namespace {

constexpr float kFloorY = 105;

// A block, ring or slope as the collision response sees it.
struct FakeBody : CollisionBody {
    int id = 1;
    int type = BodyType::Solid;
    engine::Rect rect;
    engine::Point last, real;
    bool up = true;
    float angle = 0.7853982f;
    int getM_ID() const override { return id; }
    int getType() const override { return type; }
    engine::Rect getObjectRect() const override { return rect; }
    engine::Point getLastPosition() const override { return last; }
    engine::Point getRealPosition() const override { return real; }
    bool getUpSlope() const override { return up; }
    float getSlopeAngle() const override { return angle; }
    float slopeYPos(float x) const override {
        float share = (x - rect.getMinX()) / rect.size.width;
        return rect.getMinY() + rect.size.height * (up ? share : 1 - share);
    }
};

PlayerMotion standingCube(float speed) {
    PlayerMotion player;
    NullHost host;
    player.resetObject({0, kFloorY});
    player.updateTimeMod(speed, host);
    player.hitGround(true, host);
    return player;
}

// A resting 45-degree up slope one block wide on the floor.
FakeBody floorSlope() {
    FakeBody slope;
    slope.type = BodyType::Slope;
    slope.rect = engine::Rect(0, 90, 30, 30);
    slope.real = slope.last = {15, 105};
    return slope;
}

// One sub-step with the level floor as the collision pass keeps it.
void stepOnFloor(PlayerMotion& player, float step, PlayerHost& host) {
    player.update(step, host);
    player.preCollision();
    if (player.position.y < kFloorY && !player.isJumping) {
        player.position.y = kFloorY;
        player.hitGround(false, host);
    }
    player.postCollision(step, host);
}

TEST(CubeJump, StartsAtTheJumpSpeedAndFallsAtTheTableGravity) {
    PlayerMotion player = standingCube(0.9f);
    NullHost host;
    player.pushButton(host);
    EXPECT_DOUBLE_EQ(player.yVelocity, 11.180031776428223);
    player.releaseButton(host);
    const double loss = static_cast<float>(static_cast<float>(0.9581990242004395) * 0.9f);
    double expected = 11.180031776428223;
    while (player.isJumping) {
        player.update(1, host);
        expected -= loss;
        EXPECT_DOUBLE_EQ(player.yVelocity, expected);
        EXPECT_TRUE(!player.isJumping || player.yVelocity >= 1.916398);
    }
    EXPECT_LT(player.yVelocity, 1.916398);
}

// Apex height and landing sub-step of a held-free jump at each speed, at
// four sub-steps a frame: each speed's jump speed and gravity written out
// here and summed independently, so a changed figure or rounding shows.
TEST(CubeJump, ApexAndLandingAtEverySpeed) {
    struct Row {
        float speed;
        double jump;
        double gravity;
    };
    const Row rows[] = {{0.7f, 10.620032, 0.940199},
                        {0.9f, 11.180031776428223, 0.9581990242004395},
                        {1.1f, 11.420032, 0.957199},
                        {1.3f, 11.230032, 0.961199}};
    for (const Row& row : rows) {
        // The oracle: v and y stepped with each product rounded to float, as
        // the physics rounds them.
        const float t = 0.25f * 0.9f;
        const float g = static_cast<float>(row.gravity);
        double v = static_cast<float>(row.jump);
        float y = kFloorY;
        float apex = y;
        int landing = 0;
        for (int i = 1; i < 400; ++i) {
            v -= static_cast<float>(g * static_cast<double>(t));
            y += static_cast<float>(v * static_cast<double>(t));
            apex = std::max(apex, y);
            if (y < kFloorY) {
                landing = i;
                break;
            }
        }

        PlayerMotion player = standingCube(row.speed);
        NullHost host;
        player.pushButton(host);
        player.releaseButton(host);
        float seenApex = kFloorY;
        int seenLanding = 0;
        for (int i = 1; i < 400 && !seenLanding; ++i) {
            stepOnFloor(player, 0.25f, host);
            seenApex = std::max(seenApex, player.position.y);
            if (player.onGround) seenLanding = i;
        }
        EXPECT_FLOAT_EQ(seenApex, apex) << row.speed;
        EXPECT_EQ(seenLanding, landing) << row.speed;
        EXPECT_TRUE(player.canJump) << row.speed;
        // Distance covered per frame unit: horizontal speed x speed setting.
        EXPECT_NEAR(player.position.x / (landing * 0.25f), player.playerXVelocity * row.speed, 1e-3);
    }
}

TEST(Ship, ThrustCapsAndPadsOnTheShip) {
    NullHost host;
    for (bool mini : {false, true}) {
        PlayerMotion ship = standingCube(0.9f);
        ship.toggleFlyMode(true, host);
        ship.togglePlayerScale(mini, host);
        ship.pushButton(host);
        for (int i = 0; i < 400; ++i) ship.update(0.25f, host);
        EXPECT_NEAR(ship.yVelocity, mini ? 9.411765 : 8, 1e-5);
        // A yellow pad's 16 is cut back by the next step's cap; a pink pad gives 0.35 of 16.
        ship.propellPlayer(1, host);
        EXPECT_NEAR(ship.yVelocity, mini ? 12.8 : 16, 1e-5);
        ship.update(0.25f, host);
        EXPECT_NEAR(ship.yVelocity, mini ? 9.411765 : 8, 1e-5);
        ship.propellPlayer(0.35f, host);
        EXPECT_NEAR(ship.yVelocity, mini ? 4.48 : 5.6, 1e-5);
    }
}

TEST(Wave, MovesAtFortyFiveDegreesOrSteeperWhenMini) {
    NullHost host;
    for (float speed : {0.7f, 0.9f, 1.1f, 1.3f}) {
        for (bool mini : {false, true}) {
            PlayerMotion wave = standingCube(speed);
            wave.toggleDartMode(true, host);
            wave.togglePlayerScale(mini, host);
            wave.pushButton(host);
            wave.update(0.25f, host);
            auto dx = static_cast<float>(0.25 * wave.playerXVelocity * speed);
            EXPECT_EQ(wave.lastYVel, dx * (mini ? 2 : 1));
            wave.releaseButton(host);
            wave.update(0.25f, host);
            EXPECT_EQ(wave.lastYVel, -dx * (mini ? 2 : 1));
        }
    }
}

TEST(Robot, HeldJumpFloatsForFifteenFrameUnitsOfBoost) {
    NullHost host;
    PlayerMotion robot = standingCube(0.9f);
    robot.toggleRobotMode(true, host);
    robot.hitGround(true, host);
    robot.pushButton(host);
    const double start = robot.yVelocity;
    EXPECT_DOUBLE_EQ(start, static_cast<float>(11.180031776428223 * 0.5));
    int floating = 0;
    while (robot.yVelocity == start && floating < 1000) {
        robot.update(1, host);
        ++floating;
    }
    // 1.5 / (0.9 x 0.1) steps of boost; float sums may need one more.
    EXPECT_GE(floating, 17);
    EXPECT_LE(floating, 18);

    PlayerMotion released = standingCube(0.9f);
    released.toggleRobotMode(true, host);
    released.hitGround(true, host);
    released.pushButton(host);
    released.releaseButton(host);
    released.update(1, host);
    EXPECT_LT(released.yVelocity, start);  // the boost ends at once
}

TEST(Gravity, FlippedCubeFallsUpToFifteenAndRingsFollowTheFlip) {
    NullHost host;
    PlayerMotion cube = standingCube(0.9f);
    cube.flipGravity(true, true, host);
    for (int i = 0; i < 200; ++i) cube.update(1, host);
    EXPECT_DOUBLE_EQ(cube.yVelocity, 15);

    FakeBody ring;
    ring.type = RingType::Gravity;
    PlayerMotion ringed = standingCube(0.9f);
    ringed.touchedRing = &ring;
    ringed.isJumping = true;  // in the air
    ringed.canJump = false;
    ringed.pushButton(host);
    EXPECT_TRUE(ringed.gravityFlipped);
    EXPECT_NEAR(ringed.yVelocity, static_cast<float>(static_cast<float>(11.180031776428223) * 0.8) * 0.5,
                1e-6);
    EXPECT_EQ(ringed.touchedRing, nullptr);

    FakeBody green;
    green.type = RingType::GravityJump;
    PlayerMotion greened = standingCube(0.9f);
    greened.touchedRing = &green;
    greened.pushButton(host);
    EXPECT_TRUE(greened.gravityFlipped);
    EXPECT_NEAR(greened.yVelocity, -static_cast<float>(11.180031776428223), 1e-6);
}

TEST(Gravity, BallJumpFlipsAndNeedsANewPress) {
    NullHost host;
    PlayerMotion ball = standingCube(0.9f);
    ball.toggleRollMode(true, host);
    ball.hitGround(true, host);
    ball.pushButton(host);
    EXPECT_TRUE(ball.gravityFlipped);
    EXPECT_FALSE(ball.upKeyDown);
    // The jump speed, halved by the flip, then the ball's 0.6.
    EXPECT_NEAR(ball.yVelocity, static_cast<float>(11.180031776428223) * 0.5 * 0.6000000238418579, 1e-6);
    // The drag dust stays on the side the ball left until it lands again, also without effects.
    EXPECT_FALSE(ball.groundParticleSide);
    ball.hitGround(true, host);
    EXPECT_TRUE(ball.groundParticleSide);
}

TEST(Solids, SideOfALowBlockLiftsAHighOneKills) {
    NullHost host;
    for (float rise : {9.0f, 11.0f}) {
        PlayerMotion cube = standingCube(0.9f);
        cube.previousPosition = cube.position;
        FakeBody block;
        float feet = kFloorY - 15;
        block.rect = engine::Rect(cube.position.x - 2, feet + rise - 30, 30, 30);
        block.real = block.last = {block.rect.getMidX(), block.rect.getMidY()};
        cube.preCollision();
        bool hit = cube.collidedWithObject(0.25f, &block, host);
        if (rise < 10) {
            EXPECT_TRUE(hit);
            EXPECT_FLOAT_EQ(cube.position.y, block.rect.getMaxY() + 15);
            EXPECT_FALSE(cube.tookDamage);
        } else {
            EXPECT_TRUE(hit);
            EXPECT_TRUE(cube.tookDamage);
        }
    }
}

TEST(Solids, SqueezedPlayerIsPutBackAndDies) {
    NullHost host;
    PlayerMotion cube = standingCube(0.9f);
    cube.previousPosition = {0, 100};
    cube.position = {0, 101};
    cube.preCollision();
    cube.updateCollideBottom(95, 3);
    cube.updateCollideTop(110, 4);  // 15 apart: below 0.8 x 30
    cube.postCollision(0.25f, host);
    EXPECT_TRUE(cube.tookDamage);
    EXPECT_EQ(cube.position, (engine::Point{0, 100}));
}

TEST(Solids, TheFloorEntersTheFeetLogSoTheLastBlockStaysTheGround) {
    // The floor's contact (id 0) fills the bottom log like a block's: the
    // block landed on before stays the ground object while the floor holds
    // the feet, and goes once nothing holds them.
    NullHost host;
    PlayerMotion cube = standingCube(0.9f);
    FakeBody block;
    block.rect = engine::Rect(-15, kFloorY - 45, 30, 30);
    block.real = block.last = {block.rect.getMidX(), block.rect.getMidY()};
    cube.lastGroundObject = &block;
    cube.preCollision();
    cube.updateCollide(true, 0);
    EXPECT_EQ(cube.bottomLog, (std::vector<int>{0}));
    cube.postCollision(0.25f, host);
    EXPECT_EQ(cube.lastGroundObject, &block);

    cube.resetCollisionLog();
    cube.preCollision();
    cube.postCollision(0.25f, host);
    EXPECT_EQ(cube.lastGroundObject, nullptr);

    // The corridor's ceiling and floor both met in one frame crush the player,
    // as one block met on both sides does, though they lie a height apart.
    PlayerMotion squeezed = standingCube(0.9f);
    squeezed.previousPosition = squeezed.position;
    squeezed.preCollision();
    squeezed.updateCollide(false, 0);
    squeezed.updateCollide(true, 0);
    squeezed.postCollision(0.25f, host);
    EXPECT_TRUE(squeezed.tookDamage);
}

TEST(Slopes, ClimbSpeedOnAFortyFiveDegreeSlope) {
    NullHost host;
    PlayerMotion cube = standingCube(0.9f);
    FakeBody slope = floorSlope();
    cube.position = {10, 112};
    cube.previousPosition = cube.position;
    cube.preCollision();
    cube.collidedWithSlope(0.25f, &slope, false, host);
    ASSERT_TRUE(cube.onSlope);
    float climb = 30.0f / (30.0f / (0.9f * static_cast<float>(5.7700018882751465)));
    EXPECT_FLOAT_EQ(cube.lastClimbSpeed, climb);
    EXPECT_FLOAT_EQ(cube.slopeYVel, climb * 1.4f * std::min(0.8f / 0.7853982f, 1.1f));
    // Standing on the surface at its x.
    EXPECT_NEAR(cube.position.y, slope.slopeYPos(10) + 15 / std::cos(0.7853982f), 1e-4);
    // A launch right after entering uses 0.4 of the slope speed.
    EXPECT_FLOAT_EQ(cube.getModifiedSlopeYVel(), cube.slopeYVel * 0.4f);
}

// Counts the events the pictures would get.
struct EventLog : NullHost {
    std::vector<PlayerEvent> events;
    void playerEvent(PlayerMotion&, PlayerEvent e) override { events.push_back(e); }
    int count(PlayerEvent e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

TEST(Slopes, TheIconFollowsTheSurfaceAndOnlyABallChangesItsRoll) {
    for (bool ball : {false, true}) {
        EventLog host;
        PlayerMotion player = standingCube(0.9f);
        if (ball) player.toggleRollMode(true, host);
        FakeBody slope = floorSlope();
        player.position = {10, 112};
        player.previousPosition = player.position;
        host.events.clear();
        player.preCollision();
        player.collidedWithSlope(0.25f, &slope, false, host);
        ASSERT_TRUE(player.onSlope);
        EXPECT_EQ(host.count(PlayerEvent::RotationStarted), 0) << "no jump turn on a slope";
        EXPECT_EQ(host.count(PlayerEvent::SlopeRoll), ball ? 1 : 0);
    }
}

TEST(Speed, EverySettingRefreshesThePicturesAndOnlyAChangeShowsParticles) {
    struct Case {
        bool restoring;
        float speed;
        int changed;
    };
    for (Case c : {Case{false, 1.3f, 1}, Case{false, 0.9f, 0}, Case{true, 1.3f, 0}}) {
        EventLog host;
        PlayerMotion player = standingCube(0.9f);
        player.restoring = c.restoring;
        host.events.clear();
        player.updateTimeMod(c.speed, host);
        EXPECT_EQ(host.count(PlayerEvent::SpeedChanged), c.changed) << c.restoring << c.speed;
        EXPECT_EQ(host.count(PlayerEvent::SpeedSet), 1) << "the robot's pace follows a restored speed too";
    }
}

TEST(Slopes, DamagingSlopeAndWaveDie) {
    NullHost host;
    for (bool wave : {false, true}) {
        PlayerMotion player = standingCube(0.9f);
        if (wave) player.toggleDartMode(true, host);
        FakeBody slope = floorSlope();
        struct Damaging : FakeBody {
            bool getDamaging() const override { return true; }
        } spikes;
        spikes.type = BodyType::Slope;
        spikes.rect = slope.rect;
        spikes.real = spikes.last = slope.real;
        player.position = {10, 100};
        player.previousPosition = player.position;
        player.preCollision();
        player.collidedWithSlope(0.25f, wave ? static_cast<CollisionBody*>(&slope) : &spikes, false, host);
        EXPECT_TRUE(player.tookDamage) << wave;
    }
}

// Move triggers that follow the player read its movement in the last sub-step.
TEST(Follow, EachSubStepHandsOutOneSubStepOfMovement) {
    NullHost host;
    PlayerMotion ship = standingCube(0.9f);
    ship.toggleFlyMode(true, host);
    ship.position.y = 300;
    ship.pushButton(host);
    float followed = 0;
    const float start = ship.position.y;
    for (int i = 0; i < 8; ++i) {
        ship.update(0.25f, host);
        engine::Point v = followVelocity(ship, 0.25f, false);
        EXPECT_NEAR(v.y, ship.lastYVel, 1e-4);  // not the sum since the frame began
        followed += v.y;
    }
    EXPECT_FLOAT_EQ(followed, ship.position.y - start);
    EXPECT_EQ(followVelocity(ship, 0.25f, true), (engine::Point{}));
    ship.position.y += 500;  // a teleport is no motion
    EXPECT_FLOAT_EQ(followVelocity(ship, 0.25f, false).y, 0);
}

// A play layer as the player sees it: it writes down what it is told.
struct LoggingHost : PlayerHost {
    bool isPlayLayer() const override { return true; }
    void recordAction(bool press, PlayerMotion&) override { record.push_back(press ? "press" : "release"); }
    void playerEvent(PlayerMotion&, PlayerEvent e) override { events.push_back(e); }
    int count(PlayerEvent e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    std::vector<std::string> record;
    std::vector<PlayerEvent> events;
};

TEST(Buttons, OnlyTheJumpButtonActsAndEveryChangeOfItIsRecordedAndCornersTheWave) {
    LoggingHost host;
    PlayerMotion player = standingCube(0.9f);
    player.pushButton(host, static_cast<PlayerButton>(2));
    EXPECT_FALSE(player.buttonDown(PlayerButton::Jump));
    EXPECT_TRUE(host.record.empty());
    EXPECT_DOUBLE_EQ(player.yVelocity, 0);

    player.pushButton(host);
    EXPECT_TRUE(player.buttonDown(PlayerButton::Jump));
    EXPECT_FALSE(player.buttonDown(static_cast<PlayerButton>(2)));
    EXPECT_GT(player.yVelocity, 0);
    player.pushButton(host);  // held already: no new corner
    player.releaseButton(host);
    player.releaseButton(host);  // not held: no corner, still written
    EXPECT_EQ(host.record, (std::vector<std::string>{"press", "press", "release", "release"}));
    // The ignored button 2 press also cornered (it was not held); the jump
    // button cornered once going down and once coming up.
    EXPECT_EQ(host.count(PlayerEvent::StreakPoint), 3);

    // Locked at the level's end: the held button is let go and written, and
    // a press after it neither acts nor is written.
    host.record.clear();
    player.pushButton(host);
    player.lockPlayer(host);
    EXPECT_FALSE(player.buttonDown(PlayerButton::Jump));
    player.pushButton(host);
    EXPECT_FALSE(player.upKeyDown);
    EXPECT_EQ(host.record, (std::vector<std::string>{"press", "release"}));
}

TEST(Dual, PlayerTwoSpawnsAsACopyTurnedTheOtherWayAndTellsItsPictures) {
    LoggingHost host;
    PlayerMotion one = standingCube(1.1f);
    one.toggleDartMode(true, host);
    one.togglePlayerScale(true, host);
    one.position = {300, 200};
    one.previousPosition = {296, 196};
    one.lastYVel = 4;
    one.yVelocity = 3;
    one.upKeyDown = true;

    PlayerMotion two;
    two.resetObject({0, kFloorY});
    host.events.clear();
    two.spawnFromPlayer(one, host);
    EXPECT_EQ(two.position, one.position);
    EXPECT_TRUE(two.dartMode);
    EXPECT_TRUE(two.isMini());
    EXPECT_FLOAT_EQ(two.timeMod, 1.1f);
    EXPECT_TRUE(two.gravityFlipped);
    EXPECT_DOUBLE_EQ(two.yVelocity, -3);
    EXPECT_TRUE(two.upKeyDown);
    EXPECT_FALSE(two.canJump);
    EXPECT_FALSE(two.restoring);
    // The pictures hear of the vehicle, the size and the quiet flip; a wave
    // starts its trail where it appears.
    EXPECT_EQ(host.count(PlayerEvent::ModeChanged), 1);
    EXPECT_EQ(host.count(PlayerEvent::SizeChanged), 1);
    EXPECT_EQ(host.count(PlayerEvent::GravityFlippedQuietly), 1);
    EXPECT_EQ(host.events.back(), PlayerEvent::StreakPoint);
    // The step since the previous position came along: groups that follow
    // the player see one step's movement, not a jump across the level.
    EXPECT_EQ(followVelocity(two, 0.25f, false).y, 4);

    // Taking player 2's place back copies its gravity, which the pictures hear of.
    host.events.clear();
    one.copyAttributes(two, host);
    EXPECT_TRUE(one.gravityFlipped);
    EXPECT_EQ(host.count(PlayerEvent::GravityFlippedQuietly), 1);
    EXPECT_EQ(host.count(PlayerEvent::ModeChanged), 0);
}

TEST(Determinism, SameInputSameRun) {
    auto run = [] {
        NullHost host;
        PlayerMotion player = standingCube(1.1f);
        for (int i = 0; i < 600; ++i) {
            if (i % 37 == 0) player.pushButton(host);
            if (i % 37 == 9) player.releaseButton(host);
            if (i == 200) player.toggleFlyMode(true, host);
            if (i == 400) player.toggleBirdMode(true, host);
            stepOnFloor(player, 0.25f, host);
            if (player.position.y > 400) player.position.y = 400;
        }
        return player;
    };
    PlayerMotion a = run();
    PlayerMotion b = run();
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.yVelocity, b.yVelocity);
    // The state copies: a copy steps exactly as the original.
    PlayerMotion c = a;
    NullHost host;
    a.update(0.25f, host);
    c.update(0.25f, host);
    EXPECT_EQ(a.position, c.position);
}

}  // namespace
}  // namespace gameplay
