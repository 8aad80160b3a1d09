// Private messages between accounts.

#include "handlers/Handlers.h"
#include "handlers/Records.h"
#include "handlers/Social.h"
#include "store/Database.h"

namespace zvserver {

namespace {

constexpr std::int64_t kMaxId = 2147483647;
constexpr std::size_t kMaxSubjectBase64 = 120;
constexpr std::size_t kMaxBodyBase64 = 700;
constexpr std::size_t kMaxListed = 100;

// Who may message an account.
enum MessageSetting : std::int64_t { kFromAll = 0, kFromFriends = 1, kFromNobody = 2 };

// One side of a message: the player's own box, received or sent.
struct Box {
    bool sent;
    const char* mine() const { return sent ? "from_account" : "to_account"; }
    const char* theirs() const { return sent ? "to_account" : "from_account"; }
    const char* deleted() const { return sent ? "sender_deleted" : "receiver_deleted"; }
    // The messages of this box, from "m": not deleted on this side and, when
    // received, not from a player the receiver has blocked.
    std::string where() const {
        std::string sql = std::string(" WHERE m.") + mine() + " = ? AND m." + deleted() + " = 0";
        if (!sent)
            sql +=
                " AND m.from_account NOT IN (SELECT blocked_id FROM blocks WHERE account_id = m.to_account)";
        return sql;
    }
};

std::string messageRecord(const Statement& st, bool sent, bool withBody, std::int64_t now) {
    Record r;
    r.add(1, st.integer(0)).add(2, st.integer(1)).add(3, st.integer(2)).add(4, st.text(3));
    if (withBody) r.add(5, st.text(4));
    r.add(6, st.text(5)).add(7, ageText(now - st.integer(6))).add(8, st.integer(7)).add(9, sent ? 1 : 0);
    return r.str();
}

std::string messageSelect(const Box& box) {
    return std::string("SELECT m.message_id, m.") + box.theirs() +
           ", u.user_id, m.subject, m.body, u.name, m.created, m.is_read FROM messages m JOIN users u ON "
           "u.account_id = m." +
           box.theirs() + box.where();
}

}  // namespace

std::string messages(Context& ctx) {
    const auto who = readAccount(ctx);
    const int page = static_cast<int>(ctx.in.integer("page", 0, 100000));
    const Box box{ctx.in.optionalFlag("getSent")};
    if (!ctx.in.ok() || !who) return std::string(kFail);
    const std::int64_t total =
        ctx.db.queryInt("SELECT COUNT(*) FROM messages m" + box.where(), {who->accountID}).value_or(0);
    if (total == 0) return std::string(kEmptyList);
    Statement st(ctx.db, messageSelect(box) + " ORDER BY m.message_id DESC LIMIT ? OFFSET ?");
    st.bind(1, who->accountID).bind(2, kPageSize).bind(3, static_cast<std::int64_t>(page) * kPageSize);
    std::vector<std::string> rows;
    while (st.step()) rows.push_back(messageRecord(st, box.sent, false, ctx.now));
    if (rows.empty()) return std::string(kEmptyList);
    return join(rows, "|") + "#" + pageInfo(total, page);
}

std::string downloadMessage(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t messageID = ctx.in.integer("messageID", 1, kMaxId);
    const Box box{ctx.in.optionalFlag("isSender")};
    if (!ctx.in.ok() || !who) return std::string(kFail);
    // Only the message's sender or receiver gets it, each from their own box.
    Statement st(ctx.db, messageSelect(box) + " AND m.message_id = ?");
    st.bind(1, who->accountID).bind(2, messageID);
    if (!st.step()) return std::string(kFail);
    std::string record = messageRecord(st, box.sent, true, ctx.now);
    if (!box.sent)
        Statement(ctx.db, "UPDATE messages SET is_read = 1 WHERE message_id = ?").bind(1, messageID).run();
    return record;
}

std::string deleteMessages(Context& ctx) {
    const auto who = readAccount(ctx);
    const Box box{ctx.in.optionalFlag("isSender")};
    std::vector<std::int64_t> ids;
    if (ctx.in.has("messages")) {
        ids = ctx.in.intList("messages", kMaxListed, false);
    } else {
        ids.push_back(ctx.in.integer("messageID", 1, kMaxId));
    }
    if (!ctx.in.ok() || !who || ids.empty()) return std::string(kFail);
    Transaction tx(ctx.db);
    int changed = 0;
    for (auto id : ids) {
        Statement(ctx.db, std::string("UPDATE messages SET ") + box.deleted() +
                              " = 1 WHERE message_id = ? AND " + box.mine() + " = ?")
            .bind(1, id)
            .bind(2, who->accountID)
            .run();
        changed += ctx.db.changes();
    }
    // A message both sides deleted is gone.
    Statement(ctx.db, "DELETE FROM messages WHERE sender_deleted = 1 AND receiver_deleted = 1").run();
    tx.commit();
    return changed > 0 ? std::string(kOk) : std::string(kFail);
}

std::string sendMessage(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t target = ctx.in.integer("toAccountID", 1, kMaxId);
    const std::string subject = ctx.in.base64("subject", kMaxSubjectBase64);
    const std::string body = ctx.in.base64("body", kMaxBodyBase64);
    if (!ctx.in.ok() || !who || target == who->accountID || !accountExists(ctx.db, target))
        return std::string(kFail);
    const auto setting =
        ctx.db.queryInt("SELECT message_setting FROM accounts WHERE account_id = ?", {target})
            .value_or(kFromAll);
    if (eitherBlocked(ctx.db, who->accountID, target) || setting == kFromNobody ||
        (setting == kFromFriends && !areFriends(ctx.db, who->accountID, target)))
        return std::string(kFail);
    Statement(
        ctx.db,
        "INSERT INTO messages (from_account, to_account, subject, body, created) VALUES (?, ?, ?, ?, ?)")
        .bind(1, who->accountID)
        .bind(2, target)
        .bind(3, subject)
        .bind(4, body)
        .bind(5, ctx.now)
        .run();
    return std::string(kOk);
}

}  // namespace zvserver
