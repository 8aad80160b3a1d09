/*
 * Manages two collections: online levels saved in a dictionary of the level store under their
 * level key, and own levels held by LocalLevelManager. A fetched level replaces its saved copy but
 * inherits the progress, and a deleted level that has progress remains as a hidden entry so that
 * the progress is there to inherit later. Listing and the save limit work on the visible entries,
 * while the purge looks at the hidden ones.
 */
#include "online/levels/SavedLevels.h"

#include <fmt/format.h>

#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "state/online/OnlineLevelStore.h"
#include "state/stats/GameStatsManager.h"

namespace online {

namespace {
constexpr int kFullPercent = 100;
constexpr int kUnnamedTries = 999;
constexpr const char* kNoUser = "-";
}  // namespace

void SavedLevels::saveLevel(state::ZVGameLevel* level) {
    if (!level) return;
    // Holds a reference for the whole call, so the level stays alive even if it is itself the
    // stored object being replaced.
    engine::Ref<state::ZVGameLevel> keep(level);
    const std::string key = keys::getLevelKey(level->getLevelID());
    // Progress is carried over only from a different object; when the stored level is saved again
    // there is nothing to copy. The old percentages overwrite those of the new record, whatever it
    // held.
    if (state::ZVGameLevel* copy = getSavedLevel(level->getLevelID()); copy && copy != level) {
        level->setAttempts(copy->getAttempts());
        level->setJumps(copy->getJumps());
        level->setNormalPercent(copy->getNormalPercent());
        level->setPracticePercent(copy->getPracticePercent());
        // The name and the account id are filled in separately, so a record that has a name but
        // account id 0 keeps its name and takes just the id.
        if (level->getUserName() == kNoUser) level->setUserName(copy->getUserName());
        if (level->getAccountID() == 0) level->setAccountID(copy->getAccountID());
    }
    if (!m_.store().getSavedLevelsDict()) m_.store().firstSetup();
    m_.store().getSavedLevelsDict()->setObject(level, key);
}

state::ZVGameLevel* SavedLevels::getSavedLevel(int levelID) const {
    engine::Dictionary* saved = m_.store().getSavedLevelsDict();
    return saved ? saved->get<state::ZVGameLevel>(keys::getLevelKey(levelID)) : nullptr;
}

// Returns a new array, empty when nothing was ever stored, so callers can loop over it without a
// null check. Changing the array does not change the store.
engine::Array* SavedLevels::getSavedLevels() const {
    engine::Array* levels = engine::Array::create();
    engine::Dictionary* saved = m_.store().getSavedLevelsDict();
    if (!saved) return levels;
    const auto entries = saved->entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        auto* level = dynamic_cast<state::ZVGameLevel*>((*it)->value.get());
        if (level && !level->getIsHidden()) levels->addObject(level);
    }
    return levels;
}

void SavedLevels::deleteLevel(state::ZVGameLevel* level) {
    if (!level) return;
    if (level->isOwn()) {
        state::LocalLevelManager::sharedState()->getLocalLevels()->removeObject(level);
        return;
    }
    // Progress is judged on the stored copy, not on the object passed in. Below 1 percent in both
    // modes there is nothing worth keeping and the entry goes away.
    state::ZVGameLevel* copy = getSavedLevel(level->getLevelID());
    if (!copy || (copy->getNormalPercent() < 1 && copy->getPracticePercent() < 1)) {
        m_.store().getSavedLevelsDict()->removeObjectForKey(keys::getLevelKey(level->getLevelID()));
        return;
    }
    // The entry loses its level data but keeps its percentages. Saving the same level id again
    // later passes them to the new record, which then replaces this hidden one.
    copy->setLevelString("");
    copy->setIsHidden(true);
}

// Only sets the flag that keeps a level from being saved; no entry is removed here. The list runs
// from the last stored level back, so the oldest visible ones are flagged first. The flag is
// written both ways, which clears it for levels that are back within the limit.
void SavedLevels::limitSavedLevels() {
    const bool more =
        state::GameManager::sharedState()->getGameVariable(state::GameVariable::MoreSavedLevels);
    const int limit = more ? kMoreSavedDataLimit : kSavedDataLimit;
    int index = 0;
    for (engine::Object* item : *getSavedLevels())
        static_cast<state::ZVGameLevel*>(item)->setDontSave(index++ > limit);
}

