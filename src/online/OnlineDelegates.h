/*
 * Results go to Finished methods and failures to Failed ones, with a few extra calls for page
 * info, changed records and forced reloads. GameLevelManager keeps one DelegateSlot for each
 * interface in its DelegateSlots. The defaults are empty rather than pure, so a method whose
 * signature drifts from its base still compiles and is simply not called; marking it override
 * turns that into a compile error. Some methods recur with the same signature in several
 * interfaces, and a class deriving from two of them serves both with one override.
 */
#pragma once
// The callback interfaces through which screens hear from the online level
// manager, one per request family. Every method does nothing by default, so
// a screen overrides only what it needs. A screen compares the key, level or
// account in each call with its own and ignores any other.

#include <string>

#include "engine/base/Containers.h"
#include "online/transport/ZVHttpType.h"

namespace state {
// The interfaces pass records only by pointer, so forward declarations are enough; a screen that
// reads a record includes that record's own header.
class ZVGameLevel;
}

namespace online {

class ZVUserScore;
class ZVUserMessage;

// The values are set by hand and leave out 2, so a raw number cast to this type can match neither
// name.
enum class UpdateResponse : int { Current = 1, Newer = 3 };
enum class UserListType : int { Friends = 0, Blocked = 1 };

class LevelManagerDelegate {
  public:
    virtual ~LevelManagerDelegate() = default;
    virtual void loadLevelsFinished(engine::Array* records, const std::string& key) {}
    virtual void loadLevelsFailed(const std::string& key) {}
    virtual void setupPageInfo(const std::string& pageInfo, const std::string& key) {}
};

class LevelDownloadDelegate {
  public:
    virtual ~LevelDownloadDelegate() = default;
    virtual void levelDownloadFinished(state::ZVGameLevel* level) {}
    virtual void levelDownloadFailed(int levelID) {}
};

// Both outcomes hand back the level record itself, while a failed download, update or delete gives
// only the id.
class LevelUploadDelegate {
  public:
    virtual ~LevelUploadDelegate() = default;
    virtual void levelUploadFinished(state::ZVGameLevel* level) {}
    virtual void levelUploadFailed(state::ZVGameLevel* level) {}
};

class LevelUpdateDelegate {
  public:
    virtual ~LevelUpdateDelegate() = default;
    virtual void levelUpdateFinished(state::ZVGameLevel* level, UpdateResponse response) {}
    virtual void levelUpdateFailed(int levelID) {}
};

class LevelDeleteDelegate {
  public:
    virtual ~LevelDeleteDelegate() = default;
    virtual void levelDeleteFinished(int levelID) {}
    virtual void levelDeleteFailed(int levelID) {}
};

class LevelCommentDelegate {
  public:
    virtual ~LevelCommentDelegate() = default;
    virtual void loadCommentsFinished(engine::Array* comments, const std::string& key) {}
    virtual void loadCommentsFailed(const std::string& key) {}
    // The same signature stands in LeaderboardManagerDelegate; a screen deriving from both gets
    // either call in one override and cannot tell which slot it came through.
    virtual void updateUserScoreFinished() {}
    virtual void setupPageInfo(const std::string& pageInfo, const std::string& key) {}
};

class CommentUploadDelegate {
  public:
    virtual ~CommentUploadDelegate() = default;
    virtual void commentUploadFinished(int id) {}
    virtual void commentUploadFailed(int id) {}
    // There is no matching method for a delete that worked; this interface reports only the
    // failure.
    virtual void commentDeleteFailed(int id, int commentID) {}
};

class LeaderboardManagerDelegate {
  public:
    virtual ~LeaderboardManagerDelegate() = default;
    virtual void updateUserScoreFinished() {}
    virtual void updateUserScoreFailed() {}
    virtual void loadLeaderboardFinished(engine::Array* scores, const std::string& key) {}
    virtual void loadLeaderboardFailed(const std::string& key) {}
};

class UserInfoDelegate {
  public:
    virtual ~UserInfoDelegate() = default;
    virtual void getUserInfoFinished(ZVUserScore* score) {}
    virtual void getUserInfoFailed(int accountID) {}
    virtual void userInfoChanged(ZVUserScore* score) {}
};

// The type lets one pair of methods serve different actions. An override checks it along with the
// id, because equal ids can belong to different types.
class UploadActionDelegate {
  public:
    virtual ~UploadActionDelegate() = default;
    virtual void uploadActionFinished(int id, ZVHttpType type) {}
    virtual void uploadActionFailed(int id, ZVHttpType type) {}
};

// Both lists share these methods, so each call names its list: a screen showing Blocked has to
// ignore a call made with Friends.
class UserListDelegate {
  public:
    virtual ~UserListDelegate() = default;
    virtual void getUserListFinished(engine::Array* users, UserListType type) {}
    virtual void getUserListFailed(UserListType type, int code) {}
    virtual void userListChanged(engine::Array* users, UserListType type) {}
    virtual void forceReloadList(UserListType type) {}
};

class FriendRequestDelegate {
  public:
    virtual ~FriendRequestDelegate() = default;
    virtual void loadFRequestsFinished(engine::Array* requests, const std::string& key) {}
    virtual void loadFRequestsFailed(const std::string& key, int code) {}
    virtual void setupPageInfo(const std::string& pageInfo, const std::string& key) {}
    // Carries a bool instead of a key, so a screen cannot match this call against its page key as
    // it does in the methods above.
    virtual void forceReloadRequests(bool sent) {}
};

class MessageListDelegate {
  public:
    virtual ~MessageListDelegate() = default;
    virtual void loadMessagesFinished(engine::Array* messages, const std::string& key) {}
    virtual void loadMessagesFailed(const std::string& key, int code) {}
    virtual void forceReloadMessages(bool sent) {}
    virtual void setupPageInfo(const std::string& pageInfo, const std::string& key) {}
};

class DownloadMessageDelegate {
  public:
    virtual ~DownloadMessageDelegate() = default;
    virtual void downloadMessageFinished(ZVUserMessage* message) {}
    virtual void downloadMessageFailed(int messageID) {}
};

class UploadMessageDelegate {
  public:
    virtual ~UploadMessageDelegate() = default;
    virtual void uploadMessageFinished(int accountID) {}
    virtual void uploadMessageFailed(int accountID) {}
};

}  // namespace online
