#include <gtest/gtest.h>

#include "host/desktop/FramePacer.h"

namespace {

using host::FramePacer;
constexpr double kInterval = FramePacer::kFrameInterval;

TEST(FramePacerTest, VsyncOnlyOnASixtyHertzDisplay) {
    EXPECT_EQ(FramePacer::chooseMode(60, true), FramePacer::Mode::Vsync);
    EXPECT_EQ(FramePacer::chooseMode(59, true), FramePacer::Mode::Vsync);
    EXPECT_EQ(FramePacer::chooseMode(61, true), FramePacer::Mode::Vsync);
    EXPECT_EQ(FramePacer::chooseMode(60, false), FramePacer::Mode::Sleep);
    EXPECT_EQ(FramePacer::chooseMode(144, true), FramePacer::Mode::Sleep);
    EXPECT_EQ(FramePacer::chooseMode(30, true), FramePacer::Mode::Sleep);
    EXPECT_EQ(FramePacer::chooseMode(0, true), FramePacer::Mode::Sleep);  // unknown rate
}

TEST(FramePacerTest, SleepModeSleepsToEachDeadline) {
    FramePacer pacer(FramePacer::Mode::Sleep);
    EXPECT_EQ(pacer.waitBeforeFrame(10.0), 0);
    // A frame that took 4 ms waits out the rest of its 1/60 s.
    EXPECT_NEAR(pacer.waitBeforeFrame(10.004), kInterval - 0.004, 1e-9);
    // Deadlines stay on the grid: frame 2 starts at 10 + 2/60 however late frame 1 woke.
    EXPECT_NEAR(pacer.waitBeforeFrame(10.0 + kInterval + 0.010), kInterval - 0.010, 1e-9);
    // A little late: no wait, and the grid is kept (the next deadline is 10 + 4/60).
    EXPECT_EQ(pacer.waitBeforeFrame(10.0 + 3 * kInterval + 0.002), 0);
    EXPECT_NEAR(pacer.waitBeforeFrame(10.0 + 3 * kInterval + 0.005), kInterval - 0.005, 1e-9);
}

TEST(FramePacerTest, AStallDoesNotRunTheMissedFramesBackToBack) {
    FramePacer pacer(FramePacer::Mode::Sleep);
    pacer.waitBeforeFrame(0);
    // Half a second lost: the next frame runs at once and the one after a whole frame later.
    EXPECT_EQ(pacer.waitBeforeFrame(0.5), 0);
    EXPECT_NEAR(pacer.waitBeforeFrame(0.5001), kInterval - 0.0001, 1e-9);
}

TEST(FramePacerTest, VsyncModeWaitsForNothingWhileTheSwapPaces) {
    FramePacer pacer(FramePacer::Mode::Vsync);
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(pacer.waitBeforeFrame(frame * kInterval), 0);
    EXPECT_EQ(pacer.mode(), FramePacer::Mode::Vsync);
}

TEST(FramePacerTest, ASwapThatDoesNotWaitFallsBackToSleeping) {
    FramePacer pacer(FramePacer::Mode::Vsync);
    // Frames every millisecond: the swap returned at once (a hidden window).
    double now = 0;
    int frame = 0;
    for (; frame < 100; ++frame) {
        now = frame * 0.001;
        pacer.waitBeforeFrame(now);
        if (pacer.mode() == FramePacer::Mode::Sleep) break;
    }
    EXPECT_EQ(pacer.mode(), FramePacer::Mode::Sleep);
    EXPECT_LE(frame, 30);
    // From then on the clock paces: the next frame waits out its 1/60 s.
    EXPECT_NEAR(pacer.waitBeforeFrame(now + 0.001), kInterval - 0.001, 1e-9);
}

}  // namespace
