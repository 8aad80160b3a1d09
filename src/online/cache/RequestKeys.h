#pragma once
// The short texts that name a running request, its cached answer, its page
// info and its time stamp at once, and the readers that take numbers back
// out of them (tags come back with the answers).

#include <string>
#include <string_view>

namespace online::keys {

std::string getLevelKey(int levelID);                         // "%i"
std::string getMapPackKey(int packID);                        // "pack_%i"
std::string getRateKey(int levelID);                          // "Rate%i"
std::string getRateStarsKey(int levelID);                     // "RateStars%i"
std::string getLikeKey(int levelID);                          // "Like%i"
std::string getLikeItemKey(int type, int itemID, bool like);  // "like_%i_%i_%i"
std::string getLikeAccountItemKey(int type, int itemID, bool like, int accountID);
std::string getReportKey(int levelID);                      // "report_%i"
std::string getUserInfoKey(int accountID);                  // "account_%i"
std::string getUploadMessageKey(int accountID);             // "uMsg_%i"
std::string getCommentKey(int levelID, int page);           // "comment_%i_%i"
std::string getAccountCommentKey(int accountID, int page);  // "a_%i_%i"
std::string getPostCommentKey(int levelID);                 // "c_%i"
std::string getDeleteCommentKey(int levelID, int commentID, int type);
std::string getFriendRequestKey(bool sent, int page);       // "fReq_%i_%i"
std::string getMessageKey(int messageID);                   // "message_%i"
std::string getMessagesKey(bool sent, int page);            // "messages_%i_%i"
std::string getDeleteMessageKey(int messageID, bool sent);  // "delMsg_%i_%i"
std::string getDescKey(int levelID);                        // "desc_%i"

inline constexpr std::string_view kUserScore = "user_score";
inline constexpr std::string_view kRestore = "restoreKey";
inline constexpr std::string_view kRequestAccess = "req_ua";
inline constexpr std::string_view kLevelSaveData = "lvl_data";
inline constexpr std::string_view kFriends = "get_friends";
inline constexpr std::string_view kBlocked = "get_blocked";
inline constexpr std::string_view kAccountComment = "acc_comment";
inline constexpr std::string_view kLeaderboardTop = "leaderboard_top";
inline constexpr std::string_view kLeaderboardGlobal = "leaderboard_global";
inline constexpr std::string_view kLeaderboardFriends = "leaderboard_friends";
inline constexpr std::string_view kLeaderboardCreator = "leaderboard_creator";
// Cool-downs the screens and the account manager stamp.
inline constexpr std::string_view kBackupCooldown = "bak_account";
inline constexpr std::string_view kSyncCooldown = "sync_account";

// Piece n of the key cut at "_" as an integer; 0 when the key has n pieces or fewer.
int getSplitIntFromKey(std::string_view key, int n);
int levelIDFromPostCommentKey(std::string_view key);
int levelIDFromCommentKey(std::string_view key);
int pageFromCommentKey(std::string_view key);
int typeFromCommentKey(std::string_view key);
int typeFromLikeKey(std::string_view key);
int itemIDFromLikeKey(std::string_view key);
int likeFromLikeKey(std::string_view key);

}  // namespace online::keys
