#pragma once
// The saved part of the online level manager: the official level records with
// their progress, the saved online levels, the marks and filter settings and
// the followed creators, plus the creator names learnt from answers. The
// online requests are built on top of it; its keys live in the game manager's
// save file.

#include <string>

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Singleton.h"
#include "state/seams/SaveSection.h"

namespace state {

class ZVGameLevel;

class OnlineLevelStore : public engine::Node, public SaveSection, public Singleton<OnlineLevelStore> {
  public:
    static constexpr int kLeaderboardTop = 1;
    static constexpr int kLeaderboardFriends = 4;

    bool init() override;
    void firstSetup() override;
    void encodeDataTo(platform::DS_Dictionary& document) override;
    void dataLoaded(platform::DS_Dictionary& document) override;

    // The record of an official level, made from the tables on first request;
    // later calls refresh its table fields and keep its progress.
    ZVGameLevel* getMainLevel(int levelID, bool withoutData);
    engine::Dictionary* getMainLevels() const { return mainLevels_.get(); }
    engine::Dictionary* getSavedLevelsDict() const { return savedLevels_.get(); }
    engine::Dictionary* getValueDict() const { return valueDict_.get(); }
    engine::Dictionary* getFollowedUsersDict() const { return followedUsers_.get(); }
    static std::string levelKey(int levelID);

    // The saved online levels that are not hidden, newest stored first.
    engine::Array* getSavedLevels() const;
    // Only the newest saved levels keep their level data in the save file.
    void limitSavedLevels();
    // Drops hidden saved levels that hold no progress worth keeping.
    void purgeUnusedLevels();
    // Learns the creators' names from the saved levels.
    void updateUsernames();

    // Removes a completion that looks cheated (see the definition for the rule).
    void verifyLevelState(ZVGameLevel* level);

    void storeUserName(int userID, const std::string& name, int accountID);
    // "-" when the id is 0 or less or has no stored name.
    std::string userNameForUserID(int userID) const;
    int accountIDForUserID(int userID) const;

    void setIntForKey(int value, const std::string& key);
    int getIntForKey(const std::string& key) const;
    void setBoolForKey(bool value, const std::string& key) { setIntForKey(value ? 1 : 0, key); }
    bool getBoolForKey(const std::string& key) const { return getIntForKey(key) != 0; }
    // The search filter keys of the values: "Diff%i" and "Len%i".
    static std::string getDiffKey(int index);
    static std::string getLenKey(int index);
    void setDiffVal(int index, bool on);
    bool getDiffVal(int index) const;
    void setLenVal(int index, bool on);
    bool getLenVal(int index) const;

    int getLastLeaderboard() const { return lastLeaderboard_; }
    void setLastLeaderboard(int kind) { lastLeaderboard_ = kind; }

  private:
    void completeIfFinished(ZVGameLevel* level);

    engine::Ref<engine::Dictionary> mainLevels_;
    engine::Ref<engine::Dictionary> valueDict_;
    engine::Ref<engine::Dictionary> savedLevels_;
    engine::Ref<engine::Dictionary> storedLevelDataDict_;
    engine::Ref<engine::Dictionary> followedUsers_;
    engine::Ref<engine::Dictionary> userNameDict_;
    engine::Ref<engine::Dictionary> accountIDs_;
    int lastLeaderboard_ = kLeaderboardTop;
};

}  // namespace state
