// Star votes, likes and reports (once per item and network address), and the
// moderator requests.

#include "handlers/Handlers.h"
#include "handlers/Records.h"
#include "store/Database.h"

namespace zvserver {

namespace {

constexpr std::int64_t kMaxId = 2147483647;
constexpr std::int64_t kMaxStars = 10;
constexpr std::int64_t kDemonStars = 10;

// Kinds of the votes table.
enum VoteKind : std::int64_t {
    // These numbers are stored in votes.kind, so changing one would detach the votes already
    // recorded. Separate kinds also keep a level and a comment with the same id apart.
    kStarVote = 1,
    kLikeLevel = 11,
    kLikeLevelComment = 12,
    kLikeProfileComment = 13,
    kReport = 20,
};

// Like item types of the game.
enum LikeType : std::int64_t { kLevelItem = 1, kLevelCommentItem = 2, kProfileCommentItem = 3 };

// The answer of a moderator request from a player who is not one.
constexpr std::string_view kNotModerator = "-2";

// True when this address had not voted on the item yet.
bool recordVote(Context& ctx, std::int64_t kind, std::int64_t item, std::int64_t value) {
    // The first vote stands: an ignored insert changes no row and leaves the old value as it was.
    // Since the value is not what tells votes apart, a dislike after a like is ignored as well.
    // changes() must be read right after the insert, before another statement alters the count.
    Statement st(ctx.db, "INSERT OR IGNORE INTO votes (kind, item_id, voter, value) VALUES (?, ?, ?, ?)");
    st.bind(1, kind).bind(2, item).bind(3, ctx.address).bind(4, value).run();
    return ctx.db.changes() > 0;
}

bool levelExists(Database& db, std::int64_t levelID) {
    return db.queryInt("SELECT 1 FROM levels WHERE level_id = ?", {levelID}).has_value();
}

}  // namespace

// A repeated vote also answers kOk; it just leaves the totals alone. The vote and the totals share
// a transaction, so neither is committed without the other.
std::string rateStars(Context& ctx) {
    const std::int64_t levelID = ctx.in.integer("levelID", 1, kMaxId);
    const std::int64_t stars = ctx.in.integer("stars", 1, kMaxStars);
    if (!ctx.in.ok() || !levelExists(ctx.db, levelID)) return std::string(kFail);
    Transaction tx(ctx.db);
    if (recordVote(ctx, kStarVote, levelID, stars)) {
        // Turns the stars into a face from 1 to 5: 10 stars give 5, and a result of 0 from
        // faceForStars is raised to 1. Each counted vote therefore adds at least 1 to vote_sum.
        const int face = stars >= kDemonStars ? 5 : std::max(1, faceForStars(stars));
        Statement(ctx.db,
                  "UPDATE levels SET vote_count = vote_count + 1, vote_sum = vote_sum + ? WHERE level_id = ?")
            .bind(1, face)
            .bind(2, levelID)
            .run();
    }
    tx.commit();
    return std::string(kOk);
}

std::string likeItem(Context& ctx) {
    const std::int64_t itemID = ctx.in.integer("itemID", 1, kMaxId);
    const bool like = ctx.in.flag("like");
    const std::int64_t type = ctx.in.integer("type", kLevelItem, kProfileCommentItem);
    const std::int64_t author = ctx.in.optionalInteger("accountID", 0, kMaxId);
    if (!ctx.in.ok()) return std::string(kFail);
    // Table and condition are put together from literals, while the ids go into `values`. The
    // check and the UPDATE below use both, so each "?" added to the condition needs its value
    // pushed in the same order.
    std::string table;
    std::string condition;
    std::vector<std::int64_t> values{itemID};
    std::int64_t kind = kLikeLevel;
    if (type == kLevelItem) {
        table = "levels";
        condition = "level_id = ?";
    } else {
        table = "comments";
        condition = type == kLevelCommentItem ? "comment_id = ? AND level_id IS NOT NULL"
                                              : "comment_id = ? AND profile_account_id IS NOT NULL";
        kind = type == kLevelCommentItem ? kLikeLevelComment : kLikeProfileComment;
        // Only profile comments are narrowed by the account sent along, and an account of 0 leaves
        // the search by comment id alone.
        if (type == kProfileCommentItem && author > 0) {
            condition += " AND profile_account_id = ?";
            values.push_back(author);
        }
    }
    // Checked before voting, so that no vote is recorded for an item that does not exist or is of
    // the other comment type.
    if (!ctx.db.queryInt("SELECT 1 FROM " + table + " WHERE " + condition, values)) return std::string(kFail);
    Transaction tx(ctx.db);
    if (recordVote(ctx, kind, itemID, like ? 1 : 0)) {
        const std::string column = like ? "likes" : "dislikes";
        Statement(ctx.db, "UPDATE " + table + " SET " + column + " = " + column + " + 1 WHERE " + condition)
            .bindAll(values)
            .run();
    }
    tx.commit();
    return std::string(kOk);
}

std::string reportLevel(Context& ctx) {
    const std::int64_t levelID = ctx.in.integer("levelID", 1, kMaxId);
    if (!ctx.in.ok() || !levelExists(ctx.db, levelID)) return std::string(kFail);
    Transaction tx(ctx.db);
    // A second report from the same address leaves the counter as it is and still answers kOk.
    if (recordVote(ctx, kReport, levelID, 1))
        Statement(ctx.db, "UPDATE levels SET reports = reports + 1 WHERE level_id = ?")
            .bind(1, levelID)
            .run();
    tx.commit();
    return std::string(kOk);
}

std::string suggestStars(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t levelID = ctx.in.integer("levelID", 1, kMaxId);
    const std::int64_t stars = ctx.in.integer("stars", 1, kMaxStars);
    const bool feature = ctx.in.flag("feature");
    if (!ctx.in.ok() || !who) return std::string(kFail);
    // Comes before the level lookup, so a player who is no moderator gets "-2" even for an unknown
    // level.
    if (!who->moderator) return std::string(kNotModerator);
    if (!levelExists(ctx.db, levelID)) return std::string(kFail);
    // A moderator's suggestion is the rating: there is nobody above them here.
    Statement st(ctx.db,
                 "UPDATE levels SET stars = ?, demon = ?, auto = ?, featured = MAX(featured, ?), rated = ? "
                 "WHERE level_id = ?");
    // 10 stars mark the level as a demon and 1 star as auto; 5 stars clear both. MAX(featured, ?)
    // means a suggestion can feature a level but not take that away, while the stars are
    // overwritten each time.
    st.bind(1, stars)
        .bind(2, stars >= kDemonStars ? 1 : 0)
        .bind(3, stars == 1 ? 1 : 0)
        .bind(4, feature ? 1 : 0);
    st.bind(5, ctx.now).bind(6, levelID).run();
    return std::string(kOk);
}

// Grants nothing and writes nothing: it answers kOk only when the account already is a moderator.
std::string requestModeratorAccess(Context& ctx) {
    const auto who = readAccount(ctx);
    if (!ctx.in.ok() || !who || !who->moderator) return std::string(kFail);
    return std::string(kOk);
}

}  // namespace zvserver
