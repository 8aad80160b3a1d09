/*
 * Checks the easing curves, functions from time t to progress, against known numbers. One test
 * walks the table kCases and compares each curve at its t with the expected value, within a small
 * tolerance; the other asks for exact equality at chosen endpoints. The curves do not all run from
 * 0 to 1: exponentialIn ends at 0.999 and exponentialInOut starts just above 0, and the table pins
 * those values as they are.
 */
#include "engine/actions/Easing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace easing = engine::easing;

// One point on one curve. Several rows share a curve so that its ends and its branches are hit:
// bounce, for example, has a row in each of its four arcs.
struct Case {
    const char* name;
    // Holds a plain function or a lambda. Curves with a rate or period get it fixed in a lambda,
    // so each row can be called with t alone.
    std::function<float(float)> curve;
    float t;
    float expected;  // worked out by hand from the curve's formula
};

// Elastic values use period 2 (s = 0.5), where sin((t - s) * pi) lands on
// round values, and the default period 0.3 once.
const Case kCases[] = {
    {"linear", easing::linear, 0.3f, 0.3f},
    {"easeIn", [](float t) { return easing::easeIn(t, 2); }, 0.5f, 0.25f},
    {"easeIn", [](float t) { return easing::easeIn(t, 2); }, 0, 0},
    {"easeIn", [](float t) { return easing::easeIn(t, 2); }, 1, 1},
    {"easeIn rate 3", [](float t) { return easing::easeIn(t, 3); }, 0.5f, 0.125f},
    {"easeOut", [](float t) { return easing::easeOut(t, 2); }, 0.25f, 0.5f},
    {"easeOut", [](float t) { return easing::easeOut(t, 2); }, 0, 0},
    {"easeOut", [](float t) { return easing::easeOut(t, 2); }, 1, 1},
    {"easeInOut", [](float t) { return easing::easeInOut(t, 2); }, 0.25f, 0.125f},
    {"easeInOut", [](float t) { return easing::easeInOut(t, 2); }, 0.75f, 0.875f},
    {"easeInOut", [](float t) { return easing::easeInOut(t, 2); }, 0, 0},
    {"easeInOut", [](float t) { return easing::easeInOut(t, 2); }, 1, 1},
    {"easeInOut rate 3", [](float t) { return easing::easeInOut(t, 3); }, 0.75f, 0.9375f},
    {"exponentialIn", easing::exponentialIn, 0, 0},
    {"exponentialIn", easing::exponentialIn, 0.5f, 0.03025f},  // 2^-5 - 0.001
    {"exponentialIn", easing::exponentialIn, 1, 0.999f},
    {"exponentialOut", easing::exponentialOut, 0, 0},
    {"exponentialOut", easing::exponentialOut, 0.5f, 0.96875f},
    {"exponentialOut", easing::exponentialOut, 1, 1},
    {"exponentialInOut", easing::exponentialInOut, 0, 0.00048828125f},  // 0.5 x 2^-10
    {"exponentialInOut", easing::exponentialInOut, 0.25f, 0.015625f},
    {"exponentialInOut", easing::exponentialInOut, 0.5f, 0.5f},
    {"exponentialInOut", easing::exponentialInOut, 1, 0.99951171875f},  // 0.5 x (2 - 2^-10)
    {"sineIn", easing::sineIn, 0, 0},
    {"sineIn", easing::sineIn, 0.5f, 0.29289322f},  // 1 - cos(pi/4)
    {"sineIn", easing::sineIn, 1, 1},
    {"sineOut", easing::sineOut, 0, 0},
    {"sineOut", easing::sineOut, 0.5f, 0.70710678f},
    {"sineOut", easing::sineOut, 1, 1},
    {"sineInOut", easing::sineInOut, 0, 0},
    {"sineInOut", easing::sineInOut, 0.25f, 0.14644661f},  // 0.5 x (1 - cos(pi/4))
    {"sineInOut", easing::sineInOut, 0.5f, 0.5f},
    {"sineInOut", easing::sineInOut, 1, 1},
    {"elasticIn", [](float t) { return easing::elasticIn(t, 2); }, 0, 0},
    {"elasticIn", [](float t) { return easing::elasticIn(t, 2); }, 0.75f, 0.125f},  // 2^-2.5 x sin(pi/4)
    {"elasticIn", [](float t) { return easing::elasticIn(t, 2); }, 1, 1},
    {"elasticOut", [](float t) { return easing::elasticOut(t, 2); }, 0, 0},
    {"elasticOut", [](float t) { return easing::elasticOut(t, 2); }, 0.25f, 0.875f},
    {"elasticOut", [](float t) { return easing::elasticOut(t, 2); }, 0.5f, 1},
    {"elasticOut", [](float t) { return easing::elasticOut(t, 2); }, 1, 1},
    {"elasticOut period 0.3", [](float t) { return easing::elasticOut(t, 0.3f); }, 0.1f, 1.25f},
    {"elasticInOut", [](float t) { return easing::elasticInOut(t, 2); }, 0, 0},
    {"elasticInOut", [](float t) { return easing::elasticInOut(t, 2); }, 0.375f, 0.0625f},
    {"elasticInOut", [](float t) { return easing::elasticInOut(t, 2); }, 0.625f, 0.9375f},
    {"elasticInOut", [](float t) { return easing::elasticInOut(t, 2); }, 1, 1},
    {"bounce", easing::bounce, 0, 0},
    {"bounce", easing::bounce, 0.2f, 0.3025f},       // first arc
    {"bounce", easing::bounce, 0.5f, 0.765625f},     // second: 7.5625 / 22^2 + 0.75
    {"bounce", easing::bounce, 0.8f, 0.94f},         // third
    {"bounce", easing::bounce, 0.95f, 0.98453125f},  // fourth
    {"bounce", easing::bounce, 1, 1},
    {"bounceOut", easing::bounceOut, 0.5f, 0.765625f},
    {"bounceIn", easing::bounceIn, 0, 0},
    {"bounceIn", easing::bounceIn, 0.5f, 0.234375f},
    {"bounceIn", easing::bounceIn, 1, 1},
    {"bounceInOut", easing::bounceInOut, 0, 0},
    {"bounceInOut", easing::bounceInOut, 0.25f, 0.1171875f},
    {"bounceInOut", easing::bounceInOut, 0.75f, 0.8828125f},
    {"bounceInOut", easing::bounceInOut, 1, 1},
    {"backIn", easing::backIn, 0, 0},
    {"backIn", easing::backIn, 0.5f, -0.0876975f},  // 0.25 x (2.70158 x 0.5 - 1.70158)
    {"backIn", easing::backIn, 1, 1},
    {"backOut", easing::backOut, 0, 0},
    {"backOut", easing::backOut, 0.5f, 1.0876975f},
    {"backOut", easing::backOut, 1, 1},
    {"backInOut", easing::backInOut, 0, 0},
    {"backInOut", easing::backInOut, 0.25f, -0.0996818f},  // 0.125 x (3.5949095 x 0.5 - 2.5949095)
    {"backInOut", easing::backInOut, 0.5f, 0.5f},
    {"backInOut", easing::backInOut, 0.75f, 1.0996818f},
    {"backInOut", easing::backInOut, 1, 1},
};

