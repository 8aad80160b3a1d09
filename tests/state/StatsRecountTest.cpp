/*
 * Checks that statistics and achievements are brought back in line with the levels and coins the
 * player really has. Each test gives the shared managers totals or achievements that claim too
 * much, runs a recount or a coin check, and compares what is left. The game manager is built
 * before the statistics are touched, and the fixture drops the managers at the end.
 */
#include <string>

#include <fmt/format.h>

#include "StateFixture.h"
#include "state/achievements/AchievementManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/online/OnlineLevelStore.h"
#include "state/stats/GameStatsManager.h"

namespace statetest {
namespace {

using StatsRecountTest = StateFixture;

state::GameStatsManager* stats() {
    return state::GameStatsManager::sharedState();
}
bool earned(const std::string& id) {
    return state::AchievementManager::sharedState()->isAchievementEarned("zarvix.ach." + id);
}

// Files the level among the saved ones before completing it, so the store and the statistics both
// know it when the recount runs.
state::ZVGameLevel* savedLevel(int id, int stars, int attempts, int jumps) {
    auto* level = state::ZVGameLevel::create();
    level->setLevelType(state::ZVLevelType::Online);
    level->setLevelID(id);
    level->setStars(stars);
    level->setAttempts(attempts);
    level->setJumps(jumps);
    level->setNormalPercent(100);
    state::OnlineLevelStore::sharedState()->getSavedLevelsDict()->setObject(
        level, state::OnlineLevelStore::levelKey(id));
    stats()->completedLevel(level);
    return level;
}

TEST_F(StatsRecountTest, RecountTakesStarsFromTheServerListAndWithdrawsLostAchievements) {
    game();
    // Cleared here so that the last check shows the recount does not leave notifications switched
    // off.
    state::AchievementManager::sharedState()->setDontNotifyAch(false);
    // The inflated total earns the star achievements; the assertion makes sure there is something
    // to withdraw.
    stats()->setStat("6", 500);
    ASSERT_TRUE(earned("stars05"));
    state::ZVGameLevel* listed = savedLevel(5001, 0, 0, 0);
    state::ZVGameLevel* tooMany = savedLevel(5002, 0, 0, 0);
    state::ZVGameLevel* suspect = savedLevel(5003, 10, 3, 10);  // ten stars in three tries and ten jumps
    state::ZVGameLevel* official = state::OnlineLevelStore::sharedState()->getMainLevel(1, true);
    stats()->completedLevel(official);

    // The list holds pairs of id and stars: 5001 gets 10, which also makes it a demon, while the
    // 11 for 5002 is refused and leaves it at 0.
    game()->recountUserStats("5001,10,5002,11");

    EXPECT_EQ(listed->getStars(), 10);
    EXPECT_TRUE(listed->getDemon());
    EXPECT_EQ(tooMany->getStars(), 0);
    EXPECT_TRUE(suspect->getWasCheatReset());
    EXPECT_FALSE(stats()->hasCompletedLevel(suspect));
    // Only 5001 and the official level add stars. The ten of 5003 are gone with its completion,
    // and so are the 500 set by hand.
    EXPECT_EQ(stats()->getStat("6"), 10 + official->getStars());
    EXPECT_EQ(stats()->getStat("5"), 1);
    EXPECT_FALSE(earned("stars01"));
    EXPECT_TRUE(earned("demon01"));
    EXPECT_FALSE(state::AchievementManager::sharedState()->getDontNotifyAch());
}

TEST_F(StatsRecountTest, VerifyUserCoinsRecountsOnlyWhatTheCoinsDoNotBackUp) {
    const struct {
        int collected;
        int stat;
        bool secondEarned;  // usercoins02 needs 10 coins
        int statAfter;
        bool secondAfter;
    } cases[] = {
        {15, 15, true, 15, true},  // backed by the count
        {5, 5, true, 5, false},    // earned above the count: recounted
        {5, 20, false, 5, false},  // statistic above the collected coins
        {5, 5, false, 5, false},   // nothing to repair
    };
    for (const auto& c : cases) {
        // Without a restart the 15 coins of the first row would still back the 5 of the next.
        restart();
        game();
        // The keys run 6000_1, 6001_1 and so on, each a different coin, so none is a duplicate.
        for (int i = 0; i < c.collected; ++i) stats()->storeUserCoin(fmt::format("{}_1", 6000 + i));
        // Written after the coins, so the statistic holds the row's number whatever storing them
        // did to it.
        stats()->setStat("12", c.stat);
        if (c.secondEarned) game()->reportAchievementWithID("zarvix.ach.usercoins02", 100, true);
        stats()->verifyUserCoins();
        EXPECT_EQ(stats()->getStat("12"), c.statAfter) << c.collected << "/" << c.stat;
        EXPECT_EQ(earned("usercoins02"), c.secondAfter) << c.collected << "/" << c.stat;
        // Each row ends with 5 or 15 coins, so the first coin achievement must survive even where
        // the second is withdrawn.
        EXPECT_EQ(earned("usercoins01"), c.statAfter >= 1);
    }
}

}  // namespace
}  // namespace statetest
