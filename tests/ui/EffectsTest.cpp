// Effect nodes: circle waves, the light burst's even spread, lightning bolts
// and the countdown.

#include <set>

#include "UiFixture.h"
#include "platform/toolbox/Random.h"
#include "ui/effects/AlertCircle.h"
#include "ui/effects/CircleAlert.h"
#include "ui/effects/CircleWave.h"
#include "ui/effects/Countdown.h"
#include "ui/effects/LightFlash.h"
#include "ui/effects/LightStrip.h"
#include "ui/effects/Lightning.h"

namespace uitest {
namespace {

using EffectsTest = UiTest;

// Checks the effect nodes partly through plain calculations, which need no scene, and partly by
// running them in one for a known number of 1/60 s frames. Effects that end by themselves are
// watched from outside, through a delegate or a weak reference, because the node may be gone once
// its time is up.
TEST(CircleWaveTest, PicksSegmentsByRadiusAndLimitsTheAlpha) {
    // The radii sit on and just below the limits 10, 20, 40 and 200. A limit belongs to the larger
    // count: 9.9 gives 10 segments, 10 gives 15.
    struct Case {
        float radius;
        int segments;
    } cases[] = {{9.9f, 10}, {10, 15}, {19.9f, 15}, {20, 20}, {39.9f, 20}, {40, 30}, {199, 30}, {200, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(ui::CircleWave::segmentsForRadius(c.radius), c.segments) << c.radius;
    engine::Ref<ui::CircleWave> wave = ui::CircleWave::create(0, 10, 1, false);
    wave->setCircleOpacity(200);
    wave->setOpacityMod(2);
    // 200 x 2 = 400 is held at 255, while 200 x 0.5 = 100 passes unchanged.
    EXPECT_EQ(wave->drawnAlpha(), 255);
    wave->setOpacityMod(0.5f);
    EXPECT_EQ(wave->drawnAlpha(), 100);
}

// Stands in as the wave's delegate and notes how often it was told. The test holds it in a Ref, so
// it outlives the wave.
struct RemovalWatch : engine::Node, ui::CircleWaveDelegate {
    int told = 0;
    bool parentWhenTold = false;
    void circleWaveWillBeRemoved(ui::CircleWave* wave) override {
        ++told;
        // Has to be read during the call, since the wave leaves its parent afterwards.
        parentWhenTold = wave->getParent() != nullptr;
    }
};

TEST_F(EffectsTest, AFadingInCirclePeaksHalfwayAndRemovesItselfTellingItsDelegate) {
    engine::Ref<RemovalWatch> watch = engine::createPlain<RemovalWatch>();
    ui::CircleWave* wave = ui::CircleWave::create(10, 50, 1.0f, true);
    wave->setDelegate(watch.get());
    scene()->addChild(wave);
    EXPECT_EQ(wave->getCircleOpacity(), 0);
    frames(31);  // half a second
    EXPECT_NEAR(wave->getCircleOpacity(), 255, 1);
    // Halfway between the radii 10 and 50.
    EXPECT_NEAR(wave->getRadius(), 30, 0.5f);
    // 66 frames in all make 1.1 s, past the wave's one second. From here on only the watch and the
    // scene are read, not the wave.
    frames(35);
    EXPECT_EQ(watch->told, 1);
    EXPECT_TRUE(watch->parentWhenTold);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(EffectsTest, ACircleFollowingOnceKeepsThatPosition) {
    engine::Node* target = engine::Node::create();
    target->setPosition(5, 6);
    scene()->addChild(target);
    ui::CircleWave* once = ui::CircleWave::create(0, 10, 1, false);
    ui::CircleWave* always = ui::CircleWave::create(0, 10, 1, false);
    scene()->addChild(once);
    scene()->addChild(always);
    once->followObject(target, true);
    always->followObject(target, false);
    // The target moves only after both waves follow it, so the old position can come only from the
    // moment of the call.
    target->setPosition(50, 60);
    frames(3);
    EXPECT_EQ(once->getCirclePosition(), engine::Vec2(5, 6));
    EXPECT_EQ(always->getCirclePosition(), engine::Vec2(50, 60));
}

TEST(LightFlashTest, EvenSpreadNeverPicksBelowTheFirstOrTheLastOfSeveral) {
    EXPECT_EQ(ui::LightFlash::evenSpreadIndex(0.0, 8), 0);  // would be -1 unclamped
    EXPECT_EQ(ui::LightFlash::evenSpreadIndex(0.0, 1), 0);
    EXPECT_EQ(ui::LightFlash::evenSpreadIndex(0.1, 8), 0);
    // A draw close to one still gives 6 of the indexes 0 to 7, yet a single slot has to give 0.
    EXPECT_EQ(ui::LightFlash::evenSpreadIndex(0.99, 8), 6);
    EXPECT_EQ(ui::LightFlash::evenSpreadIndex(0.99, 1), 0);
}

TEST_F(EffectsTest, ABurstSpreadsItsStripsOverTheRangeAndRemovesItself) {
    // A fixed seed makes the strips' random choices the same on each run.
    platform::seedRandom(7);
    ui::LightFlash* flash = ui::LightFlash::create();
    // A weak reference does not keep the flash alive, so it turns empty once the flash is
    // released.
    engine::Weak<ui::LightFlash> weakFlash = flash;
    scene()->addChild(flash);
    ui::LightFlashSpec spec;
    spec.centre = {240, 0};
    spec.color = {255, 255, 200};
    spec.length = 300;
    flash->playEffect(spec);
    std::set<int> slots;
    for (const auto& strip : flash->getStrips()) {
        float rotation = strip->getRotation();
        EXPECT_GE(rotation, -135);
        EXPECT_LT(rotation, -45 + 0.01f);
        // The 90 degrees from -135 to -45 are cut into eight slots of 11.25. A rotation of -100 is
        // 35 degrees in, and 35 / 11.25 = 3.1 puts it in slot 3. The set drops repeats, so eight
        // entries mean eight different slots.
        slots.insert(static_cast<int>((rotation + 135) / (90.0f / 8)));  // one strip per slot
    }
    EXPECT_EQ(slots.size(), 8u);
    frames(60 * 4);
    EXPECT_FALSE(weakFlash);  // removed itself and was released
}

TEST(LightningTest, FollowsTheSampleGeneratorAndSubdividesFiveTimes) {
    uint32_t seed = 1;
    // The generator is the sample one from the C standard: 1 x 1103515245 + 12345, divided by
    // 65536 and taken modulo 32768, is 16838. Each call moves the seed on, so the order of these
    // three lines matters.
    EXPECT_EQ(ui::Lightning::getNextRandom(seed), 16838);
    EXPECT_EQ(ui::Lightning::getNextRandom(seed), 5758);
    EXPECT_EQ(ui::Lightning::getNextRandom(seed), 10113);

    engine::Ref<ui::Lightning> bolt = ui::Lightning::lightningWithStrikePoint({0, 200});
    // Five halvings turn one line into 2^5 = 32 pieces, and two points for each make 64.
    EXPECT_EQ(bolt->buildPoints(), 64);
    auto first = bolt->getPoints();
    EXPECT_EQ(bolt->buildPoints(), 64);
    EXPECT_EQ(bolt->getPoints(), first);  // the same seed, the same bolt
    bolt->setSpilt(true);
    // The split adds another 32 points to the 64.
    EXPECT_EQ(bolt->buildPoints(), 96);
}

TEST_F(EffectsTest, CountdownCallsBackAfterSecondsLessOne) {
    int calls = 0;
    ui::Countdown* quick = ui::Countdown::create();
    scene()->addChild(quick);
    // One second less one leaves no wait, so the callback runs inside this call and the node
    // leaves its parent without a frame passing.
    quick->startTimerWithSeconds(1, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(quick->getParent(), nullptr);

    ui::Countdown* three = ui::Countdown::create();
    scene()->addChild(three);
    three->startTimerWithSeconds(3, [&] { ++calls; });
    EXPECT_EQ(three->getCount(), 2);
    // One second is 60 frames; the three extra give slack for the start of the timer.
    frames(63);
    EXPECT_EQ(three->getCount(), 1);
    EXPECT_EQ(calls, 1);
    frames(63);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(engine::MissingResources::names().empty());
}

TEST_F(EffectsTest, AnAlertCircleShrinksAndGoes) {
    ui::AlertCircle* ring = ui::AlertCircle::create();
    engine::Weak<ui::AlertCircle> weakRing = ring;
    scene()->addChild(ring);
    // After half a second the ring must still exist, as its circle is read on the next line; by 60
    // frames it must be gone.
    frames(30);
    EXPECT_LT(ring->getCircle()->getRadius(), 60);
    frames(30);
    EXPECT_FALSE(weakRing);  // removed itself and was released
}

}  // namespace
}  // namespace uitest
