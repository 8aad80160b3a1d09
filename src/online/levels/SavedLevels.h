#pragma once
// The saved online levels (kept with the game): saving a fetched level over
// its copy, listing, deleting, the limit on saved level data, the purge of
// empty entries, the rewards of completed levels and new own levels.

#include <set>

#include "engine/base/Containers.h"

namespace state {
class ZVGameLevel;
}

namespace online {

class GameLevelManager;

class SavedLevels {
  public:
    static constexpr int kSavedDataLimit = 20;
    static constexpr int kMoreSavedDataLimit = 100;

    explicit SavedLevels(GameLevelManager& manager) : m_(manager) {}

    // Keeps the saved copy's progress (and its creator when the new record lacks one).
    void saveLevel(state::ZVGameLevel* level);
    state::ZVGameLevel* getSavedLevel(int levelID) const;
    // Visible saved levels, last stored first.
    engine::Array* getSavedLevels() const;
    // An own level leaves the own-levels store; a saved one with progress stays hidden.
    void deleteLevel(state::ZVGameLevel* level);
    void limitSavedLevels();
    void purgeUnusedLevels();
    // Custom song ids of the saved levels and the visible own levels.
    std::set<int> getAllUsedSongIDs() const;

    void markLevelAsDownloaded(int levelID);
    bool hasDownloadedLevel(int levelID) const;

    void updateLevelRewards(state::ZVGameLevel* level);
    void verifyLevelState(state::ZVGameLevel* level);
    state::ZVGameLevel* createNewLevel();
    // The own level with this local unique id, or null.
    state::ZVGameLevel* getLocalLevel(int localID) const;

  private:
    GameLevelManager& m_;
};

}  // namespace online
