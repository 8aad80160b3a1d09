/*
 * Holds level records, filter values and followed creators in dictionaries keyed by text, and
 * carries them to and from the save document. A load either fills an empty store or merges into
 * what is already held, then marks finished levels as completed, trims the saved levels and learns
 * creator names from those that remain. A save trims in the same way before it writes. Level ids
 * and user ids both become keys through levelKey, and the difficulty and length filters are
 * ordinary entries among the integer values.
 */
#include "state/online/OnlineLevelStore.h"

#include <fmt/format.h>

#include "platform/document/DS_Dictionary.h"
#include "platform/text/NumberText.h"
#include "platform/toolbox/GameToolbox.h"
#include "state/levels/LevelTools.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "state/stats/GameStatsManager.h"

namespace state {

namespace {
constexpr const char* kMainLevelsKey = "GLM_01";
constexpr const char* kSavedLevelsKey = "GLM_03";
constexpr const char* kValuesKey = "GLM_04";
constexpr const char* kFollowedKey = "GLM_06";
// Compared with "greater than", so 99 percent is unfinished and 100 is finished.
constexpr int kCompletedPercent = 99;

// A completion is taken for a cheat when a long, well-rewarded level was
// finished in almost no jumps and attempts.
constexpr int kSuspectMinStars = 8;
constexpr int kSuspectMaxJumps = 49;
constexpr int kSuspectMaxAttempts = 9;

// How many saved levels keep their level data, by the more-saved-levels option.
constexpr int kSavedLevelLimit = 20;
constexpr int kLargeSavedLevelLimit = 100;

// Keeps only the level records of a loaded dictionary.
engine::Dictionary* levelsOnly(engine::Dictionary* loaded) {
    // dataLoaded casts the entries of the result with static_cast and no check, so records of
    // other types have to be dropped here first.
    engine::Dictionary* levels = engine::Dictionary::create();
    for (const auto* entry : loaded->entries())
        if (dynamic_cast<ZVGameLevel*>(entry->value.get()))
            levels->setObject(entry->value.get(), entry->strKey());
    return levels;
}

// With no target yet, the loaded dictionary itself becomes the store's own. Otherwise its entries
// are merged into the existing object, so pointers to that object stay valid.
void mergeOrTake(engine::Ref<engine::Dictionary>& target, engine::Dictionary* loaded) {
    if (!target) {
        target = loaded;
    } else {
        platform::GameToolbox::mergeDictsSaveLargestInt(target.get(), loaded);
    }
}
}  // namespace

bool OnlineLevelStore::init() {
    // Both name dictionaries must exist before the game manager's load starts: dataLoaded ends in
    // updateUsernames, and storeUserName writes to them without a null check.
    userNameDict_ = engine::Dictionary::create();
    accountIDs_ = engine::Dictionary::create();
    lastLeaderboard_ = kLeaderboardTop;
    // The saved part comes from the game manager's load, run now on a first use before it.
    GameManager::sharedState();
    return true;
}

std::string OnlineLevelStore::levelKey(int levelID) {
    return fmt::format("{}", levelID);
}

void OnlineLevelStore::firstSetup() {
    mainLevels_ = engine::Dictionary::create();
    savedLevels_ = engine::Dictionary::create();
    storedLevelDataDict_ = engine::Dictionary::create();
    followedUsers_ = engine::Dictionary::create();
    // Unlike the dictionaries above, the values are kept if present, because setIntForKey may have
    // created them before the setup ran.
    if (!valueDict_) valueDict_ = engine::Dictionary::create();
}

void OnlineLevelStore::encodeDataTo(platform::DS_Dictionary& document) {
    document.setDictForKey(kMainLevelsKey, mainLevels_.get());
    // Both steps must come before the saved levels are handed to the document, so that it gets the
    // current don't-save marks and no purged records.
    limitSavedLevels();
    purgeUnusedLevels();
    document.setDictForKey(kSavedLevelsKey, savedLevels_.get());
    document.setDictForKey(kValuesKey, valueDict_.get());
    document.setDictForKey(kFollowedKey, followedUsers_.get());
}

void OnlineLevelStore::completeIfFinished(ZVGameLevel* level) {
    // A null level is ignored, so callers can pass the result of a lookup directly.
    if (level && level->getNormalPercent() > kCompletedPercent)
        GameStatsManager::sharedState()->completedLevel(level);
}

void OnlineLevelStore::dataLoaded(platform::DS_Dictionary& document) {
    engine::Dictionary* mains = levelsOnly(document.getDictForKey(kMainLevelsKey));
    // A null dictionary means nothing was set up or loaded before, so the loaded levels are taken
    // whole. Otherwise each one is merged by its key.
    if (!mainLevels_) {
        mainLevels_ = mains;
    } else {
        for (const auto* entry : mains->entries()) {
            auto* loaded = static_cast<ZVGameLevel*>(entry->value.get());
            auto* present = mainLevels_->get<ZVGameLevel>(entry->strKey());
            if (present) {
                // The present object stays in the dictionary and takes in the loaded progress, so
                // pointers given out by getMainLevel remain valid.
                present->handleStatsConflict(loaded);
            } else {
                mainLevels_->setObject(loaded, entry->strKey());
            }
        }
    }
    // Runs after the merge, so a level finished in either source is counted.
    for (const auto* entry : mainLevels_->entries())
        completeIfFinished(static_cast<ZVGameLevel*>(entry->value.get()));

    engine::Dictionary* saved = levelsOnly(document.getDictForKey(kSavedLevelsKey));
    if (!savedLevels_) {
        savedLevels_ = saved;
        for (const auto* entry : saved->entries())
            completeIfFinished(static_cast<ZVGameLevel*>(entry->value.get()));
    } else {
        for (const auto* entry : saved->entries()) {
            // The references keep both records alive while one replaces the other under the same
            // key; without them setObject could free the record still in use.
            engine::Ref<ZVGameLevel> loaded(static_cast<ZVGameLevel*>(entry->value.get()));
            engine::Ref<ZVGameLevel> present(savedLevels_->get<ZVGameLevel>(entry->strKey()));
            if (present) {
                // The newer version stays, with the better progress of both.
                bool keepLoaded = loaded->getLevelVersion() >= present->getLevelVersion();
                // With loaded version 3 and present version 2 the loaded record is kept and takes
                // in the present one's progress. With 2 against 3 it is the other way round, and
                // on equal versions the loaded record wins.
                ZVGameLevel* kept = keepLoaded ? loaded.get() : present.get();
                kept->handleStatsConflict(keepLoaded ? present.get() : loaded.get());
                savedLevels_->setObject(kept, entry->strKey());
            } else {
                savedLevels_->setObject(loaded.get(), entry->strKey());
            }
            // Looked up again because the record now under the key may be either of the two, or a
            // newly added one.
            completeIfFinished(savedLevels_->get<ZVGameLevel>(entry->strKey()));
        }
    }
    mergeOrTake(valueDict_, document.getDictForKey(kValuesKey));
    mergeOrTake(followedUsers_, document.getDictForKey(kFollowedKey));
    // This dictionary is not part of the document, so a load only makes sure that it exists.
    if (!storedLevelDataDict_) storedLevelDataDict_ = engine::Dictionary::create();
    lastLeaderboard_ = kLeaderboardTop;
    // The purge comes before the names are learnt, so a dropped level adds no creator name.
    limitSavedLevels();
    purgeUnusedLevels();
    updateUsernames();
}

engine::Array* OnlineLevelStore::getSavedLevels() const {
    engine::Array* levels = engine::Array::create();
    // Before any setup or load the answer is an empty array, not null, so callers can loop over it
    // directly.
    if (!savedLevels_) return levels;
    // Kept in a named vector so that rbegin and rend belong to the same list.
    const std::vector<const engine::Dictionary::Entry*> entries = savedLevels_->entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        auto* level = dynamic_cast<ZVGameLevel*>((*it)->value.get());
        if (level && !level->getIsHidden()) levels->addObject(level);
    }
    return levels;
}

