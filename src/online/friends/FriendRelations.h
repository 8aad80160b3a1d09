#pragma once
// The logged-in account's relations: friends and blocked lists, friend
// requests received and sent, removing a friend, blocking and unblocking,
// and following creators (a local list).

#include <string>
#include <unordered_map>

#include "engine/base/Containers.h"
#include "online/OnlineDelegates.h"
#include "online/records/ZVFriendRequest.h"

namespace online {

class GameLevelManager;
class ZVUserScore;

class FriendRelations {
  public:
    explicit FriendRelations(GameLevelManager& manager) : m_(manager) {}

    void getUserList(UserListType type);
    void onGetUserListCompleted(const std::string& answer, const std::string& key);
    engine::Array* getStoredUserList(UserListType type) const;
    void resetStoredUserList(UserListType type);
    void invalidateUserList(UserListType type, bool notify);
    void removeUserFromList(int accountID, UserListType type);

    // Each returns whether it was sent.
    bool blockUser(int accountID);
    void onBlockUserCompleted(const std::string& answer, const std::string& tag);
    bool unblockUser(int accountID);
    void onUnblockUserCompleted(const std::string& answer, const std::string& tag);
    bool removeFriend(int accountID);
    void onRemoveFriendCompleted(const std::string& answer, const std::string& tag);
    bool uploadFriendRequest(int accountID, const std::string& text);
    void onUploadFriendRequestCompleted(const std::string& answer, const std::string& tag);

    void getFriendRequests(bool sent, int page, int total);
    void onGetFriendRequestsCompleted(const std::string& answer, const std::string& key);
    void readFriendRequest(int requestID);
    void onReadFriendRequestCompleted(const std::string& answer, const std::string& tag);
    bool acceptFriendRequest(int accountID, int requestID);
    void onAcceptFriendRequestCompleted(const std::string& answer, const std::string& tag);
    // `records` (user scores) names several senders; one record counts as its account.
    bool deleteFriendRequests(int accountID, engine::Array* records, bool sender);
    bool deleteSentFriendRequest(int accountID) { return deleteFriendRequests(accountID, nullptr, true); }
    void onDeleteFriendRequestCompleted(const std::string& answer, const std::string& tag);

    void storeFriendRequest(ZVFriendRequest* request);
    ZVFriendRequest* friendRequestFromAccountID(int accountID) const;
    void friendRequestWasRemoved(int accountID, bool sent);
    void invalidateRequests(bool sent, bool notify);

    void followUser(int accountID);
    void unfollowUser(int accountID);
    bool isFollowingUser(int accountID) const;

    // Forgets every cached list, page and request (another account logs in).
    void forgetAll();

  private:
    bool sendAccountAction(ZVHttpType type, const std::string& tag, int accountID);
    // The stored profile of the account gets this status, and its screen hears of it.
    void setProfileStatus(int accountID, int status);
    void actionFailed(int id, ZVHttpType type);
    void actionFinished(int id, ZVHttpType type);

    GameLevelManager& m_;
    std::unordered_map<int, engine::Ref<ZVFriendRequest>> friendRequestDict_;
};

}  // namespace online
