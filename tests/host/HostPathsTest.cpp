/*
 * Checks where the host finds its data, state and resource folders, and how those choices combine
 * when a launch is resolved. The environment is passed in as a function, so the lookup rules run
 * on made-up variables and leave the real ones alone. The tests that need real files work inside a
 * temporary folder and build it up step by step, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "host/desktop/HostLaunch.h"
#include "host/desktop/HostPaths.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Turns a map into an environment reader. The lambda holds its own copy of the map, so the reader
// outlives the argument. A variable that is not in the map reads as nullopt, which differs from
// one that is set but empty.
host::EnvReader envOf(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        auto found = vars.find(name);
        if (found == vars.end()) return std::nullopt;
        return found->second;
    };
}

TEST(HostPathsTest, TheDataFolderFollowsTheXdgRules) {
    struct Case {
        std::string override;
        std::map<std::string, std::string> env;
        std::optional<fs::path> expected;
    };
    // An absolute XDG_DATA_HOME wins over HOME, while an empty or relative one is passed over. A
    // given folder is used as it stands, even when relative, and gets no program name added.
    // Without an absolute folder to start from there is no answer.
    const Case cases[] = {
        {"", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, fs::path("/x/data/zarvix")},
        {"", {{"HOME", "/home/p"}}, fs::path("/home/p/.local/share/zarvix")},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, fs::path("/home/p/.local/share/zarvix")},
        {"", {{"XDG_DATA_HOME", "rel/data"}, {"HOME", "/home/p"}}, fs::path("/home/p/.local/share/zarvix")},
        {"given", {{"XDG_DATA_HOME", "/x/data"}}, fs::path("given")},
        {"", {}, std::nullopt},
        {"", {{"HOME", "relative"}}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(host::dataFolder(c.override, envOf(c.env)), c.expected);
}

TEST(HostPathsTest, TheLogFolderIsTheXdgStateFolder) {
    EXPECT_EQ(host::stateFolder(envOf({{"XDG_STATE_HOME", "/x/state"}, {"HOME", "/home/p"}})),
              fs::path("/x/state/zarvix"));
    EXPECT_EQ(host::stateFolder(envOf({{"XDG_STATE_HOME", "rel"}, {"HOME", "/home/p"}})),
              fs::path("/home/p/.local/state/zarvix"));
    // The data variable does not stand in for the state variable, and HOME is not set here, so
    // nothing is left to build on.
    EXPECT_EQ(host::stateFolder(envOf({{"XDG_DATA_HOME", "/x/data"}})), std::nullopt);
}

TEST(HostPathsTest, PreparingTheDataFolderCreatesItOrSaysWhyNot) {
    testsupport::TempDir temp;
    fs::path nested = temp.path() / "a" / "b";
    EXPECT_EQ(host::prepareDataFolder(nested), std::nullopt);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(fs::is_empty(nested));  // the write check leaves nothing behind

    fs::path file = temp.path() / "file";
    std::ofstream(file) << "x";
    EXPECT_NE(host::prepareDataFolder(file), std::nullopt);
    // A path below a plain file can never be created, so this fails at creation and not at the
    // write check.
    EXPECT_NE(host::prepareDataFolder(file / "below"), std::nullopt);

    fs::path locked = temp.path() / "locked";
    fs::create_directory(locked);
    // Read and execute without write: the folder exists and can be listed, but nothing can be
    // created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() != 0) {  // root writes anyway
        EXPECT_NE(host::prepareDataFolder(locked), std::nullopt);
    }
    // The check above is an EXPECT, so this line runs even when it fails, and the folder has its
    // full rights back before temp goes out of scope.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST(HostPathsTest, ResourcesLieBesideTheProgramOrInTheInstallsShareFolder) {
    testsupport::TempDir temp;
    const fs::path bin = temp.path() / "bin";
    const fs::path installed = temp.path() / "share" / "zarvix" / "resources";
    fs::create_directories(bin);
    // Neither: the build's place, which the start-up error then names.
    EXPECT_EQ(host::resourcesFolder(bin), bin / "resources");
    fs::create_directories(installed);
    EXPECT_EQ(host::resourcesFolder(bin), installed);
    // A build's own folder wins over an install around it.
    fs::create_directories(bin / "resources");
    EXPECT_EQ(host::resourcesFolder(bin), bin / "resources");
}

TEST(HostPathsTest, LaunchingNeedsTheResourcesBesideTheProgramAndAWritableDataFolder) {
    testsupport::TempDir temp;
    host::HostOptions options;
    options.dataDir = (temp.path() / "data").string();
    std::string error;
    EXPECT_FALSE(
        host::resolveLaunchSettings(host::HostProgram::Desktop, options, temp.path(), envOf({}), error));
    EXPECT_NE(error.find("resources"), std::string::npos) << error;

    // From here the same call succeeds: the missing resources folder was the sole obstacle.
    fs::create_directory(temp.path() / "resources");
    auto settings =
        host::resolveLaunchSettings(host::HostProgram::Desktop, options, temp.path(), envOf({}), error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->resourcesDir, temp.path() / "resources");
    EXPECT_EQ(settings->dataDir, temp.path() / "data");

    // A file in the parent's place blocks the data folder for root too, so no user check is needed
    // here.
    std::ofstream(temp.path() / "blocker") << "x";
    options.dataDir = (temp.path() / "blocker" / "data").string();
    // Emptied so that the text searched below can come only from the next call.
    error.clear();
    EXPECT_FALSE(
        host::resolveLaunchSettings(host::HostProgram::Desktop, options, temp.path(), envOf({}), error));
    EXPECT_NE(error.find("data folder"), std::string::npos) << error;
}

}  // namespace
