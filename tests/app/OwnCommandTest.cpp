// The driver's `own FILE`: the level string becomes the player's newest own
// level and its page opens, so a level played from there is saved with the
// keys a played own level writes.

#include <gtest/gtest.h>

#include <fstream>

#include "DriveScript.h"
#include "platform/codec/Compression.h"
#include "platform/document/DS_Dictionary.h"
#include "platform/files/FileOperation.h"

namespace {

TEST(OwnCommandTest, OwnAddsTheLevelAsTheNewestAndOpensItsPage) {
    testsupport::TempDir temp;
    const std::string file = temp.file("level.txt");
    // A block on the floor ends the first attempt.
    std::ofstream(file) << "kA2,0;1,1,2,300,3,15;";
    const std::string script = "own " + temp.file("missing.txt") + "\nown " + file +
                               "\nframes 30\nbuttons\npress ZV_playBtn2_001.png\nframes 200\nplayer\nquit\n";
    apptest::DriveRun run = apptest::driveScript(temp, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 8u);
    EXPECT_EQ(run.lines[0], "error cannot read the file");
    EXPECT_EQ(run.lines[1], "ok");
    EXPECT_NE(run.lines[3].find("ZV_editBtn_001.png"), std::string::npos) << "the own level's page";
    EXPECT_NE(run.lines[6].find(R"("dead":true)"), std::string::npos) << run.lines[6];

    platform::FileOperation::setFilePath(temp.file("data") + "/");
    platform::DS_Dictionary saved;
    const bool read = saved.loadRootSubDictFromCompressedFile("QXLocalLevels.dat");
    platform::FileOperation::setFilePath("");
    ASSERT_TRUE(read);
    const std::string text = saved.saveRootSubDictToString();
    // The newest level is this one, with its string, and the attempt's best is kept.
    const std::string newest = text.substr(text.find("<k>k_0</k>"));
    const std::size_t at = newest.find("<k>k4</k><s>") + 12;
    ASSERT_NE(at, std::string::npos + 12) << newest;
    EXPECT_EQ(platform::decompressString(newest.substr(at, newest.find("</s>", at) - at), false, 0),
              "kA2,0;1,1,2,300,3,15;");
    EXPECT_NE(newest.find("<k>k19</k><i>"), std::string::npos) << newest.substr(0, 400);
}

}  // namespace
