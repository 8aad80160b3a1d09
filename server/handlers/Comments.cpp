// Level comments and profile updates: pages, posting and deleting.

#include "handlers/Handlers.h"
#include "handlers/Records.h"
#include "platform/OnlineSettings.h"
#include "store/Database.h"

namespace zvserver {

namespace {

// Serves comment pages for levels and profiles, and posts and deletes the comments on them. Both
// kinds share one table: a row carries either a level id or a profile account id, and the other
// column stays NULL, which is how the two page queries keep apart. Reading needs no login, while
// posting and deleting go through readAccount. Handlers read their fields first, test ctx.in.ok()
// once, and touch the comments table after that.
constexpr std::int64_t kMaxId = 2147483647;
constexpr std::size_t kMaxPlayerName = 20;
// A comment is at most 100 characters; its base64 form is 4/3 as long.
constexpr std::size_t kMaxCommentBase64 = 140;
// Serves as both the lower and the upper bound where cType is read, so 1 is the one value in
// range.
constexpr std::int64_t kProfileCommentType = 1;
constexpr const char* kCommentSeparator = "~";

// One entry in records and one in authors per row of the page, in the same order. The total counts
// every matching comment, not just those on this page.
struct CommentPage {
    std::vector<std::string> records;
    std::vector<std::int64_t> authors;
    std::int64_t total = 0;
};

// The column name is spliced into the SQL text, so it must be a fixed name from the code and never
// come from the request. The id is bound as a value.
CommentPage loadComments(Context& ctx, std::string_view column, std::int64_t id, int page) {
    CommentPage out;
    const std::string where = std::string(" FROM comments WHERE ") + std::string(column) + " = ?";
    out.total = ctx.db.queryInt("SELECT COUNT(*)" + where, {id}).value_or(0);
    Statement st(ctx.db, "SELECT comment_id, user_id, account_id, body, likes, dislikes, created" + where +
                             " ORDER BY comment_id DESC LIMIT ? OFFSET ?");
    // Pages count from 0: page 0 skips nothing and page 2 skips two times kPageSize rows.
    st.bind(1, id).bind(2, kPageSize).bind(3, static_cast<std::int64_t>(page) * kPageSize);
    while (st.step()) {
        Record r(kCommentSeparator);
        // Columns count from 0 in the order of the SELECT, so 3 is the body and 1 the user id.
        // Reordering the SELECT means renumbering these reads.
        r.add(2, st.text(3)).add(3, st.integer(1)).add(4, st.integer(4)).add(5, st.integer(5));
        r.add(6, st.integer(0)).add(7, 0).add(8, st.integer(2)).add(9, ageText(ctx.now - st.integer(6)));
        out.records.push_back(r.str());
        out.authors.push_back(st.integer(1));
    }
    return out;
}

// Callers pass 0 for levelID to post on a profile. The answer is the new comment's id as text.
std::string insertComment(Context& ctx, const Identity& who, std::int64_t levelID, std::int64_t profile,
                          const std::string& body) {
    Statement st(ctx.db,
                 "INSERT INTO comments (level_id, profile_account_id, user_id, account_id, body, created) "
                 "VALUES (?, ?, ?, ?, ?, ?)");
    if (levelID > 0) {
        st.bind(1, levelID).bindNull(2);
    } else {
        st.bindNull(1).bind(2, profile);
    }
    st.bind(3, who.userID).bind(4, who.accountID).bind(5, body).bind(6, ctx.now).run();
    return std::to_string(ctx.db.lastInsertId());
}

}  // namespace

std::string levelComments(Context& ctx) {
    const std::int64_t levelID = ctx.in.integer("levelID", 1, kMaxId);
    const int page = static_cast<int>(ctx.in.integer("page", 0, 100000));
    if (!ctx.in.ok()) return std::string(kFail);
    const auto comments = loadComments(ctx, "level_id", levelID, page);
    return join(comments.records, "|") + "#" + creatorsSection(ctx.db, comments.authors) + "#" +
           pageInfo(comments.total, page);
}

// Unlike levelComments, the answer has no creators section: postProfileComment stores updates on
// the poster's own profile.
std::string profileComments(Context& ctx) {
    const std::int64_t accountID = ctx.in.integer("accountID", 1, kMaxId);
    const int page = static_cast<int>(ctx.in.integer("page", 0, 100000));
    if (!ctx.in.ok()) return std::string(kFail);
    const auto comments = loadComments(ctx, "profile_account_id", accountID, page);
    return join(comments.records, "|") + "#" + pageInfo(comments.total, page);
}

std::string postLevelComment(Context& ctx) {
    auto who = readAccount(ctx);
    // Read for the field's own check. The value is dropped, since the comment is stored under the
    // ids in who.
    ctx.in.text("userName", kMaxPlayerName);
    const std::string body = ctx.in.base64("comment", kMaxCommentBase64);
    const std::int64_t levelID = ctx.in.integer("levelID", 1, kMaxId);
    if (!ctx.in.ok() || !who || body.empty()) return std::string(kFail);
    // queryInt yields no value when no row matches, so a comment on a level id without a level is
    // refused.
    if (!ctx.db.queryInt("SELECT 1 FROM levels WHERE level_id = ?", {levelID})) return std::string(kFail);
    return insertComment(ctx, *who, levelID, 0, body);
}

std::string postProfileComment(Context& ctx) {
    auto who = readAccount(ctx);
    ctx.in.text("userName", kMaxPlayerName);
    const std::string body = ctx.in.base64("comment", kMaxCommentBase64);
    const std::int64_t type = ctx.in.integer("cType", kProfileCommentType, kProfileCommentType);
    if (!ctx.in.ok() || !who || body.empty() || type != kProfileCommentType) return std::string(kFail);
    // A profile update is posted on the poster's own profile.
    return insertComment(ctx, *who, 0, who->accountID, body);
}

std::string deleteLevelComment(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t commentID = ctx.in.integer("commentID", 1, kMaxId);
    const std::int64_t levelID = ctx.in.integer("levelID", 1, kMaxId);
    if (!ctx.in.ok() || !who) return std::string(kFail);
    // The comment's author may delete it, and so may the level's, except the
    // staff account's comments, which the game gives the level's author no
    // button for.
    Statement st(ctx.db,
                 "DELETE FROM comments WHERE comment_id = ? AND level_id = ? AND (account_id = ? OR "
                 "(account_id <> ? AND level_id IN (SELECT level_id FROM levels WHERE user_id = ?)))");
    st.bind(1, commentID).bind(2, levelID).bind(3, who->accountID);
    st.bind(4, platform::online::kStaffAccountID).bind(5, who->userID).run();
    // No row changed means a wrong comment id, a wrong level id or a caller without the right, and
    // all three get the same answer.
    return ctx.db.changes() > 0 ? std::string(kOk) : std::string(kFail);
}

std::string deleteProfileComment(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t commentID = ctx.in.integer("commentID", 1, kMaxId);
    ctx.in.integer("cType", kProfileCommentType, kProfileCommentType);
    if (!ctx.in.ok() || !who) return std::string(kFail);
    Statement st(ctx.db, "DELETE FROM comments WHERE comment_id = ? AND profile_account_id = ?");
    // The caller's own account is bound as the profile, so comments on other profiles never match.
    st.bind(1, commentID).bind(2, who->accountID).run();
    return ctx.db.changes() > 0 ? std::string(kOk) : std::string(kFail);
}

}  // namespace zvserver
