#pragma once
// The store of the player's own levels, newest first, saved in its own file.
// It also holds the two resource dictionaries that ship with the game: the
// official level data and the load strings. A document loaded into a store
// that already holds levels (a cloud copy coming back) is merged by level name
// and revision instead of replacing the list.

#include <string>

#include "engine/base/Containers.h"
#include "platform/save/GManager.h"
#include "state/Singleton.h"

namespace state {

class ZVGameLevel;

class LocalLevelManager : public platform::GManager, public Singleton<LocalLevelManager> {
  public:
    static constexpr const char* kFileName = "QXLocalLevels.dat";
    static constexpr int kFormatVersion = 29;

    bool init() override;
    void firstLoad() override;
    void encodeDataTo(platform::DS_Dictionary& document) override;
    void dataLoaded(platform::DS_Dictionary& document) override;

    engine::Array* getLocalLevels() const { return localLevels_.get(); }
    void setLocalLevels(engine::Array* levels) { localLevels_ = levels; }

    std::string getMainLevelString(int id) const;
    std::string getLoadString(int index) const;
    engine::Dictionary* getLevelsInNameGroups() const;
    engine::Dictionary* getAllLevelsInDict() const;
    engine::Array* getAllLevelsWithName(const std::string& name) const;
    int updateLevelOrder();
    void moveLevelToTop(ZVGameLevel* level);
    void reorderLevels();
    void markLevelsAsUnmodified();
    void updateLevelRevision();

  private:
    void mergeLoaded(engine::Array* loaded);

    engine::Ref<engine::Dictionary> levelData_;
    engine::Ref<engine::Dictionary> loadData_;
    engine::Ref<engine::Array> localLevels_;
};

}  // namespace state
