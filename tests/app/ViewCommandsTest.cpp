// The driver's view of a level: `objects` lists the placed objects in view as
// they are drawn, in play and in the editor, and `player` answers for either
// player, in play and during the editor's test run.

#include <gtest/gtest.h>

#include <fstream>

#include "DriveScript.h"

namespace {

using apptest::entryWith;

// A spike hanging upside down, a block turned a quarter and scaled up, a
// block mirrored, all on the first screen and off the player's path, and a
// block far to the right.
constexpr const char* kShowcase =
    "kA2,0;1,8,2,195,3,105,5,1;1,1,2,285,3,135,6,90,32,1.5;1,1,2,255,3,165,4,1;1,1,2,2000,3,15;";

TEST(ViewCommandsTest, ObjectsGivesEachObjectInViewAsDrawnInPlayAndInTheEditor) {
    testsupport::TempDir temp;
    const std::string file = temp.file("level.txt");
    std::ofstream(file) << kShowcase;
    const std::string script =
        "objects\nplay " + file + "\nframes 5\nobjects\nedit " + file + "\nframes 5\nobjects\nquit\n";
    apptest::DriveRun run = apptest::driveScript(temp, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 8u);
    EXPECT_EQ(run.lines[0], "error no level is open");
    for (std::size_t at : {3u, 6u}) {
        SCOPED_TRACE(at == 3 ? "in play" : "in the editor");
        const std::string& json = run.lines[at];
        ASSERT_EQ(json.rfind("ok [", 0), 0u) << json;
        EXPECT_EQ(entryWith(json, R"("id":8,"x":195,"y":105,)"),
                  R"({"id":8,"x":195,"y":105,"flip_x":false,"flip_y":true,"rotation":0,"scale":1,)"
                  R"("opacity":255,"color":[255,255,255],"visible":true})");
        const std::string turned = entryWith(json, R"("x":285,"y":135,)");
        EXPECT_NE(turned.find(R"("flip_x":false,"flip_y":false,"rotation":90,"scale":1.5,)"),
                  std::string::npos)
            << turned;
        const std::string mirrored = entryWith(json, R"("x":255,"y":165,)");
        EXPECT_NE(mirrored.find(R"("flip_x":true,"flip_y":false,"rotation":0,"scale":1,)"), std::string::npos)
            << mirrored;
        EXPECT_EQ(json.find(R"("x":2000,)"), std::string::npos) << "the far block is out of view";
    }
}

TEST(ViewCommandsTest, PlayerAnswersForBothPlayersInPlayAndInTheEditorsTestRun) {
    testsupport::TempDir temp;
    const std::string file = temp.file("level.txt");
    // A mini portal, then a dual portal that brings in player 2 upside down.
    std::ofstream(file) << "kA2,0;1,101,2,150,3,15;1,286,2,300,3,45;";
    const std::string script = "player\nplay " + file +
                               "\nplayer 2\nframes 150\nplayer\nplayer 2\nplayer 3\nedit " + file +
                               "\nframes 5\nplayer\nkey Enter\nframes 10\nplayer\nquit\n";
    apptest::DriveRun run = apptest::driveScript(temp, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 14u);
    EXPECT_EQ(run.lines[0], "error no level is playing");
    EXPECT_EQ(run.lines[2], "error there is no player 2");
    const std::string& one = run.lines[4];
    EXPECT_NE(one.find(R"("vx":5.19)"), std::string::npos) << one;
    EXPECT_NE(one.find(R"("vy":0,"mode":"cube","flipped":false,"mini":true,"dead":false,"camera":[)"),
              std::string::npos)
        << one;
    const std::string& two = run.lines[5];
    EXPECT_NE(two.find(R"("flipped":true,"mini":true,)"), std::string::npos) << two;
    EXPECT_EQ(one.substr(one.find("\"camera\"")), two.substr(two.find("\"camera\""))) << "one view for both";
    EXPECT_EQ(run.lines[6], "error usage: player [1|2]");
    EXPECT_EQ(run.lines[9], "error no level is playing") << "the editor before its test run";
    const std::string& test = run.lines[12];
    EXPECT_EQ(test.rfind("ok {", 0), 0u) << test;
    EXPECT_NE(test.find(R"("vx":5.19)"), std::string::npos) << test;
}

}  // namespace
