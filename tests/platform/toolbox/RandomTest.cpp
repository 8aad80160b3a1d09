/*
 * Holds the random generator to the C library's sequence, and checks the wall clock and the number
 * parsing and formatting. The generator's state is shared by the process, so each Random test
 * seeds it before drawing and does not depend on test order.
 */
#include "platform/toolbox/Random.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>

#include "platform/text/NumberText.h"
#include "platform/toolbox/Clock.h"

namespace {

TEST(Random, SameSequenceAsTheCLibrary) {
    for (long seed : {0L, 42L, -7L, 0x7FFFFFFFL}) {
        platform::seedRandom(seed);
        srand48(seed);
        // Draws alternate, so randomBits needs a state of its own: sharing the one behind lrand48
        // would make each skip the other's values.
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(platform::randomBits(), lrand48()) << "seed " << seed;
    }
}

TEST(Random, RangesStayInside) {
    platform::seedRandom(1);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 5000; ++i) {
        int n = platform::randInt(0, 9);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 9);
        sawLow |= n == 0;
        sawHigh |= n == 9;
        // Unlike randInt, the float range excludes its upper end.
        float f = platform::randRange(-2, 3);
        ASSERT_GE(f, -2);
        ASSERT_LT(f, 3);
    }
    EXPECT_TRUE(sawLow && sawHigh) << "both ends are reachable";
    EXPECT_EQ(platform::randInt(5, 5), 5);
}

TEST(Random, SeedRepeatsTheSequence) {
    platform::seedRandom(99);
    float first = platform::randRange(0, 1000);
    platform::seedRandom(99);
    EXPECT_EQ(platform::randRange(0, 1000), first);
}

TEST(Clock, WallClockSeconds) {
    double now = platform::currentTimeSeconds();
    // std::time drops the fraction and is read slightly later, so exact equality cannot be
    // expected.
    EXPECT_NEAR(now, static_cast<double>(std::time(nullptr)), 2.0);
}

TEST(NumberText, CLocaleFormsAndLeadingNumbers) {
    EXPECT_EQ(platform::formatG(0.1), "0.1");
    EXPECT_EQ(platform::formatG(1234567), "1.23457e+06");
    EXPECT_EQ(platform::formatG(0.00001), "1e-05");
    EXPECT_EQ(platform::formatG(-3), "-3");
    EXPECT_EQ(platform::parseLong(" -12abc"), -12);
    EXPECT_EQ(platform::parseLong("+7"), 7);
    // Only one sign is accepted; a second one leaves no number to read.
    EXPECT_EQ(platform::parseLong("+-7"), 0);
    EXPECT_EQ(platform::parseLong("x1"), 0);
    EXPECT_DOUBLE_EQ(platform::parseDouble("2.5e1x"), 25);
    EXPECT_DOUBLE_EQ(platform::parseDouble("-.5"), -0.5);
    EXPECT_EQ(platform::parseDouble(""), 0);
    EXPECT_TRUE(platform::parseFlag("1"));
    EXPECT_TRUE(platform::parseFlag("yes"));
    EXPECT_FALSE(platform::parseFlag("0"));
    EXPECT_FALSE(platform::parseFlag("false"));
    EXPECT_FALSE(platform::parseFlag(""));
}

}  // namespace
