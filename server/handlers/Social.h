#pragma once
// Relations between accounts that several endpoints consult: blocks,
// friendship, pending friend requests and what is new for a player.

#include <cstdint>
#include <string>

namespace zvserver {

class Database;

// Friend status of a profile as the asking player sees it.
enum FriendStatusValue : std::int64_t {
    kNoRelation = 0,
    kFriend = 1,
    kBlockedByMe = 2,
    kIncomingRequest = 3,
    kOutgoingRequest = 4,
};

struct FriendStatus {
    std::int64_t status = kNoRelation;
    // For an incoming request:
    std::int64_t requestID = 0;
    std::string body;
    bool isRead = false;
    std::int64_t created = 0;
};

// True when `account` has blocked `other`.
bool isBlocked(Database& db, std::int64_t account, std::int64_t other);
// True when either has blocked the other.
bool eitherBlocked(Database& db, std::int64_t a, std::int64_t b);
bool areFriends(Database& db, std::int64_t a, std::int64_t b);
FriendStatus friendStatus(Database& db, std::int64_t me, std::int64_t other);

struct UnseenCounts {
    std::int64_t messages = 0, requests = 0, friends = 0;
};
UnseenCounts unseenCounts(Database& db, std::int64_t account);

// An active account, by id.
bool accountExists(Database& db, std::int64_t account);

}  // namespace zvserver
