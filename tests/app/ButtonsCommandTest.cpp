// The driver's `buttons` in the game: a popup's buttons are above it, the
// screen's below it lie under a modal layer, and a toggle tells its real
// state, whatever picture names it.

#include <gtest/gtest.h>

#include "DriveScript.h"

namespace {

using apptest::entryWith;

TEST(ButtonsCommandTest, ButtonsTellWhatLiesUnderAPopupAndWhetherAToggleIsOn) {
    testsupport::TempDir temp;
    // The settings popup over the main menu, then its options over it; one
    // option is tapped.
    const std::string script =
        "frames 200\nbuttons\npress ZV_optionsBtn_001.png\nframes 30\nbuttons\npress Options\nframes 40\n"
        "buttons\ntap 80 192\nframes 10\nbuttons\nquit\n";
    apptest::DriveRun run = apptest::driveScript(temp, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 12u);
    const std::string play = R"("name":"ZV_playBtn_001.png")";
    EXPECT_NE(entryWith(run.lines[1], play).find(R"("enabled":true,"under_modal":false)"), std::string::npos);
    EXPECT_NE(entryWith(run.lines[4], play).find(R"("under_modal":true)"), std::string::npos) << run.lines[4];
    EXPECT_NE(entryWith(run.lines[4], R"("name":"Account")").find(R"("under_modal":false)"),
              std::string::npos);
    EXPECT_NE(entryWith(run.lines[7], R"("name":"Account")").find(R"("under_modal":true)"),
              std::string::npos);

    const std::string option = R"("x":80,"y":192,)";
    EXPECT_NE(entryWith(run.lines[7], option).find(R"("checked":false,"under_modal":false)"),
              std::string::npos)
        << run.lines[7];
    EXPECT_NE(entryWith(run.lines[10], option).find(R"("checked":true,"under_modal":false)"),
              std::string::npos)
        << run.lines[10];
    EXPECT_EQ(entryWith(run.lines[10], play).find("checked"), std::string::npos)
        << "a plain button has no state";
}

}  // namespace
