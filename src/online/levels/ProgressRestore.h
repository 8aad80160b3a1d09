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
    // Tells the player in an alert whether anything was found.
    void onRestoreItemsCompleted(const std::string& answer);
    // Only ever raises progress and statistics.
    void parseRestoreData(const std::string& answer);
    void getLevelSaveData();
    void onGetLevelSaveDataCompleted(const std::string& answer);

  private:
    GameLevelManager& m_;
};

}  // namespace online
