#pragma once
// Progress brought back from the service: the restore of this device's
// official levels, coins, completed online levels and main statistics, and
// the current star ratings of the saved online levels.

#include <string>

namespace online {

class GameLevelManager;

class ProgressRestore {
  public:
    // Official levels past this count are not ours to credit.
    static constexpr int kOfficialLevels = 20;

    explicit ProgressRestore(GameLevelManager& manager) : m_(manager) {}

    void restoreItems();
    void onRestoreItemsCompleted(const std::string& answer);
    // Only ever raises progress and statistics.
    void parseRestoreData(const std::string& answer);
    void getLevelSaveData();
    void onGetLevelSaveDataCompleted(const std::string& answer);

    // What the last restore answer came to, for the alert the screen shows.
    bool lastRestoreSucceeded() const { return lastSucceeded_; }

  private:
    GameLevelManager& m_;
    bool lastSucceeded_ = false;
};

}  // namespace online