void SavedLevels::purgeUnusedLevels() {
    engine::Dictionary* saved = m_.store().getSavedLevelsDict();
    if (!saved) return;
    for (const std::string& key : saved->allKeys()) {
        auto* level = saved->get<state::ZVGameLevel>(key);
        // An entry goes only if it is hidden, has no progress in either mode and was not reset for
        // cheating. Visible levels without progress stay.
        if (level && level->getIsHidden() && level->getNormalPercent() < 1 &&
            level->getPracticePercent() < 1 && !level->getWasCheatReset())
            saved->removeObjectForKey(key);
    }
}

std::set<int> SavedLevels::getAllUsedSongIDs() const {
    std::set<int> ids;
    // Hidden saved levels count here too, unlike hidden own levels below. Song ids of zero or less
    // are left out, and the set merges a song shared by several levels.
    if (engine::Dictionary* saved = m_.store().getSavedLevelsDict())
        for (const auto* entry : saved->entries())
            if (auto* level = dynamic_cast<state::ZVGameLevel*>(entry->value.get());
                level && level->getSongID() > 0)
                ids.insert(level->getSongID());
    for (engine::Object* item : *state::LocalLevelManager::sharedState()->getLocalLevels()) {
        auto* level = static_cast<state::ZVGameLevel*>(item);
        if (!level->getIsHidden() && level->getSongID() > 0) ids.insert(level->getSongID());
    }
    return ids;
}

// The mark is an integer in the store, separate from the saved level object, so it can be set for
// a level that has no saved entry.
void SavedLevels::markLevelAsDownloaded(int levelID) {
    m_.store().setIntForKey(1, keys::getLevelKey(levelID));
}

bool SavedLevels::hasDownloadedLevel(int levelID) const {
    return m_.store().getIntForKey(keys::getLevelKey(levelID)) == 1;
}

// Has no effect until the statistics list the level as completed. Stars and the demon flag must
// already be current: a completed level newly rated 10 stars and marked as a demon passes through
// both the demon and the star step.
void SavedLevels::updateLevelRewards(state::ZVGameLevel* level) {
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    if (!level || !stats->hasCompletedLevel(level)) return;
    level->setNormalPercent(kFullPercent);
    if (level->getDemon()) stats->completedDemonLevel(level);
    if (level->getStars() > 0) stats->completedStarLevel(level);
    stats->checkCoinsForLevel(level);
}

void SavedLevels::verifyLevelState(state::ZVGameLevel* level) {
    m_.store().verifyLevelState(level);
}

state::ZVGameLevel* SavedLevels::createNewLevel() {
    state::ZVGameLevel* level = state::ZVGameLevel::create();
    level->setLevelType(state::ZVLevelType::Own);
    level->setIsEditable(true);
    level->setUserName(state::GameManager::sharedState()->getPlayerName());
    state::LocalLevelManager* own = state::LocalLevelManager::sharedState();
    engine::Dictionary* names = own->getAllLevelsInDict();
    // Takes the lowest free number: with "Unnamed 0" and "Unnamed 2" in use, the new level becomes
    // "Unnamed 1".
    int n = 0;
    while (n < kUnnamedTries && names->objectForKey(fmt::format("Unnamed {}", n))) ++n;
    level->setTempName(fmt::format("Unnamed {}", n));
    // Goes in at the front, so the newest own level comes first in the list.
    own->getLocalLevels()->insertObject(level, 0);
    return level;
}

state::ZVGameLevel* SavedLevels::getLocalLevel(int localID) const {
    for (engine::Object* item : *state::LocalLevelManager::sharedState()->getLocalLevels())
        if (auto* level = static_cast<state::ZVGameLevel*>(item); level->getM_ID() == localID) return level;
    return nullptr;
}

}  // namespace online
