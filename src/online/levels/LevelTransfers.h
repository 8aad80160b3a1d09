#pragma once
// Requests that move whole levels: download with its checksum, the check for
// a newer version of a saved level, the upload of an own level and the
// deletion of an uploaded one.

#include <string>

namespace state {
class ZVGameLevel;
}

namespace online {

class GameLevelManager;

class LevelTransfers {
  public:
    static constexpr int kMinDownloadSections = 2;

    explicit LevelTransfers(GameLevelManager& manager) : m_(manager) {}

    void downloadLevel(int levelID);
    void onDownloadLevelCompleted(const std::string& answer, const std::string& tag);
    void updateLevel(state::ZVGameLevel* level);
    // True while the level was downloaded or checked for an update within
    // the last hour, so it need not be asked for again.
    bool isUpdateValid(int levelID) const;
    void onUpdateLevelCompleted(const std::string& answer, const std::string& tag);
    // False when the same level's upload is still running.
    bool uploadLevel(state::ZVGameLevel* level);
    void onUploadLevelCompleted(const std::string& answer, const std::string& tag);
    bool deleteServerLevel(int levelID);
    void onDeleteServerLevelCompleted(const std::string& answer, const std::string& tag);

    // The level id an upload answer names: a whole positive number, else 0
    // (an error page is not a level id).
    static int uploadedLevelID(const std::string& answer);

  private:
    GameLevelManager& m_;
};

}  // namespace online
