// The driver's device: what the game hands to the platform to open is written
// down (`opened`), and `offline` makes the device report no network.

#include <gtest/gtest.h>

#include <fstream>

#include "DriveScript.h"

namespace {

TEST(DeviceCommandsTest, OpenedListsWhatTheGameOpenedSinceTheLastCall) {
    testsupport::TempDir temp;
    // The account screen's help asks, then opens the service's management page.
    const std::string script =
        "frames 200\nopened\npress ZV_optionsBtn_001.png\nframes 30\npress Account\nframes 90\npress Help\n"
        "frames 30\npress Yes\nframes 5\nopened\nopened\nquit\n";
    apptest::DriveRun run = apptest::driveScript(temp, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each command gets one reply line, so index n answers command n: 13 commands from `frames
    // 200` (0) to `quit` (12), with `opened` at 1, 10 and 11.
    ASSERT_EQ(run.lines.size(), 13u);
    EXPECT_EQ(run.lines[1], "ok []");
    // rfind with position 0 is a prefix test: the reply must be a list whose first entry starts
    // with http.
    EXPECT_EQ(run.lines[10].rfind("ok [\"http", 0), 0u) << run.lines[10];
    EXPECT_EQ(run.lines[10].find("\",\""), std::string::npos) << "one address";
    EXPECT_EQ(run.lines[11], "ok []") << "each address once";
}

// Opens the same list twice, first online and then offline; only the second may show the message.
// driveScript's service address is unreachable both times, so the message has to come from the
// device's report and not from a failed request.
TEST(DeviceCommandsTest, OfflineShowsTheNoInternetPaths) {
    testsupport::TempDir temp;
    const std::string script =
        "frames 200\npress ZV_creatorBtn_001.png\nframes 60\npress ZV_featuredBtn_001.png\nframes 60\ntexts\n"
        "back\nframes 60\noffline on\npress ZV_featuredBtn_001.png\nframes 60\ntexts\noffline maybe\nquit\n";
    apptest::DriveRun run = apptest::driveScript(temp, script);
    // The rejected `offline maybe` still gets a reply line and leaves the exit code at 0.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 14u);
    EXPECT_EQ(run.lines[5].find("No Internet connection!"), std::string::npos) << run.lines[5];
    EXPECT_EQ(run.lines[6], "ok") << "back left the list for the creator screen";
    EXPECT_NE(run.lines[11].find("No Internet connection!"), std::string::npos) << run.lines[11];
    EXPECT_EQ(run.lines[12], "error usage: offline on|off");
}

}  // namespace

namespace {

// Asks for `audio` during play, in the pause and twice after leaving the level, which are replies
// 2, 5, 8 and 9 of 11.
TEST(DeviceCommandsTest, AudioTellsTheSongItsPlaceAndTheEffectsStarted) {
    testsupport::TempDir temp;
    const std::string file = temp.file("level.txt");
    std::ofstream(file) << "kA2,0;1,1,2,900,3,15;";
    // Two seconds into the attempt, then the pause, then out of the level.
    const std::string script =
        "play " + file +
        "\nframes 120\naudio\nkey Escape\nframes 10\naudio\nkey Escape\nframes 60\naudio\n"
        "audio\nquit\n";
    apptest::DriveRun run = apptest::driveScript(temp, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 11u);
    // The position's value is left open, so the compared prefix stops right after its key.
    EXPECT_EQ(run.lines[2].rfind(R"(ok {"music":"PaperRocket.mp3","position":)", 0), 0u) << run.lines[2];
    EXPECT_NE(run.lines[2].find(R"("playing":true,"paused":false,"effects":[]})"), std::string::npos);
    EXPECT_NE(run.lines[5].find(R"("playing":false)"), std::string::npos) << run.lines[5];
    EXPECT_EQ(run.lines[8].rfind(R"(ok {"music":"menuLoop.mp3",)", 0), 0u) << run.lines[8];
    EXPECT_NE(run.lines[8].find(R"("playing":true,"paused":false,"effects":["quitSound_01.ogg"]})"),
              std::string::npos)
        << run.lines[8];
    // No frames run between the last two `audio` commands, so the empty list shows that reading
    // the effects clears them.
    EXPECT_NE(run.lines[9].find(R"("effects":[]})"), std::string::npos) << "each effect once";
}

}  // namespace
