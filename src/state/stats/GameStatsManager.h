#pragma once
// Counts what the player has done (statistics "1" to "12"), remembers which
// levels, demons, star awards and map packs are already counted so nothing
// counts twice, and keeps the collected secret coins, unique items, user
// coins and the stars each map pack gave. Every change of a statistic
// re-checks the achievements that depend on it. Saved in the game manager's file.

#include <string>
#include <string_view>

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Singleton.h"

namespace platform {
class DS_Dictionary;
}

namespace state {

class ZVGameLevel;
class ZVMapPack;

class GameStatsManager : public engine::Node, public Singleton<GameStatsManager> {
  public:
    // Its saved state comes from the game manager's load: a first use before
    // the game manager exists runs that load now, so it cannot replace later changes.
    bool init() override;
    int getStat(std::string_view key) const;
    void setStat(std::string_view key, int value);
    void setStatIfHigher(std::string_view key, int value);
    void incrementStat(std::string_view key, int amount = 1);
    void checkAchievement(std::string_view key);

    static std::string getLevelKey(int id, bool online);
    static std::string getLevelKey(const ZVGameLevel* level);
    static std::string getDemonLevelKey(int id);
    static std::string getStarLevelKey(int id);
    static std::string getMapPackKey(int id);
    bool hasCompletedLevel(const ZVGameLevel* level) const;
    bool hasCompletedOnlineLevel(int id) const;
    bool hasCompletedDemonLevel(const ZVGameLevel* level) const;
    bool hasCompletedStarLevel(const ZVGameLevel* level) const;
    bool hasCompletedMapPack(int id) const;
    void completedLevel(const ZVGameLevel* level);
    void completedDemonLevel(const ZVGameLevel* level);
    void completedStarLevel(const ZVGameLevel* level);
    void completedMapPack(const ZVMapPack* pack);
    void markLevelAsCompletedAndClaimed(int id);
    void uncompleteLevel(int id);
    engine::Array* getCompletedMapPacks() const;
    int starsForMapPack(int id) const;
    void setStarsForMapPack(int id, int stars);

    void storeUserCoin(const std::string& key);
    bool hasUserCoin(const std::string& key) const;
    void storePendingUserCoin(const std::string& key);
    bool hasPendingUserCoin(const std::string& key) const;
    void checkCoinsForLevel(const ZVGameLevel* level);
    void recountUserCoins(bool force);
    void verifyUserCoins();
    void resetUserCoins();

    static std::string getUniqueItemKey(const std::string& name) { return "unique_" + name; }
    void storeUniqueItem(const std::string& name);
    bool hasUniqueItem(const std::string& name) const;
    static bool isUniqueItem(const std::string& key);
    static bool isUniqueValid(const std::string& key);
    int getCollectedCoinsForLevel(const ZVGameLevel* level) const;
    void checkCoinAchievement(const ZVGameLevel* level);
    void tempClear();
    void resetPreSync() {}
    void restorePostSync() {}

    void firstSetup();
    void encodeDataTo(platform::DS_Dictionary& document);
    void dataLoaded(platform::DS_Dictionary& document);

    engine::Dictionary* getValueDict() const { return valueDict_.get(); }
    engine::Dictionary* getCompletedLevels() const { return completedLevels_.get(); }
    engine::Dictionary* getUserCoinsDict() const { return userCoinsDict_.get(); }
    engine::Dictionary* getPendingUserCoinsDict() const { return pendingUserCoinsDict_.get(); }
    engine::Dictionary* getRandomContainer() const { return randomContainer_.get(); }

  private:
    void mark(engine::Dictionary* dict, const std::string& key);
    void ensureDicts();

    engine::Ref<engine::String> trueString_{engine::String::create("1")};
    engine::Ref<engine::Dictionary> valueDict_;
    engine::Ref<engine::Dictionary> completedLevels_;
    engine::Ref<engine::Dictionary> userCoinsDict_;
    engine::Ref<engine::Dictionary> pendingUserCoinsDict_;
    engine::Ref<engine::Dictionary> randomContainer_;
};

}  // namespace state
