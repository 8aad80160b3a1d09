/*
 * Checks the game log through the file it leaves on disk: the shape of its lines and the moment a
 * full file is set aside. The fixture points the log, whose folder is shared by the whole process,
 * at a temporary place before each test and resets it afterwards. Tests write through the log or
 * the missing resource list, then read the file back.
 */
#include "engine/base/GameLog.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/MissingResources.h"
#include "support/TempDir.h"

namespace {

using engine::GameLog;

// A carriage return left in the log stays in the line, since getline drops just the newline; an
// unopened file gives no lines.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class GameLogTest : public ::testing::Test {
  protected:
    void SetUp() override { GameLog::setFolder(folder_.file("state/zarvix")); }
    void TearDown() override {
        GameLog::setFolder("");
        engine::MissingResources::clear();
    }
    std::string logPath() const { return folder_.file("state/zarvix/zarvix.log"); }
    testsupport::TempDir folder_;
};

TEST_F(GameLogTest, OneLinePerThingWithTimeAndPlace) {
    EXPECT_EQ(GameLog::filePath(), logPath());
    GameLog::write("save", "QXGameManager.dat did not load");
    // Both control characters must become spaces: a raw newline would start a fourth line that
    // passes for a save entry.
    GameLog::write("online", "a name\nsave: forged line\r");
    engine::MissingResources::record(engine::ResourceKind::Sound, "explode_11.ogg");
    engine::MissingResources::record(engine::ResourceKind::Sound, "explode_11.ogg");  // said once

    std::vector<std::string> lines = linesOf(logPath());
    ASSERT_EQ(lines.size(), 3u);
    // "YYYY-MM-DD HH:MM:SS " in UTC, then the place and the text.
    for (const std::string& line : lines) {
        // Guards the indexing here and the substr(20) calls below.
        ASSERT_GT(line.size(), 20u);
        EXPECT_EQ(line[4], '-');
        EXPECT_EQ(line[10], ' ');
        EXPECT_EQ(line[19], ' ');
    }
    EXPECT_EQ(lines[0].substr(20), "save: QXGameManager.dat did not load");
    EXPECT_EQ(lines[1].substr(20), "online: a name save: forged line ");
    EXPECT_EQ(lines[2].substr(20), "resources: the sound explode_11.ogg is missing");
}

TEST_F(GameLogTest, FullFileBecomesTheOlderCopy) {
    const std::string text(100, 'x');
    // 20 for the time, 6 for the place, 100 for the text and 1 for the newline: 127 bytes.
    const std::size_t perLine = 20 + std::string("test: ").size() + text.size() + 1;
    const std::size_t fitting = GameLog::kMaxFileBytes / perLine;
    for (std::size_t i = 0; i < fitting; ++i) GameLog::write("test", text);
    EXPECT_FALSE(std::filesystem::exists(logPath() + ".1"));
    GameLog::write("test", "first of the new file");

    EXPECT_EQ(linesOf(logPath() + ".1").size(), fitting);
    std::vector<std::string> fresh = linesOf(logPath());
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].substr(20), "test: first of the new file");
    EXPECT_LE(std::filesystem::file_size(logPath() + ".1"), GameLog::kMaxFileBytes);
}

}  // namespace
