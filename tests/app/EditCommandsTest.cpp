// The driver's editor commands: a level string opened in the editor comes
// back, object for object, through `level`.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "support/TempDir.h"

namespace {

TEST(EditCommandsTest, EditOpensALevelAndLevelGivesItBack) {
    testsupport::TempDir temp;
    std::string file = temp.file("level.txt");
    std::ofstream(file) << "kA2,0;1,1,2,15,3,15;1,8,2,45,3,15;";
    const std::string script =
        "level\nedit " + temp.file("missing.txt") + "\nedit " + file + "\nframes 2\nlevel\nquit\n";
    auto result = apptest::runChild(ZV_DRIVE_PROGRAM, {"--data-dir", temp.file("data"), "--size", "480x320"},
                                    script, {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}},
                                    temp.path().string());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream out(result.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u) << result.out;
    EXPECT_EQ(lines[0], "error the editor is not open");
    EXPECT_EQ(lines[1], "error cannot read the file");
    EXPECT_EQ(lines[2], "ok");
    // A JSON string holding the header and both objects, each ended by ";".
    EXPECT_EQ(lines[4].rfind("ok \"", 0), 0u) << lines[4];
    EXPECT_NE(lines[4].find(";1,1,2,15,3,15;"), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find("1,8,2,45,3,15;\""), std::string::npos) << lines[4];
}

}  // namespace
