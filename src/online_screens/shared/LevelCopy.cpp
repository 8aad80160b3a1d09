/*
 * Builds a new own level from another level's data, settles its name and revision, and holds the
 * arithmetic of the copy password. The name check runs last in a copy because it needs the final
 * name.
 */
#include "online_screens/shared/LevelCopy.h"

#include <algorithm>

#include "online/GameLevelManager.h"
#include "online/levels/SavedLevels.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"

namespace online_screens {

namespace {
constexpr std::size_t kLongestNameWithSuffix = 18;
constexpr const char* kCopySuffix = " 2";
constexpr const char* kUnknownName = "Unknown";
}  // namespace

int encodeCopyPassword(int number) {
    return kPasswordBase + number;
}

bool copyPasswordMatches(int stored, int typed) {
    // A negative number is refused even for a free copy. With a chosen number, typing 1234 opens a
    // stored 1001234 or 11234.
    if (stored == kNoCopy || typed < 0) return false;
    if (stored == kFreeCopy) return true;
    return typed + kPasswordBase == stored || typed + kOldPasswordBase == stored;
}

std::string copyName(const std::string& name) {
    // The size counts bytes: 18 grow to 20, while 19 stay as they are.
    return name.size() <= kLongestNameWithSuffix ? name + kCopySuffix : name;
}

void verifyLevelName(state::ZVGameLevel& level, const std::string& openingName) {
    if (level.getLevelName().empty())
        level.setLevelName(level.getTempName().empty() ? kUnknownName : level.getTempName());
    if (level.getLevelName() == openingName) return;
    // Reset before the scan, so this level's old revision cannot raise the highest one; matches at
    // 0 and 2 give 3.
    level.setLevelRev(0);
    engine::Array* same = state::LocalLevelManager::sharedState()->getAllLevelsWithName(level.getLevelName());
    if (!same || same->count() < 2) return;
    int highest = 0;
    for (engine::Object* item : *same)
        highest = std::max(highest, static_cast<state::ZVGameLevel*>(item)->getLevelRev());
    level.setLevelRev(highest + 1);
}

state::ZVGameLevel* makeLevelCopy(state::ZVGameLevel& source) {
    state::ZVGameLevel* copy = online::GameLevelManager::sharedState()->saved().createNewLevel();
    // Read before the rename, since verifyLevelName leaves the revision alone when the name equals
    // this one.
    const std::string opening = copy->getLevelName();
    copy->setLevelString(source.getLevelString());
    copy->setLevelName(copyName(source.getLevelName()));
    copy->setAudioTrack(source.getAudioTrack());
    copy->setSongID(source.getSongID());
    copy->setTwoPlayerMode(source.getTwoPlayerMode());
    // A copy of a copy keeps the first level's id, not that of the copy in between.
    copy->setOriginalLevel(source.getOriginalLevel() != 0 ? source.getOriginalLevel() : source.getLevelID());
    verifyLevelName(*copy, opening);
    return copy;
}

}  // namespace online_screens
