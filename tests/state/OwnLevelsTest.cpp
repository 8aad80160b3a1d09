#include "StateFixture.h"
#include "platform/document/DS_Dictionary.h"
#include "state/levels/ZVGameLevel.h"

namespace statetest {
namespace {

using OwnLevelsTest = StateFixture;

state::ZVGameLevel* ownLevel(const std::string& name, int rev, const std::string& data, int attempts) {
    auto* level = state::ZVGameLevel::create();
    level->setLevelType(state::ZVLevelType::Own);
    level->setLevelName(name);
    level->setLevelRev(rev);
    level->setLevelString(data);
    level->setAttempts(attempts);
    return level;
}

// Loads a document holding the levels into the running store.
void mergeDocument(std::initializer_list<state::ZVGameLevel*> levels, int version = 29) {
    auto* array = engine::Array::create();
    for (auto* level : levels) array->addObject(level);
    platform::DS_Dictionary doc;
    doc.setArrayForKey("LLM_01", array);
    doc.setIntegerForKey("LLM_02", version);
    platform::DS_Dictionary back;
    ASSERT_TRUE(back.loadRootSubDictFromString(doc.saveRootSubDictToString()));
    state::LocalLevelManager::sharedState()->dataLoaded(back);
}

TEST_F(OwnLevelsTest, MergeByNameAndRevision) {
    state::LocalLevelManager* store = state::LocalLevelManager::sharedState();
    engine::Array* levels = store->getLocalLevels();
    auto* mine = ownLevel("A", 0, "x", 3);
    levels->addObject(mine);

    // Unchanged on the device: the loaded copy replaces it with the better progress.
    mergeDocument({ownLevel("A", 0, "y", 1)});
    ASSERT_EQ(levels->count(), 1u);
    EXPECT_EQ(levels->at<state::ZVGameLevel>(0)->getLevelString(), "y");
    EXPECT_EQ(levels->at<state::ZVGameLevel>(0)->getAttempts(), 3);

    // Changed on the device: both stay, the device copy gets the next revision.
    levels->at<state::ZVGameLevel>(0)->setHasBeenModified(true);
    mergeDocument({ownLevel("A", 0, "z", 1)});
    ASSERT_EQ(levels->count(), 2u);
    EXPECT_EQ(store->getAllLevelsWithName("A")->count(), 2u);

    // Same name, no matching revision, same data as one of the group: dropped.
    mergeDocument({ownLevel("A", 9, "z", 1)});
    EXPECT_EQ(levels->count(), 2u);
    // No name: grouped under "Unknown", apart from stored unnamed levels.
    levels->addObject(ownLevel("", 0, "u", 0));
    mergeDocument({ownLevel("", 0, "u", 0)});
    EXPECT_EQ(levels->count(), 4u);
}

TEST_F(OwnLevelsTest, OldDocumentsGetNamesAndRevisions) {
    state::LocalLevelManager* store = state::LocalLevelManager::sharedState();
    // An old document renumbers revisions per name on its first load.
    store->setLocalLevels(nullptr);
    mergeDocument({ownLevel("B", 5, "b", 0), ownLevel("B", 5, "c", 0)}, 18);
    EXPECT_EQ(store->getLocalLevels()->at<state::ZVGameLevel>(1)->getLevelRev(), 1);
    // Unnamed levels get numbered names first.
    auto* array = engine::Array::create();
    for (auto* level : {ownLevel("", 5, "a", 0), ownLevel("B", 5, "b", 0), ownLevel("B", 5, "c", 0),
                        ownLevel("", 5, "d", 0)})
        array->addObject(level);
    store->setLocalLevels(array);
    store->updateLevelRevision();
    engine::Array* levels = store->getLocalLevels();
    std::vector<std::pair<std::string, int>> seen;
    for (std::size_t i = 0; i < levels->count(); ++i)
        seen.emplace_back(levels->at<state::ZVGameLevel>(i)->getLevelName(),
                          levels->at<state::ZVGameLevel>(i)->getLevelRev());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                        {"Unnamed 0", 0}, {"B", 0}, {"B", 1}, {"Unnamed 1", 0}}));
    EXPECT_EQ(store->updateLevelOrder(), 4);
    EXPECT_EQ(levels->at<state::ZVGameLevel>(0)->getOrder(), 3);
    store->moveLevelToTop(state::ZVGameLevel::create());
    EXPECT_EQ(levels->count(), 4u);
}

TEST_F(OwnLevelsTest, OwnLevelsSurviveARestart) {
    state::LocalLevelManager::sharedState()->getLocalLevels()->addObject(ownLevel("Kept", 0, "data", 2));
    ASSERT_TRUE(state::LocalLevelManager::sharedState()->save());
    restart();
    engine::Array* levels = state::LocalLevelManager::sharedState()->getLocalLevels();
    ASSERT_EQ(levels->count(), 1u);
    EXPECT_EQ(levels->at<state::ZVGameLevel>(0)->getLevelName(), "Kept");
    EXPECT_EQ(levels->at<state::ZVGameLevel>(0)->getLevelString(), "data");
}

}  // namespace
}  // namespace statetest
