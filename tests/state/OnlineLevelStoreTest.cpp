/*
 * Checks how the store of saved online levels limits what is written to disk. saveLevels() fills
 * the shared dictionary, the tests hide levels or give them progress, and the store then flags or
 * removes entries. A save followed by restart() shows the combined effect, including the creator
 * names learnt again from the loaded levels.
 */
#include <string>

#include <fmt/format.h>

#include "StateFixture.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameVariable.h"
#include "state/online/OnlineLevelStore.h"

namespace statetest {
namespace {

using OnlineLevelStoreTest = StateFixture;

state::OnlineLevelStore* store() {
    return state::OnlineLevelStore::sharedState();
}

// Saved levels 1..count, stored in that order (so the last is the newest).
void saveLevels(int count) {
    for (int id = 1; id <= count; ++id) {
        auto* level = state::ZVGameLevel::create();
        level->setLevelType(state::ZVLevelType::Online);
        level->setLevelID(id);
        level->setLevelString(fmt::format("data{}", id));
        // Ids are offset so that user 107 belongs to level 7, with account 207 and name maker7.
        level->setUserID(100 + id);
        level->setAccountID(200 + id);
        level->setUserName(fmt::format("maker{}", id));
        store()->getSavedLevelsDict()->setObject(level, state::OnlineLevelStore::levelKey(id));
    }
}

state::ZVGameLevel* saved(int id) {
    return store()->getSavedLevelsDict()->get<state::ZVGameLevel>(state::OnlineLevelStore::levelKey(id));
}

TEST_F(OnlineLevelStoreTest, OnlyTheNewestSavedLevelsKeepTheirData) {
    game();
    saveLevels(125);
    saved(125)->setIsHidden(true);  // hidden levels take no place in the count
    store()->limitSavedLevels();
    // Newest first: 124 down to 104 are the first 21 and keep their data.
    EXPECT_FALSE(saved(104)->getDontSave());
    EXPECT_TRUE(saved(103)->getDontSave());
    EXPECT_TRUE(saved(1)->getDontSave());

    game()->setGameVariable(state::GameVariable::MoreSavedLevels, true);
    store()->limitSavedLevels();
    // The setting raises the limit from 21 to 101 visible levels: 124 down to 24.
    EXPECT_FALSE(saved(24)->getDontSave());
    EXPECT_TRUE(saved(23)->getDontSave());
}

TEST_F(OnlineLevelStoreTest, PurgeDropsOnlyHiddenLevelsWithoutProgress) {
    game();
    saveLevels(5);
    for (int id : {1, 2, 3, 4}) saved(id)->setIsHidden(true);
    saved(2)->setNormalPercent(1);
    saved(3)->setPracticePercent(40);
    saved(4)->setWasCheatReset(true);
    store()->purgeUnusedLevels();
    EXPECT_EQ(saved(1), nullptr);
    for (int id : {2, 3, 4, 5}) EXPECT_NE(saved(id), nullptr) << id;
    // Levels 2, 3 and 4 remain in the dictionary but are hidden, so the list counts just level 5.
    EXPECT_EQ(store()->getSavedLevels()->count(), 1u);
}

TEST_F(OnlineLevelStoreTest, SaveAppliesTheLimitAndLoadLearnsTheCreators) {
    game();
    saveLevels(23);
    // Without level 5, 22 levels remain, newest first from 23 down to 1; level 1 is the 22nd and
    // falls past the limit of 21.
    saved(5)->setIsHidden(true);
    ASSERT_TRUE(game()->save());

    restart();
    game();
    EXPECT_EQ(saved(5), nullptr);               // hidden without progress: purged before writing
    EXPECT_EQ(saved(1)->getLevelString(), "");  // beyond the limit: saved without its data
    EXPECT_EQ(saved(2)->getLevelString(), "data2");
    EXPECT_EQ(saved(23)->getLevelString(), "data23");
    EXPECT_EQ(store()->userNameForUserID(107), "maker7");
    EXPECT_EQ(store()->accountIDForUserID(107), 207);
    // User 105 made level 5, which was never written, so the name is unknown after the restart.
    EXPECT_EQ(store()->userNameForUserID(105), "-");
}

}  // namespace
}  // namespace statetest
