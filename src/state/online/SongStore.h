#pragma once
// The saved part of the custom song manager: every known song record and the
// counter that orders them by use. The song requests and downloads are built
// on top of it; its keys live in the game manager's save file.

#include <string>

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Singleton.h"
#include "state/seams/SaveSection.h"

namespace state {

class SongInfoObject;

class SongStore : public engine::Node, public SaveSection, public Singleton<SongStore> {
  public:
    // Its saved state comes from the game manager's load: a first use before
    // the game manager exists runs that load now, so it cannot replace later changes.
    bool init() override;
    void firstSetup() override;
    void encodeDataTo(platform::DS_Dictionary& document) override;
    void dataLoaded(platform::DS_Dictionary& document) override;

    SongInfoObject* getSongInfoObject(int songID) const;
    // Stores the record under its id, replacing a known one.
    void addSong(SongInfoObject* song);
    void clearSong(int songID);
    engine::Dictionary* getKnownSongs() const { return songs_.get(); }
    engine::Array* getAllSongs() const;
    // Increments the counter and returns the new value.
    int getSongPriority() { return ++priority_; }
    int getPriorityCounter() const { return priority_; }
    void incrementPriorityForSong(int songID);
    // The file of a downloaded song (no check that it exists).
    std::string pathForSong(int songID) const;

  private:
    engine::Ref<engine::Dictionary> songs_;
    int priority_ = 0;
};

}  // namespace state
