#pragma once
// A player as the service describes one: a leaderboard row, a search result,
// a friend or blocked user, a profile, or the sender of a friend request.

#include <string>

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Property.h"

namespace online {

enum class ZVScoreType : int { Leaderboard = 0, Creator = 1, Search = 2 };
enum class ZVFriendStatus : int { None = 0, Friend = 1, Blocked = 2, Incoming = 3, Outgoing = 4 };

class ZVUserScore : public engine::Node {
  public:
    static ZVUserScore* create();
    // Null for a null record.
    static ZVUserScore* create(const engine::Dictionary* record);
    // The player's own row: by account when one is linked, else by device id.
    bool isCurrentUser() const;

  private:
    ZV_PROPERTY(std::string, UserName, userName_);
    ZV_PROPERTY(std::string, UserUDID, userUDID_);
    ZV_PROPERTY(ZVScoreType, ScoreType, scoreType_) = ZVScoreType::Leaderboard;
    ZV_PROPERTY(int, UserID, userID_) = 0;
    ZV_PROPERTY(int, AccountID, accountID_) = 0;
    ZV_PROPERTY(int, Stars, stars_) = 0;
    ZV_PROPERTY(int, Demons, demons_) = 0;
    ZV_PROPERTY(int, Rank, rank_) = 0;
    ZV_PROPERTY(int, Levels, levels_) = 0;
    ZV_PROPERTY(int, Coins, coins_) = 0;
    ZV_PROPERTY(int, UserCoins, userCoins_) = 0;
    ZV_PROPERTY(int, Icon, icon_) = 1;
    ZV_PROPERTY(int, Color1, color1_) = 0;
    ZV_PROPERTY(int, Color2, color2_) = 3;
    ZV_PROPERTY(int, Special, special_) = 0;
    ZV_PROPERTY(int, IconType, iconType_) = 0;
    ZV_PROPERTY(int, MessageSetting, messageSetting_) = 0;
    ZV_PROPERTY(int, FriendReqSetting, friendReqSetting_) = 0;
    ZV_PROPERTY(std::string, YtUsername, ytUsername_);
    ZV_PROPERTY(int, AccIcon, accIcon_) = 1;
    ZV_PROPERTY(int, Ship, ship_) = 1;
    ZV_PROPERTY(int, Ball, ball_) = 1;
    ZV_PROPERTY(int, Bird, bird_) = 1;
    ZV_PROPERTY(int, Dart, dart_) = 1;
    ZV_PROPERTY(int, Robot, robot_) = 1;
    ZV_PROPERTY(int, Streak, streak_) = 1;
    ZV_PROPERTY(bool, Glow, glow_) = false;
    ZV_PROPERTY(int, GlobalRank, globalRank_) = 0;
    ZV_PROPERTY(ZVFriendStatus, FriendStatus, friendStatus_) = ZVFriendStatus::None;
    ZV_PROPERTY(int, NewMessages, newMessages_) = 0;
    ZV_PROPERTY(int, NewRequests, newRequests_) = 0;
    ZV_PROPERTY(int, NewFriends, newFriends_) = 0;
    ZV_PROPERTY(bool, IsNewRelation, isNewRelation_) = false;
    ZV_PROPERTY(bool, IsToggled, isToggled_) = false;
    ZV_PROPERTY(std::string, DateString, dateString_);
};

}  // namespace online