void OnlineLevelStore::limitSavedLevels() {
    const int limit = GameManager::sharedState()->getGameVariable(GameVariable::MoreSavedLevels)
                          ? kLargeSavedLevelLimit
                          : kSavedLevelLimit;
    // The level at the limit itself still keeps its data, as saves always have.
    engine::Array* levels = getSavedLevels();
    // With the limit of 20, indexes 0 to 20 keep their data, which is 21 levels, and index 21 is
    // the first marked. The mark is written both ways, so an older level gets its data saved again
    // once the limit rises or newer levels go. Hidden levels are not in this list and keep the
    // mark they had.
    for (std::size_t i = 0; i < levels->count(); ++i)
        levels->at<ZVGameLevel>(i)->setDontSave(static_cast<int>(i) > limit);
}

void OnlineLevelStore::purgeUnusedLevels() {
    if (!savedLevels_) return;
    const std::vector<const engine::Dictionary::Entry*> entries = savedLevels_->entries();
    // The keys are collected first and removed afterwards, because removing during the walk would
    // invalidate the entry pointers.
    std::vector<std::string> unused;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        auto* level = dynamic_cast<ZVGameLevel*>((*it)->value.get());
        // Any progress in either mode keeps a hidden level, from 1 percent up. A level reset by
        // verifyLevelState stays too, although its normal percent is 0, so the reset mark is not
        // lost.
        if (level && level->getIsHidden() && level->getNormalPercent() < 1 &&
            level->getPracticePercent() < 1 && !level->getWasCheatReset())
            unused.push_back((*it)->strKey());
    }
    for (const std::string& key : unused) savedLevels_->removeObjectForKey(key);
}

