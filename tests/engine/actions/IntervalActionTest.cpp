/*
 * Checks the actions that last a set time: the values they give a node at chosen ticks, the easing
 * wrapped round them, tweens and progress sent to target interfaces, and blinking. Two tests are
 * driven by tables: each case gets a fresh node, starts its action on it and compares the node at
 * tick 0, partway and at the end. The others build their setup by hand. start() runs tick 0 and
 * restarts the count; a frame is 1/60 s, so an action of 0.5 s is halfway at tick 15 and over at
 * tick 30.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionFixture.h"

namespace {

using namespace engine;
using enginetest::ActionTest;

// One action and the values it must show. The functions are called in the order prepare, make,
// read, and read has to return as many floats as each of the three lists holds.
struct ValueCase {
    const char* name;
    // Runs before the action starts, because the actions take their starting values from the node
    // at that moment.
    std::function<void(Node*)> prepare;
    std::function<FiniteTimeAction*()> make;  // each lasts 0.5 s
    std::function<std::vector<float>(Node*)> read;
    std::vector<float> atStart, atHalf, atEnd;  // ticks 0, 15 and 30
};

std::vector<float> position(Node* n) {
    return {n->getPositionX(), n->getPositionY()};
}
std::vector<float> scale(Node* n) {
    return {n->getScaleX(), n->getScaleY()};
}
std::vector<float> rotation(Node* n) {
    return {n->getRotation()};
}
std::vector<float> opacity(Node* n) {
    return {float(n->getOpacity())};
}
std::vector<float> color(Node* n) {
    return {float(n->getColor().r), float(n->getColor().g), float(n->getColor().b)};
}

const std::vector<ValueCase>& valueCases() {
    // Built on the first call and kept, so callers can hold the reference.
    static const std::vector<ValueCase> cases = {
        {"MoveBy",
         [](Node* n) { n->setPosition(10, 10); },
         [] { return create<MoveBy>(0.5f, Vec2(60, -30)); },
         position,
         {10, 10},
         {40, -5},
         {70, -20}},
        {"MoveTo",
         [](Node* n) { n->setPosition(10, 10); },
         [] { return create<MoveTo>(0.5f, Vec2(70, 50)); },
         position,
         {10, 10},
         {40, 30},
         {70, 50}},
        {"ScaleTo", [](Node*) {}, [] { return create<ScaleTo>(0.5f, 3.0f); }, scale, {1, 1}, {2, 2}, {3, 3}},
        {"ScaleTo per axis",
         [](Node*) {},
         [] { return create<ScaleTo>(0.5f, 2.0f, 0.5f); },
         scale,
         {1, 1},
         {1.5f, 0.75f},
         {2, 0.5f}},
        {"ScaleBy",
         [](Node* n) { n->setScaleX(1.5f), n->setScaleY(0.5f); },
         [] { return create<ScaleBy>(0.5f, 2.0f, 4.0f); },
         scale,
         {1.5f, 0.5f},
         {2.25f, 1.25f},
         {3, 2}},
        {"RotateBy",
         [](Node* n) { n->setRotation(10); },
         [] { return create<RotateBy>(0.5f, 360.0f); },
         rotation,
         {10},
         {190},
         {370}},
        // The short way round is anticlockwise here; the end is the angle asked for.
        {"RotateTo",
         [](Node*) {},
         [] { return create<RotateTo>(0.5f, 270.0f); },
         rotation,
         {0},
         {-45},
         {270}},
        {"RotateTo across 0",
         [](Node* n) { n->setRotation(350); },
         [] { return create<RotateTo>(0.5f, -90.0f); },
         rotation,
         {350},
         {310},
         {-90}},
        // Opacity and colour channels are cut to whole numbers: 127.5 shows as 127.
        {"FadeTo", [](Node*) {}, [] { return create<FadeTo>(0.5f, 0); }, opacity, {255}, {127}, {0}},
        {"FadeIn",
         [](Node* n) { n->setOpacity(55); },
         [] { return create<FadeIn>(0.5f); },
         opacity,
         {55},
         {155},
         {255}},
        {"FadeOut",
         [](Node* n) { n->setOpacity(200); },
         [] { return create<FadeOut>(0.5f); },
         opacity,
         {200},
         {100},
         {0}},
        {"TintTo",
         [](Node*) {},
         [] {
             // Green goes from 255 to 100, so halfway it is 177.5, cut to 177. Blue starts at its
             // target and stays there.
             return create<TintTo>(0.5f, Color3B{0, 100, 255});
         },
         color,
         {255, 255, 255},
         {127, 177, 255},
         {0, 100, 255}},
        {"TintBy",
         [](Node* n) {
             n->setColor({200, 100, 50});
         },
         [] { return create<TintBy>(0.5f, -102, 10, -2); },
         color,
         {200, 100, 50},
         {149, 105, 49},
         {98, 110, 48}},
        {"BezierBy",
         [](Node* n) { n->setPosition(10, 10); },
         [] {
             // Two control points, then the end, as offsets from the start. Halfway, a cubic
             // weighs its four points 1/8, 3/8, 3/8 and 1/8: x is 3/8 x 40 + 1/8 x 40 = 20 and y
             // is 2 x 3/8 x 80 = 60. The start at (10, 10) makes that (30, 70).
             return create<BezierBy>(0.5f, BezierConfig{{0, 80}, {40, 80}, {40, 0}});
         },
         position,
         {10, 10},
         {30, 70},
         {50, 10}},
        {"BezierTo",
         [](Node*) {},
         [] {
             // From the origin the same points give the same curve without the shift by (10, 10),
             // so it passes (20, 60) halfway.
             return create<BezierTo>(0.5f, BezierConfig{{0, 80}, {40, 80}, {40, 0}});
         },
         position,
         {0, 0},
         {20, 60},
         {40, 0}},
    };
    return cases;
}

void expectValues(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    // Guards the index into want below. A failed ASSERT returns from this helper alone, so the
    // calling test goes on with its next check.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-4f) << what << " [" << i << "]";
}

TEST_F(ActionTest, IntervalActionsHaveExactValuesAtChosenTicks) {
    for (const ValueCase& c : valueCases()) {
        // A new node for each case, so no position, scale or colour carries over from the one
        // before.
        Node* node = Node::create();
        scene_->addChild(node);
        c.prepare(node);
        start(c.make(), node);
        expectValues(c.read(node), c.atStart, std::string(c.name) + " at tick 0");
        toTick(15);
        expectValues(c.read(node), c.atHalf, std::string(c.name) + " at tick 15");
        toTick(30);
        expectValues(c.read(node), c.atEnd, std::string(c.name) + " at tick 30");
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << c.name;
    }
}

TEST_F(ActionTest, EachEaseHandsItsCurveToTheInnerAction) {
    struct EaseCase {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        std::function<float(float)> curve;
    };
    // Each rate or period stands twice, in the action and in the curve, and the two must agree.
    // EaseElasticOut is made without a period, which pins its default to 0.3.
    const EaseCase cases[] = {
        {"EaseIn", [](ActionInterval* a) { return create<EaseIn>(a, 3.0f); },
         [](float t) { return easing::easeIn(t, 3); }},
        {"EaseOut", [](ActionInterval* a) { return create<EaseOut>(a, 2.0f); },
         [](float t) { return easing::easeOut(t, 2); }},
        {"EaseInOut", [](ActionInterval* a) { return create<EaseInOut>(a, 2.0f); },
         [](float t) { return easing::easeInOut(t, 2); }},
        {"EaseExponentialIn", [](ActionInterval* a) { return create<EaseExponentialIn>(a); },
         easing::exponentialIn},
        {"EaseExponentialOut", [](ActionInterval* a) { return create<EaseExponentialOut>(a); },
         easing::exponentialOut},
        {"EaseExponentialInOut", [](ActionInterval* a) { return create<EaseExponentialInOut>(a); },
         easing::exponentialInOut},
        {"EaseSineIn", [](ActionInterval* a) { return create<EaseSineIn>(a); }, easing::sineIn},
        {"EaseSineOut", [](ActionInterval* a) { return create<EaseSineOut>(a); }, easing::sineOut},
        {"EaseSineInOut", [](ActionInterval* a) { return create<EaseSineInOut>(a); }, easing::sineInOut},
        {"EaseElasticIn", [](ActionInterval* a) { return create<EaseElasticIn>(a, 2.0f); },
         [](float t) { return easing::elasticIn(t, 2); }},
        {"EaseElasticOut default period", [](ActionInterval* a) { return create<EaseElasticOut>(a); },
         [](float t) { return easing::elasticOut(t, 0.3f); }},
        {"EaseElasticInOut", [](ActionInterval* a) { return create<EaseElasticInOut>(a, 0.6f); },
         [](float t) { return easing::elasticInOut(t, 0.6f); }},
        {"EaseBounceIn", [](ActionInterval* a) { return create<EaseBounceIn>(a); }, easing::bounceIn},
        {"EaseBounceOut", [](ActionInterval* a) { return create<EaseBounceOut>(a); }, easing::bounceOut},
        {"EaseBounceInOut", [](ActionInterval* a) { return create<EaseBounceInOut>(a); },
         easing::bounceInOut},
        {"EaseBackIn", [](ActionInterval* a) { return create<EaseBackIn>(a); }, easing::backIn},
        {"EaseBackOut", [](ActionInterval* a) { return create<EaseBackOut>(a); }, easing::backOut},
        {"EaseBackInOut", [](ActionInterval* a) { return create<EaseBackInOut>(a); }, easing::backInOut},
    };
    for (const EaseCase& c : cases) {
        Node* node = Node::create();
        scene_->addChild(node);
        // The move goes from 0 to 100 in 1 s, so x is 100 times what the ease handed on. EaseIn
        // with rate 3 gives 100 x 0.25^3 = 1.5625 at tick 15.
        start(c.wrap(create<MoveBy>(1.0f, Vec2(100, 0))), node);
        // Not 0 for all curves: exponentialInOut starts at 0.5 x 2^-10, which puts x at about
        // 0.049.
        EXPECT_NEAR(node->getPositionX(), 100 * c.curve(0), 1e-4f) << c.name << " at tick 0";
        toTick(15);  // exactly a quarter of a second
        // Progress outside 0 to 1 must reach the move uncut: backIn(0.25) is about -0.064, so x is
        // about -6.4 there.
        EXPECT_NEAR(node->getPositionX(), 100 * c.curve(0.25f), 1e-4f) << c.name << " at tick 15";
        toTick(61);  // 60 frames of 1/60 s add up to just under 1 s in single precision
        // Some curves end short of 1 (exponential in: 0.999), and so does the move.
        EXPECT_NEAR(node->getPositionX(), 100 * c.curve(1), 1e-4f) << c.name << " at the end";
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << c.name;
    }
}

TEST_F(ActionTest, EasedSequenceGetsEasedTime) {
    start(create<EaseIn>(
        create<Sequence>(create<MoveBy>(0.25f, Vec2(40, 0)), create<MoveBy>(0.25f, Vec2(0, 40))), 2.0f));
    toTick(15);  // progress 0.5, eased 0.25: an eighth of a second into the first move
    EXPECT_NEAR(node_->getPositionX(), 20, 1e-4f);
    EXPECT_EQ(node_->getPositionY(), 0);
    toTick(30);
    EXPECT_NEAR(node_->getPositionX(), 40, 1e-4f);
    EXPECT_NEAR(node_->getPositionY(), 40, 1e-4f);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);

    // A zero delay at the end of an eased sequence still comes a frame later.
    std::vector<int> ticks;
    start(create<EaseIn>(
        create<Sequence>(create<MoveBy>(0.25f, Vec2(40, 0)), create<DelayTime>(0.0f), mark(ticks)), 2.0f));
    toTick(15);
    EXPECT_TRUE(ticks.empty());
    // The ease has to keep stepping the sequence past its 0.25 s, or the call due at tick 16 would
    // be lost. Going on to tick 17 shows that it comes only once.
    toTick(17);
    EXPECT_EQ(ticks, std::vector<int>{16});
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// A node that takes keyed tweens and progress percentages.
struct Gauge : Node, ActionTweenDelegate, ProgressTarget {
    std::vector<std::pair<std::string, float>> tweens;
    float percentage = 20;
    void updateTweenAction(float value, const std::string& key) override { tweens.emplace_back(key, value); }
    float getPercentage() const override { return percentage; }
    void setPercentage(float p) override { percentage = p; }
};

TEST_F(ActionTest, TweenAndProgressReportToTheirTargetInterfaces) {
    Gauge* gauge = createPlain<Gauge>();
    scene_->addChild(gauge);
    start(create<Spawn>(create<ActionTween>(0.5f, "radius", 10.0f, 30.0f),
                        create<EaseOut>(create<ActionTween>(0.5f, "opacity", 255.0f, 0.0f), 2.0f),
                        create<ProgressTo>(0.5f, 50.0f)),
          gauge);
    EXPECT_FLOAT_EQ(gauge->percentage, 20);
    toTick(15);
    ASSERT_GE(gauge->tweens.size(), 2u);
    // The tweens write to one shared list, so the search runs from the back to find the latest
    // value of its key. A key never reported gives -1, which matches none of the values expected
    // below.
    auto last = [&](const std::string& key) {
        for (auto it = gauge->tweens.rbegin(); it != gauge->tweens.rend(); ++it)
            if (it->first == key) return it->second;
        return -1.0f;
    };
    EXPECT_NEAR(last("radius"), 20, 1e-4f);
    EXPECT_NEAR(last("opacity"), 255 * (1 - easing::easeOut(0.5f, 2)), 1e-3f);
    EXPECT_NEAR(gauge->percentage, 35, 1e-4f);
    toTick(30);
    EXPECT_NEAR(last("radius"), 30, 1e-4f);
    EXPECT_NEAR(last("opacity"), 0, 1e-4f);
    EXPECT_NEAR(gauge->percentage, 50, 1e-4f);

    // From a given percentage, whatever the display shows; a plain node is left alone.
    start(create<ProgressFromTo>(1.0f, 100.0f, 0.0f), gauge);
    EXPECT_FLOAT_EQ(gauge->percentage, 100);
    toTick(15);
    EXPECT_NEAR(gauge->percentage, 75, 1e-4f);
    // node_ has neither target interface, yet both actions must run out and leave its list. 0.1 s
    // is 6 frames, so the 10 below are more than enough.
    start(create<ActionTween>(0.1f, "x", 0.0f, 1.0f));
    start(create<ProgressTo>(0.1f, 1.0f));
    frames(10);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TweenSteppedByItsOwnerCountsTimeFromTheSecondAdvance) {
    // Game code advances eased tweens itself, several times a frame.
    Gauge* gauge = createPlain<Gauge>();
    // No node runs this action, so the Ref keeps it alive. The curve is linear and the span is 60
    // in 1 s, so the value is 60 times the counted time: 0.25 after one counted step of 1/240 s.
    Ref<ActionInterval> tween =
        create<EaseCurve<&easing::linear>>(create<ActionTween>(1.0f, "1", 0.0f, 60.0f));
    tween->startWithTarget(gauge);
    const float subStep = 1.0f / 240;
    tween->step(subStep);
    tween->step(subStep);
    ASSERT_EQ(gauge->tweens.size(), 2u);
    EXPECT_EQ(gauge->tweens[0].second, 0);  // the first advance only starts it
    EXPECT_NEAR(gauge->tweens[1].second, 0.25f, 1e-5f);
    // Starts at one step although two were made, since the first counted no time.
    float ownTime = subStep;
    // The end is pinned from both sides. ASSERT_LT fails if the tween still runs once ownTime has
    // reached 1, which also keeps the loop from going on for good; EXPECT_GE after it fails if the
    // tween ended sooner.
    while (!tween->isDone()) {
        ASSERT_LT(ownTime, 1.0f);  // not done before its own time reaches the duration
        tween->step(subStep);
        ownTime += subStep;
    }
    EXPECT_GE(ownTime, 1.0f);
    // Compared exactly: the last step may carry the time past 1 s, but the value must stop at 60.
    EXPECT_EQ(gauge->tweens.back().second, 60);
}

TEST_F(ActionTest, BlinkHidesTheFirstHalfOfEachBlinkAndRestoresVisibility) {
    // In ticks a blink lasts 15 and its hidden half 7.5, so ticks 5 and 20 fall in hidden halves
    // and ticks 10 and 25 in visible ones.
    start(create<Blink>(0.5f, 2u));  // two blinks of 0.25 s
    std::vector<bool> seen;
    for (int k : {5, 10, 20, 25}) {
        toTick(k);
        seen.push_back(node_->isVisible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    toTick(30);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);

    // A hidden node stays hidden afterwards, also when the blink is stopped early.
    node_->setVisible(false);
    start(create<Blink>(0.5f, 2u));
    toTick(10);
    // Tick 10 lies in a visible half, even for a node that began hidden, so the stop below has
    // something to put back.
    EXPECT_TRUE(node_->isVisible());
    node_->stopAllActions();
    EXPECT_FALSE(node_->isVisible());
    // Zero blinks leave no length for a single blink, and create() answers with null.
    EXPECT_EQ(create<Blink>(0.5f, 0u), nullptr);
}

}  // namespace
