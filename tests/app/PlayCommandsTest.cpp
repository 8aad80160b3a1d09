// The driver's `play FILE`: a level string played as an own level counts its
// coins as the editor's save does, so its end panel tells whether every coin
// was taken.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(PlayCommandsTest, APlayedLevelsEndPanelCountsItsCoins) {
    testsupport::TempDir temp;
    struct Case {
        const char* level;
        const char* verdict;
    };
    // A coin high above the path is missed; a level without coins is verified.
    const Case cases[] = {{"kA2,0;1,1329,2,200,3,300;", "You need to collect all coins"},
                          {"kA2,0;1,1,2,200,3,300;", "Level Verified!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::string file = temp.file("level.txt");
        std::ofstream(file) << c.level;
        const std::string script = "play " + file + "\nwait Attempts: 1\ntexts\nquit\n";
        auto result = apptest::runChild(
            ZV_DRIVE_PROGRAM, {"--data-dir", temp.file("data"), "--size", "480x320"}, script,
            {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}}, temp.path().string());
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<std::string> lines = linesOf(result.out);
        ASSERT_EQ(lines.size(), 4u) << result.out;
        EXPECT_EQ(lines[1].rfind("ok", 0), 0u) << lines[1];
        EXPECT_NE(lines[2].find(c.verdict), std::string::npos) << lines[2];
    }
}

}  // namespace
