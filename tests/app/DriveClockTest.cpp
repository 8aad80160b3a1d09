// Under the driver the game's clock runs with the frames, 1/60 s each, however
// long a frame takes on this machine: touch speeds and the automatic
// checkpoints' cool-down see the time a player at 60 frames a second would.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/DriveDevice.h"
#include "engine/core/Director.h"
#include "gameplay/layer/checkpoints/AutoCheckpoints.h"
#include "gameplay/layer/checkpoints/CheckpointObject.h"
#include "gameplay/player/motion/PlayerMotion.h"
#include "platform/toolbox/Clock.h"
#include "ui/scroll/TouchClock.h"

namespace {

void runFrames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::get()->mainLoop();
}

TEST(DriveClockTest, TheGamesClockAdvancesExactlyWithTheFramesNotTheWallClock) {
    ASSERT_FALSE(platform::hasFixedClock()) << "the window keeps the wall clock";
    app::fixDriveClock();
    const double start = platform::currentTimeSeconds(), touchStart = ui::TouchClock::now();

    // A checkpoint placed on a landing holds off for 0.1 s of game time.
    int marks = 0;
    gameplay::AutoCheckpoints checkpoints({[] { return std::unique_ptr<gameplay::CheckpointObject>(); },
                                           [](std::unique_ptr<gameplay::CheckpointObject>) {},
                                           [&] { ++marks; },
                                           []() -> const gameplay::CheckpointObject* { return nullptr; }});
    gameplay::PlayerMotion player;
    player.landedFlag = true;
    checkpoints.updateCheckpointTest(player);
    ASSERT_EQ(marks, 1);
    runFrames(3);
    // Much longer than 0.1 s on the wall clock, which does not count.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(checkpoints.placedJustBefore()) << "3 frames are 0.05 s";
    runFrames(4);
    EXPECT_FALSE(checkpoints.placedJustBefore()) << "7 frames are more than 0.1 s";

    runFrames(53);
    EXPECT_DOUBLE_EQ(platform::currentTimeSeconds() - start, 1.0);
    EXPECT_DOUBLE_EQ(ui::TouchClock::now() - touchStart, 1.0) << "gestures are timed by the same clock";
    platform::setClockSource(nullptr);
}

}  // namespace
