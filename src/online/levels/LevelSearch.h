#pragma once
// Level and map pack pages: the search request with every filter, the answer
// with its level, creator and song sections and its checksum, the merge of
// fetched levels into saved copies, and the filter texts of the search screen.

#include <string>

#include "engine/base/Containers.h"

namespace state {
class ZVSearchObject;
class ZVMapPack;
}  // namespace state

namespace online {

class GameLevelManager;

class LevelSearch {
  public:
    static constexpr int kMinLevelSections = 5;
    static constexpr int kMinPackSections = 3;

    explicit LevelSearch(GameLevelManager& manager) : m_(manager) {}

    // Sends unless a search with the same key is running.
    void getOnlineLevels(state::ZVSearchObject* search);
    void onGetOnlineLevelsCompleted(const std::string& answer, const std::string& key);
    // A page still fresh in the cache, or null.
    engine::Array* getStoredOnlineLevels(const std::string& key);
    engine::Array* createAndGetLevels(const std::string& section);
    void saveFetchedLevels(engine::Array* levels);
    // Saved online levels completed in normal mode, last stored first.
    engine::Array* getCompletedLevels();

    void storeUserNames(const std::string& section);
    // Fills the name store from every saved level.
    void updateUsernames();

    void getMapPacks(state::ZVSearchObject* search);
    void onGetMapPacksCompleted(const std::string& answer, const std::string& key);
    engine::Array* createAndGetMapPacks(const std::string& section);
    // Each pack is kept under "pack_%i", replacing what an older page held.
    void saveMapPack(state::ZVMapPack* pack);
    void saveFetchedMapPacks(engine::Array* packs);
    state::ZVMapPack* getSavedMapPack(int packID) const;

    // "-1" not rated, "-2" demon, "-3" auto, else the chosen indexes 1 to 5
    // joined by "," ("-" for none).
    static std::string getDifficultyStr(bool notRated, bool d1, bool d2, bool d3, bool d4, bool d5,
                                        bool demon, bool autoLevel);
    static std::string getLengthStr(bool l0, bool l1, bool l2, bool l3, bool l4);

  private:
    GameLevelManager& m_;
    engine::Ref<engine::Dictionary> mapPackDict_{engine::Dictionary::create()};
};

}  // namespace online
