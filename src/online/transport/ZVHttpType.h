#pragma once
// The request-type number every online request carries and its answer brings
// back; the routers dispatch on it.

#include <string_view>

namespace online {

// The answer of every failed request, and what a failed transfer reads as.
inline constexpr std::string_view kFailAnswer = "-1";

enum class ZVHttpType : int {
    UploadLevel = 1,
    GetOnlineLevels = 2,
    GetMapPacks = 3,
    DownloadLevel = 4,
    UpdateLevel = 5,
    RateStars = 6,
    DeleteServerLevel = 7,
    SetLevelStars = 8,
    SetLevelFeatured = 9,
    UpdateUserScore = 10,
    GetLeaderboardScores = 11,
    GetLevelComments = 12,
    UploadComment = 13,
    DeleteComment = 14,
    LikeItem = 15,
    RestoreItems = 16,
    SubmitUserInfo = 17,
    ReportLevel = 18,
    SongInfo = 19,
    BackupAccount = 20,
    SyncAccount = 21,
    RegisterAccount = 22,
    LoginAccount = 23,
    UpdateDescription = 24,
    GetAccountComments = 25,
    AccountSettings = 26,
    GetUserInfo = 27,
    GetFriendRequests = 28,
    UploadFriendRequest = 29,
    DeleteFriendRequests = 30,
    AcceptFriendRequest = 31,
    ReadFriendRequest = 32,
    RemoveFriend = 33,
    BlockUser = 34,
    UnblockUser = 35,
    GetUserList = 36,
    GetUserMessages = 37,
    DownloadUserMessage = 38,
    DeleteUserMessages = 39,
    UploadUserMessage = 40,
    GetUsers = 41,
    BanUser = 42,
    RequestUserAccess = 43,
    GetLevelSaveData = 44,
    SuggestLevelStars = 45,
};

// The reason a list request failed.
enum class ZVErrorCode : int { Failed = -1, Refused = -2 };

}  // namespace online
