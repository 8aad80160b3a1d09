// Friend requests, friends and blocks.

#include "handlers/Handlers.h"
#include "handlers/Records.h"
#include "handlers/Social.h"
#include "store/Database.h"

namespace zvserver {

namespace {

// Keeps friend requests, friendships and blocks between accounts, and lists them. A request or a
// block is one directed row, while a friendship is two rows, one for each side, so a lookup by one
// account finds all its friends. Accepting turns a request into the two rows, and blocking removes
// friendship and requests in both directions. Each handler settles who is asking through
// readAccount before it opens a transaction, because the password check can release the database
// lock only outside one.
constexpr std::int64_t kMaxId = 2147483647;
constexpr std::size_t kMaxRequestBase64 = 200;
constexpr std::size_t kMaxListed = 100;
// The value of friend_request_setting that turns every request away. Other values, or no value,
// let requests through.
constexpr std::int64_t kRequestsFromNobody = 1;

// The two values are also the bounds of the "type" field in userList, so a further list type means
// widening that range too.
enum UserListType : std::int64_t { kFriendsList = 0, kBlockedList = 1 };

// Clears requests in both directions, whichever of the two accounts sent them.
void dropRequestsBetween(Database& db, std::int64_t a, std::int64_t b) {
    Statement(db,
              "DELETE FROM friend_requests WHERE (from_account = ? AND to_account = ?) OR "
              "(from_account = ? AND to_account = ?)")
        .bind(1, a)
        .bind(2, b)
        .bind(3, b)
        .bind(4, a)
        .run();
}

// Removes both rows of the friendship in one statement, so a changes() call right after it covers
// both. removeFriend relies on that.
void dropFriendship(Database& db, std::int64_t a, std::int64_t b) {
    Statement(
        db,
        "DELETE FROM friends WHERE (account_id = ? AND friend_id = ?) OR (account_id = ? AND friend_id = ?)")
        .bind(1, a)
        .bind(2, b)
        .bind(3, b)
        .bind(4, a)
        .run();
}

std::string okIf(bool changed) {
    return changed ? std::string(kOk) : std::string(kFail);
}

}  // namespace

std::string friendRequests(Context& ctx) {
    const auto who = readAccount(ctx);
    const int page = static_cast<int>(ctx.in.integer("page", 0, 100000));
    const bool sent = ctx.in.optionalFlag("getSent");
    if (!ctx.in.ok() || !who) return std::string(kFail);
    // Both names are fixed column names, safe to splice into SQL. For the sent list the caller is
    // from_account and the record shows the receiver; for the received list it is the other way
    // round.
    const std::string mine = sent ? "from_account" : "to_account";
    const std::string theirs = sent ? "to_account" : "from_account";
    const std::int64_t total =
        ctx.db.queryInt("SELECT COUNT(*) FROM friend_requests WHERE " + mine + " = ?", {who->accountID})
            .value_or(0);
    if (total == 0) return std::string(kEmptyList);
    Statement st(ctx.db,
                 std::string("SELECT ") + kUserColumns +
                     ", r.request_id, r.body, r.is_read, r.created FROM friend_requests r JOIN users u ON "
                     "u.account_id = r." +
                     theirs + " WHERE r." + mine + " = ? ORDER BY r.request_id DESC LIMIT ? OFFSET ?");
    st.bind(1, who->accountID).bind(2, kPageSize).bind(3, static_cast<std::int64_t>(page) * kPageSize);
    std::vector<std::string> rows;
    while (st.step()) {
        Record r = scoreRecord(readUser(st), 0, false);
        // Columns 0 to 19 are taken by kUserColumns, so the request's own start at 20: id, body,
        // read flag, created. Adding a user column shifts all four.
        const bool read = st.integer(22) != 0;
        r.add(32, st.integer(20)).add(35, st.text(21)).add(37, ageText(ctx.now - st.integer(23)));
        // Marks a request as new only for its receiver and only while unread. In the sent list the
        // field is always 0.
        r.add(41, !sent && !read ? 1 : 0);
        rows.push_back(r.str());
    }
    // A page past the last one has no rows even though total is above 0, and gets the same answer
    // as an empty list.
    if (rows.empty()) return std::string(kEmptyList);
    return join(rows, "|") + "#" + pageInfo(total, page);
}

std::string sendFriendRequest(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t target = ctx.in.integer("toAccountID", 1, kMaxId);
    const std::string body = ctx.in.base64("comment", kMaxRequestBase64);
    if (!ctx.in.ok() || !who || target == who->accountID || !accountExists(ctx.db, target))
        return std::string(kFail);
    const auto setting =
        ctx.db.queryInt("SELECT friend_request_setting FROM accounts WHERE account_id = ?", {target})
            .value_or(0);
    // A block in either direction is enough to refuse, and so is any relation other than
    // kNoRelation. The sender gets the same answer in every case and can't tell which one applied.
    if (setting == kRequestsFromNobody || eitherBlocked(ctx.db, who->accountID, target) ||
        areFriends(ctx.db, who->accountID, target) ||
        friendStatus(ctx.db, who->accountID, target).status != kNoRelation)
        return std::string(kFail);
    Statement(ctx.db,
              "INSERT INTO friend_requests (from_account, to_account, body, created) VALUES (?, ?, ?, ?)")
        .bind(1, who->accountID)
        .bind(2, target)
        .bind(3, body)
        .bind(4, ctx.now)
        .run();
    return std::string(kOk);
}

std::string deleteFriendRequests(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t target = ctx.in.integer("targetAccountID", -1, kMaxId);
    const bool isSender = ctx.in.flag("isSender");
    auto targets = ctx.in.intList("accounts", kMaxListed, true);
    if (!ctx.in.ok() || !who) return std::string(kFail);
    // The single target counts only when the list is empty. With accounts 5 and 9 listed,
    // targetAccountID is ignored.
    if (targets.empty()) targets.push_back(target);
    Transaction tx(ctx.db);
    int removed = 0;
    for (auto other : targets) {
        Statement st(ctx.db, "DELETE FROM friend_requests WHERE from_account = ? AND to_account = ?");
        // A sender withdraws requests they sent, a receiver turns down requests sent to them. The
        // caller is one side of the row either way, so requests between two other accounts are out
        // of reach.
        st.bind(1, isSender ? who->accountID : other).bind(2, isSender ? other : who->accountID).run();
        // changes() tells only about the latest statement, so the counts are added up inside the
        // loop. If one of three listed requests existed, the sum is 1 and the answer is still kOk.
        removed += ctx.db.changes();
    }
    tx.commit();
    return okIf(removed > 0);
}

std::string acceptFriendRequest(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t target = ctx.in.integer("targetAccountID", 1, kMaxId);
    const std::int64_t requestID = ctx.in.integer("requestID", 1, kMaxId);
    if (!ctx.in.ok() || !who) return std::string(kFail);
    Transaction tx(ctx.db);
    Statement st(ctx.db,
                 "DELETE FROM friend_requests WHERE request_id = ? AND from_account = ? AND to_account = ?");
    st.bind(1, requestID).bind(2, target).bind(3, who->accountID).run();
    // The delete doubles as the check: request id, sender and receiver must all match, or nothing
    // is removed and no friendship is made. Both refusals leave before commit().
    if (ctx.db.changes() == 0 || eitherBlocked(ctx.db, who->accountID, target)) return std::string(kFail);
    // Writes one row for each side, both marked new. OR IGNORE passes over a row that already
    // exists.
    for (auto [a, b] : {std::pair{who->accountID, target}, std::pair{target, who->accountID}}) {
        Statement(
            ctx.db,
            "INSERT OR IGNORE INTO friends (account_id, friend_id, is_new, created) VALUES (?, ?, 1, ?)")
            .bind(1, a)
            .bind(2, b)
            .bind(3, ctx.now)
            .run();
    }
    // The accepted request is already gone; this catches one sent the opposite way.
    dropRequestsBetween(ctx.db, who->accountID, target);
    tx.commit();
    return std::string(kOk);
}

std::string readFriendRequest(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t requestID = ctx.in.integer("requestID", 1, kMaxId);
    if (!ctx.in.ok() || !who) return std::string(kFail);
    // Matching on to_account lets only the receiver mark a request as read. SQLite counts matched
    // rows even if the value stays the same, so a repeated call still succeeds.
    Statement(ctx.db, "UPDATE friend_requests SET is_read = 1 WHERE request_id = ? AND to_account = ?")
        .bind(1, requestID)
        .bind(2, who->accountID)
        .run();
    return okIf(ctx.db.changes() > 0);
}

std::string removeFriend(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t target = ctx.in.integer("targetAccountID", 1, kMaxId);
    if (!ctx.in.ok() || !who) return std::string(kFail);
    dropFriendship(ctx.db, who->accountID, target);
    return okIf(ctx.db.changes() > 0);
}

std::string blockUser(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t target = ctx.in.integer("targetAccountID", 1, kMaxId);
    if (!ctx.in.ok() || !who || target == who->accountID || !accountExists(ctx.db, target))
        return std::string(kFail);
    Transaction tx(ctx.db);
    // OR IGNORE makes blocking the same account twice succeed without a second row.
    Statement(ctx.db, "INSERT OR IGNORE INTO blocks (account_id, blocked_id) VALUES (?, ?)")
        .bind(1, who->accountID)
        .bind(2, target)
        .run();
    dropFriendship(ctx.db, who->accountID, target);
    dropRequestsBetween(ctx.db, who->accountID, target);
    tx.commit();
    return std::string(kOk);
}

std::string unblockUser(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t target = ctx.in.integer("targetAccountID", 1, kMaxId);
    if (!ctx.in.ok() || !who) return std::string(kFail);
    // Lifts only the caller's own block. One set by the other account stays, and the friendship
    // that blocking removed does not come back.
    Statement(ctx.db, "DELETE FROM blocks WHERE account_id = ? AND blocked_id = ?")
        .bind(1, who->accountID)
        .bind(2, target)
        .run();
    return okIf(ctx.db.changes() > 0);
}

std::string userList(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t type = ctx.in.integer("type", kFriendsList, kBlockedList);
    if (!ctx.in.ok() || !who) return std::string(kFail);
    const bool friends = type == kFriendsList;
    const std::string sql =
        friends ? std::string("SELECT ") + kUserColumns +
                      ", f.is_new FROM friends f JOIN users u ON u.account_id = f.friend_id WHERE "
                      "f.account_id = ? "
                      "ORDER BY u.name"
                : std::string("SELECT ") + kUserColumns +
                      ", 0 FROM blocks b JOIN users u ON u.account_id = b.blocked_id WHERE b.account_id = ? "
                      "ORDER BY u.name";
    Statement st(ctx.db, sql);
    st.bind(1, who->accountID);
    std::vector<std::string> rows;
    while (st.step()) {
        Record r = scoreRecord(readUser(st), 0, false);
        // Column 20 is the first after the user columns: is_new for friends, and a constant 0 for
        // blocks so that both queries can share this loop. The records are built before is_new is
        // cleared, so this answer still shows the flag.
        r.add(41, st.integer(20));
        rows.push_back(r.str());
    }
    if (rows.empty()) return std::string(kEmptyList);
    // A friend is new until the list that shows them has been fetched.
    if (friends)
        Statement(ctx.db, "UPDATE friends SET is_new = 0 WHERE account_id = ?").bind(1, who->accountID).run();
    return join(rows, "|");
}

}  // namespace zvserver
