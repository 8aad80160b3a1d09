/*
 * Answers how two accounts stand to each other and what one account has not seen yet, straight
 * from the database on each call. The yes-or-no helpers test for a matching row, and
 * friendStatus() builds on them to pick one status. Nothing here writes.
 */
#include "handlers/Social.h"

#include "store/Database.h"

namespace zvserver {

bool isBlocked(Database& db, std::int64_t account, std::int64_t other) {
    return db.queryInt("SELECT 1 FROM blocks WHERE account_id = ? AND blocked_id = ?", {account, other})
        .has_value();
}

bool eitherBlocked(Database& db, std::int64_t a, std::int64_t b) {
    return isBlocked(db, a, b) || isBlocked(db, b, a);
}

// Looks in one direction only: areFriends(1, 2) needs the row (1, 2) and does not consider (2, 1).
bool areFriends(Database& db, std::int64_t a, std::int64_t b) {
    return db.queryInt("SELECT 1 FROM friends WHERE account_id = ? AND friend_id = ?", {a, b}).has_value();
}

// The first match wins: my block hides a friendship, and a friendship hides pending requests. A
// block set by the other side is not reported, so callers test for it themselves, as userInfo
// does.
FriendStatus friendStatus(Database& db, std::int64_t me, std::int64_t other) {
    FriendStatus out;
    if (isBlocked(db, me, other)) {
        out.status = kBlockedByMe;
    } else if (areFriends(db, me, other)) {
        out.status = kFriend;
    } else if (db.queryInt("SELECT 1 FROM friend_requests WHERE from_account = ? AND to_account = ?",
                           {me, other})) {
        out.status = kOutgoingRequest;
    } else {
        Statement st(
            db,
            "SELECT request_id, body, is_read, created FROM friend_requests WHERE from_account = ? AND "
            "to_account = ?");
        st.bind(1, other).bind(2, me);
        if (st.step()) {
            out.status = kIncomingRequest;
            out.requestID = st.integer(0);
            out.body = st.text(1);
            out.isRead = st.integer(2) != 0;
            out.created = st.integer(3);
        }
    }
    return out;
}

UnseenCounts unseenCounts(Database& db, std::int64_t account) {
    UnseenCounts out;
    // Messages from senders this account has blocked are left out, as are those it deleted.
    out.messages = db.queryInt(
                         "SELECT COUNT(*) FROM messages m WHERE m.to_account = ? AND m.is_read = 0 AND "
                         "m.receiver_deleted = 0 AND m.from_account NOT IN (SELECT blocked_id FROM blocks "
                         "WHERE account_id = m.to_account)",
                         {account})
                       .value_or(0);
    out.requests =
        db.queryInt("SELECT COUNT(*) FROM friend_requests WHERE to_account = ? AND is_read = 0", {account})
            .value_or(0);
    out.friends = db.queryInt("SELECT COUNT(*) FROM friends WHERE account_id = ? AND is_new = 1", {account})
                      .value_or(0);
    return out;
}

// A disabled account counts as missing.
bool accountExists(Database& db, std::int64_t account) {
    return db.queryInt("SELECT 1 FROM accounts WHERE account_id = ? AND disabled = 0", {account}).has_value();
}

}  // namespace zvserver
