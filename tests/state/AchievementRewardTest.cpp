/*
 * Drives the achievement, statistics and unlock code together and checks that earned progress
 * turns into garage items and that withdrawn progress takes them back. Progress enters by two
 * paths: a percentage reported straight to the game manager, or a statistic set under a numeric
 * text key, from which the achievement percentages are worked out. The results are then read from
 * the game manager and the shared managers, which see the same state. Each test calls game()
 * before it reports, sets or reads progress.
 */
#include <fmt/format.h>

#include <limits>
#include <set>

#include "StateFixture.h"
#include "platform/document/DS_Dictionary.h"
#include "state/achievements/AchievementManager.h"
#include "state/achievements/AchievementRewards.h"
#include "state/levels/ZVGameLevel.h"
#include "state/stats/GameStatsManager.h"

namespace statetest {
namespace {

using RewardTest = StateFixture;

// One icon type with the highest icon number that must be unlockable; the numbers run from 1 to
// count without gaps.
struct Kind {
    state::IconType type;
    int count;
};

TEST_F(RewardTest, EveryLockedGarageItemCanBeEarned) {
    state::GameManager* gm = game();
    state::AchievementManager* achievements = state::AchievementManager::sharedState();
    // The list describes every identifier that has a reward.
    for (const auto& row : state::kAchievementRewards)
        EXPECT_TRUE(achievements->getAchievementsWithID(std::string(state::kAchievementPrefix) +
                                                        std::string(row.name)))
            << row.name;
    EXPECT_EQ(achievements->getAllAchievements()->count(), 187u);
    EXPECT_TRUE(achievements->getAchievementsWithID("zarvix.ach.followCreator02"));

    // Reporting all entries at 100 percent grants each reward there is, so an icon or colour that
    // is still locked afterwards has no way of being earned.
    for (engine::Object* entry : *achievements->getAllAchievements())
        gm->reportAchievementWithID(static_cast<engine::Dictionary*>(entry)->valueForKey("identifier"), 100,
                                    true);
    const Kind kinds[] = {{state::IconType::Cube, 64},  {state::IconType::Ship, 25},
                          {state::IconType::Ball, 18},  {state::IconType::Bird, 18},
                          {state::IconType::Dart, 13},  {state::IconType::Robot, 6},
                          {state::IconType::Special, 4}};
    for (const Kind& kind : kinds)
        for (int id = 1; id <= kind.count; ++id)
            EXPECT_TRUE(gm->isIconUnlocked(id, kind.type)) << static_cast<int>(kind.type) << " " << id;
    // The flag picks the colour slot, true for the first and false for the second. Colour ids
    // start at 0, unlike icon ids, so 0 to 27 covers 28 colours in each slot.
    for (int id = 0; id <= 27; ++id) {
        EXPECT_TRUE(gm->isColorUnlocked(id, true)) << id;
        EXPECT_TRUE(gm->isColorUnlocked(id, false)) << id;
    }
}

TEST_F(RewardTest, RewardsAreGrantedOnceAndWithdrawnOnReset) {
    state::GameManager* gm = game();
    state::AchievementManager* achievements = state::AchievementManager::sharedState();
    gm->reportAchievementWithID("zarvix.ach.level01a", 50, false);
    // A lower report does not take progress back: after 50, a report of 30 leaves 50.
    gm->reportAchievementWithID("zarvix.ach.level01a", 30, false);
    EXPECT_EQ(achievements->percentForAchievement("zarvix.ach.level01a"), 50);
    // Half-way progress must not grant the reward; the same colour opens below once 100 is
    // reported.
    EXPECT_FALSE(gm->isColorUnlocked(4, true));
    gm->reportAchievementWithID("zarvix.ach.level01a", 100, false);
    EXPECT_TRUE(gm->isColorUnlocked(4, true));
    gm->reportAchievementWithID("zarvix.ach.stars05", 100, false);
    EXPECT_TRUE(gm->isIconUnlocked(4, state::IconType::Ship));
    gm->reportAchievementWithID("zarvix.ach.secret06", 100, false);
    EXPECT_TRUE(achievements->isAchievementEarned("zarvix.ach.secret06"));

    // This achievement's reward is ship 6. The reset has to undo both halves, the stored unlock
    // under "ship_6" and the percentage, or one would contradict the other.
    gm->reportAchievementWithID("zarvix.ach.demon06", 100, false);
    gm->resetAchievement("zarvix.ach.demon06");
    EXPECT_EQ(gm->getValueKeeper()->valueForKey("ship_6"), "0");
    EXPECT_EQ(achievements->percentForAchievement("zarvix.ach.demon06"), 0);
}

// A restored demon count far past its second threshold (two demons): the
// percentage is held at the largest an int holds rather than overflowing.
TEST_F(RewardTest, AStatFarPastItsThresholdReportsTheLargestPercentage) {
    game();
    // Two demons are 100 percent, so 50000000 demons make 2500000000 percent, which is above the
    // 2147483647 that a 32-bit int can hold.
    state::GameStatsManager::sharedState()->setStat("5", 50000000);
    EXPECT_EQ(state::AchievementManager::sharedState()->percentForAchievement("zarvix.ach.demon02"),
              std::numeric_limits<int>::max());
}

TEST_F(RewardTest, StatisticsEarnAchievementsAndTheirRewards) {
    state::GameManager* gm = game();
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    state::AchievementManager* achievements = state::AchievementManager::sharedState();
    // One large value passes several jump thresholds in a single call: jump05 is reached, and the
    // reward of the earlier jump01 is granted as well.
    stats->setStat("1", 150000);
    EXPECT_EQ(achievements->percentForAchievement("zarvix.ach.jump05"), 100);
    EXPECT_TRUE(gm->isColorUnlocked(5, false));  // jump01: "color2_06"
    // With 250 stars the percentages follow from thresholds of 100, 200 and 300: 250, 125 and 83,
    // the last one cut down from 83.3.
    stats->setStat("6", 250);
    EXPECT_EQ(achievements->percentForAchievement("zarvix.ach.stars01"), 250);  // uncapped
    EXPECT_EQ(achievements->percentForAchievement("zarvix.ach.stars02"), 125);
    EXPECT_EQ(achievements->percentForAchievement("zarvix.ach.stars03"), 83);
    // Even an increment of zero to this statistic makes the stored player score invalid, so the
    // flag has to be set just before the call to show the change.
    gm->setPlayerScoreValid(true);
    stats->incrementStat("6", 0);
    EXPECT_FALSE(gm->getPlayerScoreValid());

    // Level records count once, with the star and demon rules.
    auto* online = state::ZVGameLevel::create();
    online->setLevelID(500);
    online->setLevelType(state::ZVLevelType::Online);
    online->setStars(12);
    online->setDemon(true);
    // The second completion of the same level must change nothing; without that rule the counts
    // for levels and demons below would be 2.
    stats->completedLevel(online);
    stats->completedLevel(online);
    EXPECT_EQ(stats->getStat("4"), 1);
    EXPECT_EQ(stats->getStat("6"), 250);  // more than 10 stars online adds none
    EXPECT_EQ(stats->getStat("5"), 1);
    EXPECT_EQ(achievements->percentForAchievement("zarvix.ach.demon01"), 100);
}

TEST_F(RewardTest, CoinRecountWithdrawsCoinAchievements) {
    state::GameManager* gm = game();
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    // Setting the total by hand grants the coin reward although no single coin has been stored,
    // which is the mismatch that the recount has to settle.
    stats->setStat("8", 30);
    EXPECT_TRUE(gm->isIconUnlocked(31, state::IconType::Cube));  // coins01
    // The icon is put into use first, because withdrawing it must also move the player off it; the
    // frame falls back to 1.
    gm->setPlayerFrame(31);
    gm->verifyCoinUnlocks();  // no coin was really found
    EXPECT_EQ(stats->getStat("8"), 0);
    EXPECT_FALSE(gm->isIconUnlocked(31, state::IconType::Cube));
    EXPECT_EQ(gm->getPlayerFrame(), 1);
}

TEST_F(RewardTest, MergedStatisticsKeepTheLargerAndSkipInvalidItems) {
    game();
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    stats->setStat("1", 300);
    platform::DS_Dictionary doc;
    // Enters the nested dictionary, creating it on the way. The matching step out comes before
    // dataLoaded, so that the load starts from the root and can find GS_value itself.
    doc.setSubDictForKey("GS_value", true);
    doc.setStringForKey("1", "500");
    doc.setStringForKey("6", "9999");
    doc.setStringForKey("unique_3_2", "1");
    doc.setStringForKey("unique_25_1", "1");
    doc.stepOutOfSubDict();
    stats->dataLoaded(doc);
    EXPECT_EQ(stats->getStat("1"), 500);
    // Not every loaded figure is merged: the 9999 in the document is left out and the statistic
    // stays at 0.
    EXPECT_EQ(stats->getStat("6"), 0);
    EXPECT_TRUE(stats->hasUniqueItem("3_2"));
    EXPECT_FALSE(stats->hasUniqueItem("25_1"));
    // The coin total is counted from the accepted items, here "3_2" alone, as the document has no
    // entry for "8".
    EXPECT_EQ(stats->getStat("8"), 1);
}

}  // namespace
}  // namespace statetest
