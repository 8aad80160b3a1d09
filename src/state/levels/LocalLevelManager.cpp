/*
 * Keeps the player's levels as one list, loads and saves it, and hands out texts from the two
 * shipped dictionaries. Each level carries an order number, the highest first: updateLevelOrder
 * turns positions into numbers and reorderLevels turns numbers back into positions. A loaded
 * document either becomes the list or goes through mergeLoaded, which numbers both sides, settles
 * conflicts inside groups of one name and rebuilds the list. Name and revision together identify a
 * level in that merge, so updateLevelRevision hands out revisions to levels from older saves.
 */
#include "state/levels/LocalLevelManager.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/document/DS_Dictionary.h"
#include "platform/files/ContentManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/levels/ZVObjectDecoder.h"

namespace state {

namespace {

// Both keys are part of the save format: under a changed key, the levels or the version of
// existing saves would no longer be found.
constexpr const char* kLevelsKey = "LLM_01";
constexpr const char* kVersionKey = "LLM_02";
// The base64 form of the gzip header every stored level string shares; the
// shipped level data leaves it out.
constexpr const char* kLevelStringPrefix = "H4sIAAAAAAAAA";
// Saves up to this version predate level revisions.
constexpr int kLastVersionWithoutRevisions = 18;

ZVGameLevel* levelAt(const engine::Array* levels, std::size_t i) {
    return levels->at<ZVGameLevel>(i);
}

}  // namespace

bool LocalLevelManager::init() {
    GManager::init();
    fileName_ = kFileName;
    levelData_ = platform::ContentManager::sharedManager()->addDict("LevelData.plist");
    loadData_ = platform::ContentManager::sharedManager()->addDict("LoadData.plist");
    installObjectDecoder();
    // Comes last, so that the file name, both dictionaries and the decoder are in place before it
    // runs.
    setup();
    return true;
}

void LocalLevelManager::firstLoad() {
    localLevels_ = engine::Array::create();
}

void LocalLevelManager::encodeDataTo(platform::DS_Dictionary& document) {
    document.setArrayForKey(kLevelsKey, localLevels_.get());
    // Writes 29, which is above 18, so dataLoaded leaves the revisions of such a save as they are.
    document.setIntegerForKey(kVersionKey, kFormatVersion);
}

void LocalLevelManager::dataLoaded(platform::DS_Dictionary& document) {
    installObjectDecoder();
    engine::Array* loaded = document.getArrayForKey(kLevelsKey);
    // Keep only records; a damaged entry of another kind is left out.
    engine::Array* records = engine::Array::create();
    for (engine::Object* entry : *loaded)
        if (dynamic_cast<ZVGameLevel*>(entry)) records->addObject(entry);
    if (!localLevels_) {
        localLevels_ = records;
    } else {
        mergeLoaded(records);
    }
    // Covers the whole list, so after a merge the levels that were already in the store are
    // renumbered too.
    if (document.getIntegerForKey(kVersionKey) <= kLastVersionWithoutRevisions) updateLevelRevision();
}

void LocalLevelManager::mergeLoaded(engine::Array* loaded) {
    // Starts high enough that each new level sorts ahead of the existing ones and the loaded order
    // is kept. With 3 levels here and 2 loaded, the existing ones hold 2, 1 and 0, next starts at
    // 6, and the new ones get 6 and 5.
    int next = updateLevelOrder() + static_cast<int>(loaded->count()) + 1;
    engine::Dictionary* groups = getLevelsInNameGroups();
    for (std::size_t i = 0; i < loaded->count(); ++i) {
        ZVGameLevel* level = levelAt(loaded, i);
        // The flag may have been saved as true; here only changes made on this device since they
        // were last marked unmodified should count.
        level->setHasBeenModified(false);
        const std::string key = level->getLevelName().empty() ? "Unknown" : level->getLevelName();
        auto* group = groups->get<engine::Array>(key);
        if (!group) {
            group = engine::Array::create();
            group->addObject(level);
            groups->setObject(group, key);
            level->setOrder(next--);
            continue;
        }
        int maxRev = 0;
        ZVGameLevel* sameRev = nullptr;
        for (std::size_t j = 0; j < group->count(); ++j) {
            ZVGameLevel* other = levelAt(group, j);
            maxRev = std::max(maxRev, other->getLevelRev());
            if (!sameRev && other->getLevelRev() == level->getLevelRev()) sameRev = other;
        }
        if (sameRev && !sameRev->getHasBeenModified()) {
            // The device's copy is unchanged: the loaded one replaces it, keeping the better progress.
            level->handleStatsConflict(sameRev);
            // No new order is drawn: handleStatsConflict has already raised the loaded level's
            // order to at least that of the copy it replaces.
            group->removeObject(sameRev);
            group->addObject(level);
        } else if (sameRev) {
            group->addObject(level);
            // Both versions stay. With revisions 0, 1 and 3 in the group and a changed copy at 1,
            // the loaded level keeps 1 and the device's copy moves to 4, which no other level of
            // the group holds.
            sameRev->setLevelRev(maxRev + 1);
            level->setOrder(next--);
        } else {
            // The revision is new to the group, but the same content may already be there under
            // another one; then the loaded level is dropped.
            bool duplicate = false;
            for (std::size_t j = 0; j < group->count() && !duplicate; ++j)
                duplicate = levelAt(group, j)->getLevelString() == level->getLevelString();
            if (duplicate) continue;
            group->addObject(level);
            level->setOrder(next--);
        }
    }
    // The groups now hold the full result. They follow the dictionary's order and not the list's,
    // so the refilled list has to be sorted again.
    localLevels_->removeAllObjects();
    for (const auto* entry : groups->entries())
        localLevels_->addObjectsFromArray(static_cast<engine::Array*>(entry->value.get()));
    reorderLevels();
}

// If the dictionary is not there, the result is the bare prefix and not an empty string, so
// callers can't test for a missing level with empty().
std::string LocalLevelManager::getMainLevelString(int id) const {
    std::string data = levelData_ ? levelData_->valueForKey(fmt::format("{}", id)) : std::string();
    return kLevelStringPrefix + data;
}

std::string LocalLevelManager::getLoadString(int index) const {
    return loadData_ ? loadData_->valueForKey(fmt::format("{}", index)) : std::string();
}

// The arrays are new but hold the store's own records, so a change to a record shows in the list;
// mergeLoaded relies on this.
engine::Dictionary* LocalLevelManager::getLevelsInNameGroups() const {
    engine::Dictionary* groups = engine::Dictionary::create();
    for (std::size_t i = 0; localLevels_ && i < localLevels_->count(); ++i) {
        ZVGameLevel* level = levelAt(localLevels_.get(), i);
        auto* group = groups->get<engine::Array>(level->getLevelName());
        if (!group) {
            group = engine::Array::create();
            groups->setObject(group, level->getLevelName());
        }
        group->addObject(level);
    }
    return groups;
}

// A name is the key, so levels sharing one can't all appear; getAllLevelsWithName and
// getLevelsInNameGroups return them all.
engine::Dictionary* LocalLevelManager::getAllLevelsInDict() const {
    engine::Dictionary* dict = engine::Dictionary::create();
    for (std::size_t i = 0; localLevels_ && i < localLevels_->count(); ++i) {
        ZVGameLevel* level = levelAt(localLevels_.get(), i);
        if (!level->getLevelName().empty()) dict->setObject(level, level->getLevelName());
    }
    return dict;
}

engine::Array* LocalLevelManager::getAllLevelsWithName(const std::string& name) const {
    engine::Array* found = engine::Array::create();
    for (std::size_t i = 0; localLevels_ && i < localLevels_->count(); ++i) {
        ZVGameLevel* level = levelAt(localLevels_.get(), i);
        if (level->getLevelName() == name) found->addObject(level);
    }
    return found;
}

// Numbers from the back: of three levels the first gets 2 and the last 0. The returned count is
// thus one above the highest order in use.
int LocalLevelManager::updateLevelOrder() {
    int count = localLevels_ ? static_cast<int>(localLevels_->count()) : 0;
    for (int i = 0; i < count; ++i)
        levelAt(localLevels_.get(), static_cast<std::size_t>(count - 1 - i))->setOrder(i);
    return count;
}

void LocalLevelManager::moveLevelToTop(ZVGameLevel* level) {
    if (!localLevels_ || !localLevels_->containsObject(level)) return;
    // The list may hold the last reference, so without this one the removal could destroy the
    // level before it is inserted again.
    engine::Ref<ZVGameLevel> keep(level);
    localLevels_->removeObject(level);
    localLevels_->insertObject(level, 0);
    updateLevelOrder();
}

void LocalLevelManager::reorderLevels() {
    if (!localLevels_) return;
    auto& items = localLevels_->items();
    // Stable, so levels with equal orders keep their places. The casts are unchecked and need a
    // list of nothing but ZVGameLevel records, which dataLoaded ensures by its filter.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return static_cast<ZVGameLevel*>(a.get())->getOrder() >
               static_cast<ZVGameLevel*>(b.get())->getOrder();
    });
}

