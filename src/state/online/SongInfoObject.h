#pragma once
// The information of one custom song of the outside music service: names,
// links, size and its place in the use order. Saved among the song store's keys.

#include <string>

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Property.h"

namespace platform {
class DS_Dictionary;
}

namespace state {

class LevelSettingsObject;

class SongInfoObject : public engine::Node {
  public:
    // A priority of -1 takes the next value of the song store's counter.
    static SongInfoObject* create(int songID, const std::string& songName, const std::string& artistName,
                                  int artistID, float size, const std::string& songYT,
                                  const std::string& artistYT, const std::string& songURL, int priority);
    // The known record, else a placeholder marked unloaded (never null).
    static SongInfoObject* create(int songID);
    // From the service's record of key and value texts.
    static SongInfoObject* create(const engine::Dictionary* record);
    static SongInfoObject* createWithCoder(platform::DS_Dictionary& document);

    bool canEncode() const override { return true; }
    void encodeWithCoder(engine::Coder& coder) override;

    LevelSettingsObject* getLevelSettings() const { return levelSettings_; }
    void setLevelSettings(LevelSettingsObject* settings) { levelSettings_ = settings; }

  private:
    ZV_PROPERTY(int, SongID, songID_) = 0;
    ZV_PROPERTY(std::string, SongName, songName_);
    ZV_PROPERTY(std::string, ArtistName, artistName_);
    ZV_PROPERTY(std::string, SongYT, songYT_);
    ZV_PROPERTY(std::string, ArtistYT, artistYT_);
    ZV_PROPERTY(std::string, SongURL, songURL_);
    ZV_PROPERTY(int, ArtistID, artistID_) = 0;
    ZV_PROPERTY(float, FileSize, fileSize_) = 0;
    ZV_PROPERTY(bool, IsUnloaded, isUnloaded_) = false;
    ZV_PROPERTY(bool, IsVerified, isVerified_) = false;
    ZV_PROPERTY(bool, IsBlocked, isBlocked_) = false;
    ZV_PROPERTY(int, SongPriority, songPriority_) = 0;
    // Set by the song screens while they show the record; not owned.
    LevelSettingsObject* levelSettings_ = nullptr;
};

}  // namespace state
