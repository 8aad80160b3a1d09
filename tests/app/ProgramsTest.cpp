// The built programs, run as a player or a script would run them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "LineChild.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using apptest::runChild;

const std::map<std::string, std::string> kOffscreen{{"SDL_VIDEODRIVER", "offscreen"},
                                                    {"SDL_AUDIODRIVER", "dummy"}};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(ProgramsTest, TheDriverRunsTheGameFromLoadingToALevelPageAndSavesOnQuit) {
    testsupport::TempDir temp;
    fs::path data = temp.path() / "data";
    const std::string script =
        "frames 1\n"  // the loading screen
        "frames 120\n"
        "press ZV_playBtn_001.png\n"
        "wait Normal Mode\n"
        "key Escape\n"
        "frames 60\n"
        "shot " +
        temp.file("shot.png") +
        "\n"
        "stats\n"
        "fly away\n"
        "quit\n"
        "frames 1\n";  // never read: the driver has quit
    auto result =
        runChild(ZV_DRIVE_PROGRAM, {"--data-dir", data.string(), "--size", "480x320", "--seed", "7"}, script,
                 kOffscreen, temp.path().string());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> out = lines(result.out);
    ASSERT_EQ(out.size(), 10u) << result.out;
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(out[i].substr(0, 2), "ok") << out[i];
    EXPECT_EQ(out[6], R"(ok {"width":480,"height":320})");
    EXPECT_NE(out[7].find(R"("missing":[])"), std::string::npos) << out[7];
    EXPECT_EQ(out[8], "error unknown command \"fly\"");
    EXPECT_EQ(out[9], "ok");
    EXPECT_TRUE(fs::exists(temp.path() / "shot.png"));
    EXPECT_TRUE(fs::exists(data / "QXGameManager.dat"));
    EXPECT_TRUE(fs::exists(data / "QXLocalLevels.dat"));
}

TEST(ProgramsTest, TheEndOfTheDriversInputSavesAsQuitDoes) {
    testsupport::TempDir temp;
    auto result = runChild(ZV_DRIVE_PROGRAM, {"--data-dir", temp.path().string()}, "frames 120\n", kOffscreen,
                           temp.path().string());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "ok\n");
    EXPECT_TRUE(fs::exists(temp.path() / "QXGameManager.dat"));
}

TEST(ProgramsTest, StartUpFailuresGiveOneLineOnStandardErrorAndAFailingExit) {
    testsupport::TempDir temp;
    std::ofstream(temp.path() / "a-file") << "x";
    // A copy of the program with no resources beside it.
    fs::create_directory(temp.path() / "bare");
    fs::copy_file(ZV_DESKTOP_PROGRAM, temp.path() / "bare" / "zarvix");

    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::string says;
    };
    const std::string data = (temp.path() / "data").string();
    const Case cases[] = {
        {ZV_DESKTOP_PROGRAM, {"--size", "big"}, kOffscreen, "zarvix: --size wants WxH"},
        {ZV_DESKTOP_PROGRAM, {"--what"}, kOffscreen, "zarvix: "},
        {ZV_DRIVE_PROGRAM, {"--seed", "x"}, kOffscreen, "zarvix-drive: --seed wants a whole number"},
        {ZV_DESKTOP_PROGRAM,
         {"--data-dir", temp.file("a-file")},
         kOffscreen,
         "zarvix: cannot write the data folder"},
        {ZV_DRIVE_PROGRAM,
         {"--data-dir", temp.file("a-file") + "/below"},
         kOffscreen,
         "zarvix-drive: cannot write the data folder"},
        {(temp.path() / "bare" / "zarvix").string(),
         {"--data-dir", data},
         kOffscreen,
         "zarvix: the resources folder is missing"},
        {ZV_DESKTOP_PROGRAM,
         {"--data-dir", data},
         {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
         "zarvix: cannot open the display"},
        // With no display and no driver asked for, the game must not run on
        // in a window that nobody sees.
        {ZV_DESKTOP_PROGRAM,
         {"--data-dir", data},
         {{"SDL_VIDEODRIVER", ""},
          {"DISPLAY", ""},
          {"WAYLAND_DISPLAY", ""},
          {"XDG_RUNTIME_DIR", temp.path().string()}},
         "zarvix: cannot open the display"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        auto result = runChild(c.program, c.args, "", c.env, temp.path().string());
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.exitCode, -1);  // exited, did not crash
        auto said = lines(result.err);
        ASSERT_EQ(said.size(), 1u) << result.err;
        EXPECT_EQ(said[0].rfind(c.says, 0), 0u) << said[0];
        EXPECT_EQ(result.out, "");
    }
}