void OnlineLevelStore::updateUsernames() {
    if (!savedLevels_) return;
    for (const auto* entry : savedLevels_->entries()) {
        auto* level = dynamic_cast<ZVGameLevel*>(entry->value.get());
        // Ids of 0 or less are skipped; userNameForUserID answers "-" for them without a lookup.
        if (level && level->getUserID() > 0)
            storeUserName(level->getUserID(), level->getUserName(), level->getAccountID());
    }
}

ZVGameLevel* OnlineLevelStore::getMainLevel(int levelID, bool withoutData) {
    if (!mainLevels_) mainLevels_ = engine::Dictionary::create();
    const std::string key = levelKey(levelID);
    ZVGameLevel* stored = mainLevels_->get<ZVGameLevel>(key);
    if (!stored) {
        // The first request ignores withoutData and stores the full table record. The caller gets
        // that stored object, so changes to it are changes to the saved record.
        ZVGameLevel* level = LevelTools::getLevel(levelID, false);
        mainLevels_->setObject(level, key);
        return level;
    }
    ZVGameLevel* table = LevelTools::getLevel(levelID, withoutData);
    // The tables win over saved values for each field copied here. A new table field has to be
    // added to this list, or records loaded from a save would keep their old value.
    stored->setLevelString(table->getLevelString());
    stored->setStars(table->getStars());
    stored->setCoins(table->getCoins());
    stored->setRequiredCoins(table->getRequiredCoins());
    stored->setLevelName(table->getLevelName());
    stored->setAudioTrack(table->getAudioTrack());
    stored->setTwoPlayerMode(table->getTwoPlayerMode());
    stored->setDemon(table->getDemon());
    stored->setDifficulty(table->getDifficulty());
    stored->setCapacityString(table->getCapacityString());
    return stored;
}

void OnlineLevelStore::verifyLevelState(ZVGameLevel* level) {
    if (!level) return;
    GameStatsManager* stats = GameStatsManager::sharedState();
    if (!stats->hasCompletedLevel(level)) return;
    // A completed level with 10 stars, 30 jumps and 5 attempts passes both checks and is reset.
    // With 7 stars, 50 jumps or 10 attempts it would be left alone.
    if (level->getStars() < kSuspectMinStars || level->getJumps() > kSuspectMaxJumps) return;
    // Fewer than one attempt means there is no usable count to judge by, so the completion stands.
    if (level->getAttempts() < 1 || level->getAttempts() > kSuspectMaxAttempts) return;
    stats->uncompleteLevel(level->getLevelID());
    level->setNormalPercent(0);
    // Besides recording the reset, this mark stops purgeUnusedLevels from dropping the level once
    // it is hidden.
    level->setWasCheatReset(true);
}

void OnlineLevelStore::storeUserName(int userID, const std::string& name, int accountID) {
    // The name and the account id are stored under the same user id key and must be written
    // together, or the two lookups would describe different creators. The account id is kept as
    // decimal text.
    userNameDict_->setObject(engine::String::create(name), levelKey(userID));
    accountIDs_->setObject(engine::String::create(levelKey(accountID)), levelKey(userID));
}

std::string OnlineLevelStore::userNameForUserID(int userID) const {
    if (userID <= 0) return "-";
    const std::string& name = userNameDict_->valueForKey(levelKey(userID));
    return name.empty() ? "-" : name;
}

int OnlineLevelStore::accountIDForUserID(int userID) const {
    return static_cast<int>(platform::parseLong(accountIDs_->valueForKey(levelKey(userID))));
}

void OnlineLevelStore::setIntForKey(int value, const std::string& key) {
    // Values may be set before any setup or load, so the dictionary is made on demand.
    if (!valueDict_) valueDict_ = engine::Dictionary::create();
    valueDict_->setObject(engine::String::create(fmt::format("{}", value)), key);
}

int OnlineLevelStore::getIntForKey(const std::string& key) const {
    // Reading creates nothing: before the dictionary exists the answer is 0, which getBoolForKey
    // turns into false.
    return valueDict_ ? static_cast<int>(platform::parseLong(valueDict_->valueForKey(key))) : 0;
}

std::string OnlineLevelStore::getDiffKey(int index) {
    // Index 2 gives "Diff2" here and "Len2" below. The prefixes keep the two filters apart in the
    // dictionary they share with the other values.
    return fmt::format("Diff{}", index);
}

std::string OnlineLevelStore::getLenKey(int index) {
    return fmt::format("Len{}", index);
}

void OnlineLevelStore::setDiffVal(int index, bool on) {
    setBoolForKey(on, getDiffKey(index));
}
bool OnlineLevelStore::getDiffVal(int index) const {
    return getBoolForKey(getDiffKey(index));
}
void OnlineLevelStore::setLenVal(int index, bool on) {
    setBoolForKey(on, getLenKey(index));
}
bool OnlineLevelStore::getLenVal(int index) const {
    return getBoolForKey(getLenKey(index));
}

}  // namespace state
