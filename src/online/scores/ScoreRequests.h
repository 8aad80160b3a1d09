#pragma once
// The player's score upload, leaderboards, the user search and the profiles
// fetched per account.

#include <string>
#include <unordered_map>

#include "engine/base/Containers.h"
#include "online/records/ZVUserScore.h"

namespace state {
class ZVSearchObject;
}

namespace online {

class GameLevelManager;

class ScoreRequests {
  public:
    // The service's answer asking for the completed levels.
    static constexpr std::string_view kSubmitAnswer = "-9";

    explicit ScoreRequests(GameLevelManager& manager) : m_(manager) {}

    void updateUserScore();
    void onUpdateUserScoreCompleted(const std::string& answer);
    // The text the score upload's checksum is made from (without the salt).
    static std::string scoreChecksumText(int accountID, int userCoins, int demons, int stars, int coins,
                                         int iconType, int icon);
    void submitUserInfo();
    // The service keeps what it was sent; nothing here waits for its answer.
    void onSubmitUserInfoCompleted(const std::string&, const std::string&) {}

    void getLeaderboardScores(const std::string& key);
    void onGetLeaderboardScoresCompleted(const std::string& answer, const std::string& key);
    engine::Array* createAndGetScores(const std::string& text, ZVScoreType type);
    static int scoreCompare(const ZVUserScore* a, const ZVUserScore* b);

    void getUsers(state::ZVSearchObject* search);
    void onGetUsersCompleted(const std::string& answer, const std::string& key);

    void getZVUserInfo(int accountID);
    void onGetZVUserInfoCompleted(const std::string& answer, const std::string& key);
    void storeUserInfo(ZVUserScore* score);
    ZVUserScore* userInfoForAccountID(int accountID) const;
    void resetStoredUserInfo(int accountID);
    void resetAllUserInfo() { userInfoDict_.clear(); }

  private:
    GameLevelManager& m_;
    std::unordered_map<int, engine::Ref<ZVUserScore>> userInfoDict_;
};

}  // namespace online