// A machine where ALSA finds no card (here: no configuration at all, which
// its library reports line by line as it does a missing card): the game says
// once, in one line and in its log, that it plays without sound, and plays on.
TEST(ProgramsTest, WithoutASoundCardTheGameSaysSoOnceAndPlaysOn) {
    testsupport::TempDir temp;
    auto result = runChild(ZV_DRIVE_PROGRAM, {"--data-dir", temp.file("data")}, "frames 30\nquit\n",
                           {{"SDL_VIDEODRIVER", "offscreen"},
                            {"SDL_AUDIODRIVER", "alsa"},
                            {"ALSA_CONFIG_PATH", temp.file("no-such-asound.conf")},
                            {"XDG_STATE_HOME", temp.file("state")}},
                           temp.path().string());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(lines(result.out), (std::vector<std::string>{"ok", "ok"}));
    std::vector<std::string> said = lines(result.err);
    ASSERT_EQ(said.size(), 1u) << result.err;
    EXPECT_EQ(said[0].rfind("zarvix: sound: no sound device (", 0), 0u) << said[0];
    EXPECT_NE(said[0].find("); playing without sound"), std::string::npos) << said[0];
    std::ifstream log(temp.file("state/zarvix/zarvix.log"));
    std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find(said[0].substr(std::string("zarvix: ").size())), std::string::npos) << logged;
}

// `cmake --install` into a fresh prefix: the game runs from PREFIX/bin with the
// resources in PREFIX/share/zarvix, until the desktop asks it to end.
TEST(ProgramsTest, TheInstalledGameRunsFromItsPrefix) {
    testsupport::TempDir temp;
    const fs::path prefix = temp.path() / "prefix";
    auto install = runChild(ZV_CMAKE_COMMAND, {"--install", ZV_BUILD_DIR, "--prefix", prefix.string()}, "",
                            {}, temp.path().string());
    ASSERT_EQ(install.exitCode, 0) << install.err;
    EXPECT_TRUE(fs::exists(prefix / "share/applications/zarvix.desktop"));
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/256x256/apps/zarvix.png"));
    EXPECT_TRUE(fs::exists(prefix / "bin/zarvix-server"));

    EXPECT_TRUE(fs::exists(prefix / "share/zarvix/resources/ZV_GameSheet.plist"));

    // It finds those resources from bin/ (else it stops at once, saying so)
    // and runs until the desktop asks it to end.
    const fs::path data = temp.path() / "data";
    apptest::LineChild game((prefix / "bin/zarvix").string(), {"--data-dir", data.string()}, kOffscreen,
                            temp.file("game.err"));
    ASSERT_TRUE(game.started());
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(game.terminate(), 0) << game.errors();
    EXPECT_EQ(game.errors(), "");
    EXPECT_TRUE(fs::exists(data / "deviceID.txt"));
}

TEST(ProgramsTest, HelpAndVersionGoToStandardOutput) {
    testsupport::TempDir temp;
    auto version = runChild(ZV_DESKTOP_PROGRAM, {"--version"}, "", kOffscreen, temp.path().string());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("zarvix ", 0), 0u);
    auto help = runChild(ZV_DRIVE_PROGRAM, {"--help"}, "", kOffscreen, temp.path().string());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--seed"), std::string::npos);
    EXPECT_EQ(help.err, "");
}

}  // namespace
