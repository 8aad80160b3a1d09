// Rounds of menu, level and editor leave memory flat: from the main menu the
// player opens the level pages, plays the first level, leaves it through the
// pause panel, goes back to the menu, opens an own level in the editor,
// saves and exits, and goes back to the menu again. After a few rounds to
// fill the caches, the heap in use must not grow. ZV_MEMORY_ROUNDS sets the
// rounds (the long form is 200).

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "LineChild.h"
#include "support/TempDir.h"

namespace {

const std::map<std::string, std::string> kHeadless = {{"SDL_VIDEODRIVER", "offscreen"},
                                                      {"SDL_AUDIODRIVER", "dummy"}};
constexpr int kWarmRounds = 3;
// What a round may add: a few records and strings, never a level or a screen.
constexpr long long kBytesPerRound = 2048;
constexpr long long kSlack = 256 << 10;

const char* const kRound[] = {
    "press ZV_playBtn_001.png",
    "frames 40",  // the level pages
    "key Enter",
    "frames 120",  // the first level, under way
    "key Escape",
    "frames 10",
    "press ZV_menuBtn_001.png",
    "frames 60",
    "press ZV_arrow_01_001.png",
    "frames 40",  // the main menu
    "press ZV_creatorBtn_001.png",
    "frames 40",
    "press ZV_createBtn_001.png",
    "frames 40",
    "press View",
    "frames 40",
    "press ZV_editBtn_001.png",
    "frames 60",  // the editor
    "press ZV_pauseBtn_001.png",
    "frames 10",
    "press Save and Exit",
    "frames 60",
    "press ZV_arrow_01_001.png",
    "frames 40",
    "press ZV_arrow_01_001.png",
    "frames 40",
    "press ZV_arrow_03_001.png",
    "frames 40",  // the main menu
};

long long heapOf(const std::string& reply) {
    static const std::regex heap(R"("heap":([0-9]+))");
    std::smatch found;
    return std::regex_search(reply, found, heap) ? std::stoll(found[1].str()) : -1;
}

TEST(MemoryRoundsTest, RoundsOfMenuLevelAndEditorLeaveTheHeapFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "heap figures need the plain allocator; the sanitised build checks leaks instead";
#endif
    const char* env = std::getenv("ZV_MEMORY_ROUNDS");
    const int rounds = std::max(kWarmRounds + 2, env && *env ? std::atoi(env) : 6);
    testsupport::TempDir temp;
    apptest::LineChild game(ZV_DRIVE_PROGRAM, {"--data-dir", temp.file("data"), "--size", "480x320"},
                            kHeadless, temp.file("game.err"));
    ASSERT_TRUE(game.started());
    ASSERT_EQ(game.send("frames 150"), "ok");  // the loading screen
    // The first visit makes the own level that the later rounds open.
    for (const char* line :
         {"press ZV_creatorBtn_001.png", "frames 40", "press ZV_createBtn_001.png", "frames 40",
          "press ZV_newBtn_001.png", "frames 60", "press ZV_arrow_01_001.png", "frames 40",
          "press ZV_arrow_01_001.png", "frames 40", "press ZV_arrow_03_001.png", "frames 40"})
        ASSERT_EQ(game.send(line), "ok") << line;

    long long warm = -1, last = -1;
    for (int round = 1; round <= rounds; ++round) {
        for (const char* line : kRound) ASSERT_EQ(game.send(line), "ok") << "round " << round << ": " << line;
        const std::optional<std::string> memory = game.send("memory");
        ASSERT_TRUE(memory);
        last = heapOf(*memory);
        ASSERT_GT(last, 0) << *memory;
        if (round == kWarmRounds) warm = last;
    }
    const long long allowed = kSlack + kBytesPerRound * (rounds - kWarmRounds);
    EXPECT_LE(last - warm, allowed) << "the heap grew from " << warm << " to " << last << " bytes over "
                                    << rounds - kWarmRounds << " rounds";
    game.send("quit");
    EXPECT_EQ(game.finish(), 0) << game.errors();
}

}  // namespace