TEST(EasingTest, CurvesMatchTheirFormulas) {
    for (const Case& c : kCases) {
        // The tolerance covers single precision rounding, whose steps just below 1 are about 6e-8,
        // while a slip in a formula's constants still shows. Names repeat from row to row, so t is
        // printed too.
        EXPECT_NEAR(c.curve(c.t), c.expected, 2e-6f) << c.name << " at " << c.t;
    }
}

TEST(EasingTest, EndpointsThatMustBeExact) {
    // Callers compare these against 0 and 1 (a move that must land exactly).
    EXPECT_EQ(easing::exponentialOut(1), 1.0f);
    // Zero has to be a case of its own: the plain formula gives 2^-10 - 0.001, about -0.000023,
    // which is below the start.
    EXPECT_EQ(easing::exponentialIn(0), 0.0f);
    // By formula this is sin(pi/2) = 1 and the next one is 1 - sin(pi/2) = 0. Both go through a
    // rounded pi, and a result that is merely close fails here.
    EXPECT_EQ(easing::elasticIn(1, 2), 1.0f);
    EXPECT_EQ(easing::elasticOut(0, 0.3f), 0.0f);
    // The formula alone misses 1: at the end it still adds 0.5 x 2^-10 x sin(pi/2), about 0.0005.
    EXPECT_EQ(easing::elasticInOut(1, 2), 1.0f);
    EXPECT_EQ(easing::easeInOut(1, 2), 1.0f);
    EXPECT_EQ(easing::backInOut(1), 1.0f);
    // The table's backInOut values at 0.25 and 0.75 were worked out with this overshoot and move
    // with it; those at 0, 0.5 and 1 do not depend on it.
    EXPECT_EQ(easing::kBackInOutOvershoot, 2.5949095f);
}

}  // namespace
