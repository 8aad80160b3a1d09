#pragma once
// Every endpoint's handler: it reads the fields of the request, checks who is
// asking and what they may do, and returns the answer text ("-1" when the
// request is malformed or refused).

#include <string>

#include "handlers/Context.h"

namespace zvserver {

// Levels
std::string uploadLevel(Context& ctx);
std::string searchLevels(Context& ctx);
std::string mapPacks(Context& ctx);
std::string downloadLevel(Context& ctx);
std::string checkLevelUpdate(Context& ctx);
std::string deleteOwnLevel(Context& ctx);
std::string updateDescription(Context& ctx);
std::string levelSaveData(Context& ctx);
// Votes, likes, reports and moderators
std::string rateStars(Context& ctx);
std::string likeItem(Context& ctx);
std::string reportLevel(Context& ctx);
std::string suggestStars(Context& ctx);
std::string requestModeratorAccess(Context& ctx);
// Comments
std::string levelComments(Context& ctx);
std::string profileComments(Context& ctx);
std::string postLevelComment(Context& ctx);
std::string postProfileComment(Context& ctx);
std::string deleteLevelComment(Context& ctx);
std::string deleteProfileComment(Context& ctx);
// Users and scores
std::string updateUserScore(Context& ctx);
std::string leaderboard(Context& ctx);
std::string userInfo(Context& ctx);
std::string searchUsers(Context& ctx);
std::string restoreItems(Context& ctx);
std::string submitUserInfo(Context& ctx);
// Friends and blocks
std::string friendRequests(Context& ctx);
std::string sendFriendRequest(Context& ctx);
std::string deleteFriendRequests(Context& ctx);
std::string acceptFriendRequest(Context& ctx);
std::string readFriendRequest(Context& ctx);
std::string removeFriend(Context& ctx);
std::string blockUser(Context& ctx);
std::string unblockUser(Context& ctx);
std::string userList(Context& ctx);
// Messages
std::string messages(Context& ctx);
std::string downloadMessage(Context& ctx);
std::string deleteMessages(Context& ctx);
std::string sendMessage(Context& ctx);
// Accounts
std::string registerAccount(Context& ctx);
std::string loginAccount(Context& ctx);
std::string backupAccount(Context& ctx);
std::string syncAccount(Context& ctx);
std::string accountSettings(Context& ctx);
// Songs
std::string songInfo(Context& ctx);

}  // namespace zvserver