void LocalLevelManager::markLevelsAsUnmodified() {
    for (std::size_t i = 0; localLevels_ && i < localLevels_->count(); ++i)
        levelAt(localLevels_.get(), i)->setHasBeenModified(false);
}

void LocalLevelManager::updateLevelRevision() {
    if (!localLevels_) return;
    // Names come first, because revisions are counted per name; each unnamed level gets a name
    // with its own number.
    int unnamed = 0;
    for (std::size_t i = 0; i < localLevels_->count(); ++i) {
        ZVGameLevel* level = levelAt(localLevels_.get(), i);
        if (level->getLevelName().empty()) level->setLevelName(fmt::format("Unnamed {}", unnamed++));
    }
    std::set<std::string> taken;
    for (std::size_t i = 0; i < localLevels_->count(); ++i) {
        ZVGameLevel* level = levelAt(localLevels_.get(), i);
        // Takes the lowest revision still free for the name, whatever the level held before: three
        // levels called A become 0, 1 and 2 in list order.
        int rev = 0;
        while (taken.count(fmt::format("rev_{}_{}", rev, level->getLevelName()))) ++rev;
        taken.insert(fmt::format("rev_{}_{}", rev, level->getLevelName()));
        level->setLevelRev(rev);
    }
}

}  // namespace state
