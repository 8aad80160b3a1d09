// Scores, leaderboards, profiles, the user search, and the progress a device
// can restore.

#include "handlers/Checksums.h"
#include "handlers/Handlers.h"
#include "handlers/Records.h"
#include "handlers/Social.h"
#include "store/Database.h"

namespace zvserver {

namespace {

// The largest signed 32-bit value, used as the upper bound for ids in requests.
constexpr std::int64_t kMaxId = 2147483647;
constexpr std::size_t kMaxPlayerName = 20;
constexpr std::size_t kMaxSeed = 64;
constexpr std::size_t kMaxSearchText = 20;
constexpr std::size_t kMaxLevelsInfo = std::size_t{1} << 20;
constexpr std::int64_t kMaxCount = 10000000;
constexpr std::int64_t kMaxIcon = 1000;
constexpr std::int64_t kMaxBoard = 100;
constexpr std::size_t kMaxBoardType = 16;
// The same order as the window in kRankedUsers, and the two must stay equal for lists and ranks to
// agree. Ending on user_id breaks ties, so no two players share a place and pages neither repeat
// nor skip anyone.
constexpr const char* kRankOrder = " ORDER BY u.stars DESC, u.demons DESC, u.user_id";
// Players who uploaded a score, with their place on the global board as "rank".
constexpr const char* kRankedUsers =
    "FROM (SELECT u.*, ROW_NUMBER() OVER (ORDER BY u.stars DESC, u.demons DESC, u.user_id) AS rank FROM "
    "users u "
    "WHERE u.has_score = 1) AS u WHERE 1 = 1";

// Runs a board query and turns its rows into records. The query must select kUserColumns first and
// the place right after them, because the place is read from index 20. `who` may be null for an
// unknown caller; otherwise only the caller's own row is built with the owner form.
std::vector<std::string> boardRows(Context& ctx, const std::string& sql,
                                   const std::vector<std::int64_t>& values, const Identity* who,
                                   bool creators) {
    Statement st(ctx.db, sql);
    st.bindAll(values);
    std::vector<std::string> rows;
    while (st.step()) {
        const UserRow user = readUser(st);
        const bool owner = who && who->userID == user.userID;
        Record r = scoreRecord(user, st.integer(20), owner);
        // This costs one more query per row, which stays bounded because the boards ask for at
        // most kMaxBoard rows.
        if (creators) r.add(8, creatorPoints(ctx.db, user.userID));
        rows.push_back(r.str());
    }
    return rows;
}

// The places are computed in the inner query, before `extraWhere` filters anything, so a filtered
// board still shows global places. The trailing "WHERE 1 = 1" lets `extraWhere` start with either
// " AND" or " ORDER BY".
std::string rankedSelect(std::string_view extraWhere) {
    return std::string("SELECT ") + kUserColumns + ", u.rank " + kRankedUsers + std::string(extraWhere);
}

// Empty when the user does not exist or has not uploaded a score, since the ranked set holds only
// rows with has_score = 1.
std::optional<std::int64_t> globalRank(Database& db, std::int64_t userID) {
    return db.queryInt(std::string("SELECT u.rank ") + kRankedUsers + " AND u.user_id = ?", {userID});
}

}  // namespace

std::string updateUserScore(Context& ctx) {
    auto who = readIdentity(ctx);
    Fields& in = ctx.in;
    const std::string name = stripSeparators(in.text("userName", kMaxPlayerName));
    ScoreFigures f{};
    f.stars = in.integer("stars", 0, kMaxCount);
    f.demons = in.integer("demons", 0, kMaxCount);
    f.icon = in.integer("icon", 0, kMaxIcon);
    const std::int64_t color1 = in.integer("color1", 0, kMaxIcon);
    const std::int64_t color2 = in.integer("color2", 0, kMaxIcon);
    f.iconType = in.integer("iconType", 0, kMaxIcon);
    f.coins = in.integer("coins", 0, kMaxCount);
    f.userCoins = in.integer("userCoins", 0, kMaxCount);
    const std::int64_t special = in.integer("special", 0, kMaxIcon);
    in.text("seed", kMaxSeed);
    const std::string seed2 = in.text("seed2", kMaxSeed);
    if (!in.ok() || !who) return std::string(kFail);
    // The account id has to be in place before the seed is computed, as scoreSeed gets the whole
    // struct. A mismatch ends the request before anything is written.
    f.accountID = who->accountID;
    if (seed2 != scoreSeed(f)) return std::string(kFail);
    // Six icons default to 1 and the last entry, the glow, to 0, matching the defaults of UserRow.
    // A player without an account keeps these values whatever the request holds.
    std::int64_t icons[7] = {1, 1, 1, 1, 1, 1, 0};
    if (who->accountID > 0) {
        const char* names[7] = {"accIcon", "accShip", "accBall", "accBird", "accDart", "accRobot", "accGlow"};
        for (int i = 0; i < 7; ++i) icons[i] = in.optionalInteger(names[i], 0, kMaxIcon, icons[i]);
        // These fields are read after the first ok() check, so they need one of their own.
        if (!in.ok()) return std::string(kFail);
    }
    // ensureUser and the UPDATE share one transaction, so the score is stored together with
    // whatever ensureUser writes.
    Transaction tx(ctx.db);
    const std::int64_t userID = ensureUser(ctx, *who, name);
    // A name from the request replaces the stored one only when the row has no account and the
    // name is not empty. The CASE uses the name twice, which is why it is bound at both 18 and 19.
    Statement st(
        ctx.db,
        "UPDATE users SET has_score = 1, stars = ?, demons = ?, coins = ?, user_coins = ?, icon = ?, "
        "color1 = ?, color2 = ?, icon_type = ?, special = ?, acc_icon = ?, acc_ship = ?, acc_ball = ?, "
        "acc_bird = ?, acc_dart = ?, acc_robot = ?, acc_glow = ?, updated = ?, "
        "name = CASE WHEN account_id IS NULL AND ? <> '' THEN ? ELSE name END WHERE user_id = ?");
    st.bind(1, f.stars)
        .bind(2, f.demons)
        .bind(3, f.coins)
        .bind(4, f.userCoins)
        .bind(5, f.icon)
        .bind(6, color1);
    st.bind(7, color2).bind(8, f.iconType).bind(9, special);
    // Fills placeholders 10 to 16, so the order of `names`, `icons` and the acc_ columns must
    // match: index 0 goes to acc_icon and index 6 to acc_glow.
    for (int i = 0; i < 7; ++i) st.bind(10 + i, icons[i]);
    st.bind(17, ctx.now).bind(18, name).bind(19, name).bind(20, userID).run();
    tx.commit();
    return std::to_string(userID);
}

// "top" and "creators" work without an identity, while "relative" needs a known user and "friends"
// an account. An unknown type fails, whereas a valid board without rows answers kEmptyList.
std::string leaderboard(Context& ctx) {
    auto who = readIdentity(ctx);
    const std::string type = ctx.in.text("type", kMaxBoardType);
    const std::int64_t count = ctx.in.integer("count", 1, kMaxBoard);
    if (!ctx.in.ok()) return std::string(kFail);
    std::vector<std::string> rows;
    if (type == "top") {
        rows =
            boardRows(ctx, rankedSelect(" ORDER BY u.rank LIMIT ?"), {count}, who ? &*who : nullptr, false);
    } else if (type == "relative") {
        if (!who || who->userID == 0) return std::string(kFail);
        // The player in the middle of the board.
        const std::int64_t middle = globalRank(ctx.db, who->userID).value_or(1);
        // With count 50 and place 200 the board starts at 175 and runs to 224. At place 10 the
        // subtraction gives -15, so it starts at 1. A player without a score is treated as place 1
        // and sees the top.
        const std::int64_t first = std::max<std::int64_t>(1, middle - count / 2);
        rows = boardRows(ctx, rankedSelect(" AND u.rank >= ? ORDER BY u.rank LIMIT ?"), {first, count}, &*who,
                         false);
    } else if (type == "friends") {
        if (!who || who->accountID < 1) return std::string(kFail);
        // The player's own row is included beside the friends, so the account id is bound twice.
        rows =
            boardRows(ctx,
                      rankedSelect(" AND (u.account_id = ? OR u.account_id IN (SELECT friend_id FROM friends "
                                   "WHERE account_id = ?)) ORDER BY u.rank LIMIT ?"),
                      {who->accountID, who->accountID, count}, &*who, false);
    } else if (type == "creators") {
        // Lists users with at least one level that has stars, whether or not they uploaded a
        // score. "ORDER BY 21" is the place column: SQL counts from 1, so it is the column
        // boardRows reads at index 20. Changing the number of kUserColumns means changing both.
        rows =
            boardRows(ctx,
                      std::string("SELECT ") + kUserColumns +
                          ", ROW_NUMBER() OVER (ORDER BY (SELECT COUNT(*) FROM levels l WHERE l.user_id = "
                          "u.user_id AND l.stars > 0) DESC, u.user_id) FROM users u WHERE EXISTS (SELECT 1 "
                          "FROM levels l WHERE l.user_id = u.user_id AND l.stars > 0) ORDER BY 21 LIMIT ?",
                      {count}, who ? &*who : nullptr, true);
    } else {
        return std::string(kFail);
    }
    return rows.empty() ? std::string(kEmptyList) : join(rows, "|");
}

std::string userInfo(Context& ctx) {
    auto who = readIdentity(ctx);
    const std::int64_t target = ctx.in.integer("targetAccountID", 1, kMaxId);
    if (!ctx.in.ok()) return std::string(kFail);
    const std::int64_t me = who ? who->accountID : 0;
    // A player blocked by the target gets the same answer as for a missing profile. The opposite
    // case, where the caller did the blocking, still shows the profile, with status kBlockedByMe.
    if (me > 0 && isBlocked(ctx.db, target, me)) return std::string(kFail);
    // The join drops users without an account, and disabled accounts are filtered out. The three
    // account columns follow the user columns at indexes 20 to 22.
    Statement st(ctx.db,
                 std::string("SELECT ") + kUserColumns +
                     ", a.message_setting, a.friend_request_setting, a.channel FROM users u JOIN accounts a "
                     "ON a.account_id = u.account_id WHERE u.account_id = ? AND a.disabled = 0");
    st.bind(1, target);
    if (!st.step()) return std::string(kFail);
    const UserRow user = readUser(st);
    const bool own = me == target;
    // Without an uploaded score there is no place, and the record carries 0.
    const auto rank = globalRank(ctx.db, user.userID);
    Record r = scoreRecord(user, rank.value_or(0), own);
    r.add(8, creatorPoints(ctx.db, user.userID)).add(18, st.integer(20)).add(19, st.integer(21));
    r.add(20, st.text(22)).add(21, user.accIcon).add(22, user.ship).add(23, user.ball).add(24, user.bird);
    r.add(25, user.dart)
        .add(26, user.robot)
        .add(27, 1)
        .add(28, user.glow)
        .add(29, 1)
        .add(30, rank.value_or(0));
    // Callers without an account and players viewing themselves get the default status,
    // kNoRelation, with no query.
    const FriendStatus status = me > 0 && !own ? friendStatus(ctx.db, me, target) : FriendStatus{};
    r.add(31, status.status);
    if (status.status == kIncomingRequest) {
        r.add(32, status.requestID).add(35, status.body).add(36, status.isRead ? 1 : 0);
        r.add(37, ageText(ctx.now - status.created));
    }
    // `target` is at least 1, so `own` also implies that the caller has an account. The unseen
    // counts go to nobody else.
    if (own) {
        const auto counts = unseenCounts(ctx.db, me);
        r.add(38, counts.messages).add(39, counts.requests).add(40, counts.friends);
    }
    return r.str();
}

std::string searchUsers(Context& ctx) {
    const std::string text = ctx.in.text("str", kMaxSearchText);
    const int page = static_cast<int>(ctx.in.optionalInteger("page", 0, 100000));
    if (!ctx.in.ok() || text.empty()) return std::string(kFail);
    // Matches names by prefix. Escaping keeps a typed "%" or "_" literal, in step with the ESCAPE
    // clause below.
    const std::string pattern = escapeLike(text) + "%";
    // Shared by the count and the page query, so the total covers exactly the rows that can be
    // paged through.
    const std::string where =
        " FROM users u WHERE u.name LIKE ? ESCAPE '\\' AND (u.has_score = 1 OR "
        "u.account_id IS NOT NULL)";
    Statement count(ctx.db, "SELECT COUNT(*)" + where);
    count.bind(1, pattern);
    const std::int64_t total = count.step() ? count.integer(0) : 0;
    Statement st(ctx.db, std::string("SELECT ") + kUserColumns + where + kRankOrder + " LIMIT ? OFFSET ?");
    // Pages count from 0, so page 0 skips nothing and page 2 skips two full pages.
    st.bind(1, pattern).bind(2, kPageSize).bind(3, static_cast<std::int64_t>(page) * kPageSize);
    std::vector<std::string> rows;
    while (st.step()) rows.push_back(scoreRecord(readUser(st), 0, false).str());
    return join(rows, "|") + "#" + pageInfo(total, page);
}

std::string restoreItems(Context& ctx) {
    const std::string udid = ctx.in.text("udid", 64);
    if (!ctx.in.ok() || udid.empty()) return std::string(kFail);
    // Only rows without an account are found by device id, so progress tied to an account is not
    // returned here.
    Statement st(ctx.db, "SELECT user_id, stars, demons FROM users WHERE udid = ? AND account_id IS NULL");
    st.bind(1, udid);
    if (!st.step()) return std::string(kFail);
    Statement levels(ctx.db, "SELECT level_id FROM completions WHERE user_id = ? ORDER BY level_id");
    levels.bind(1, st.integer(0));
    std::vector<std::int64_t> completed;
    while (levels.step()) completed.push_back(levels.integer(0));
    // `st` is still on its row while the second statement runs, so its columns can be read now.
    Record r;
    r.add(1, "")
        .add(2, st.integer(1))
        .add(3, st.integer(2))
        .add(4, 0)
        .add(5, 0)
        .add(6, joinInts(completed, ","));
    return r.str();
}

std::string submitUserInfo(Context& ctx) {
    const std::string udid = ctx.in.text("udid", 64);
    ctx.in.integer("accountID", 0, kMaxId);
    const std::string info = ctx.in.text("levelsInfo", kMaxLevelsInfo);
    if (!ctx.in.ok() || !isDeviceID(udid)) return std::string(kFail);
    // Records "1,<level id>,2,<attempts>,3,<jumps>,4,<length>" joined by ";".
    std::vector<std::int64_t> ids;
    std::size_t start = 0;
    // Takes the level id out of each record: "1,128,2,5,3,40,4,60;1,7,2,1,3,9,4,30" gives 128 and
    // 7. What follows the second comma is not looked at. A final ";" is accepted because the loop
    // stops at the end of the text, but an empty record between two is not. One bad record rejects
    // the request before anything is stored, while an empty list is valid.
    while (start < info.size()) {
        std::size_t end = info.find(';', start);
        if (end == std::string::npos) end = info.size();
        const std::string_view record(info.data() + start, end - start);
        start = end + 1;
        const auto first = record.find(',');
        // Without a first comma this stays npos too, so the single test below covers both missing
        // commas.
        const auto second = first == std::string_view::npos ? first : record.find(',', first + 1);
        if (second == std::string_view::npos || record.substr(0, first) != "1") return std::string(kFail);
        const auto id = parseInteger(record.substr(first + 1, second - first - 1), 1, kMaxId);
        if (!id) return std::string(kFail);
        ids.push_back(*id);
    }
    Identity device;
    device.udid = udid;
    Statement find(ctx.db, "SELECT user_id FROM users WHERE udid = ? AND account_id IS NULL");
    find.bind(1, udid);
    // 0 means that no row without an account has this device id yet.
    device.userID = find.step() ? find.integer(0) : 0;
    Transaction tx(ctx.db);
    const std::int64_t userID = ensureUser(ctx, device, "");
    for (auto id : ids) {
        // Selecting from levels means an id that is not in that table inserts nothing. OR IGNORE
        // skips a row that would break a uniqueness constraint instead of failing the whole list.
        Statement(
            ctx.db,
            "INSERT OR IGNORE INTO completions (user_id, level_id) SELECT ?, level_id FROM levels WHERE "
            "level_id = ?")
            .bind(1, userID)
            .bind(2, id)
            .run();
    }
    tx.commit();
    return std::string(kOk);
}

}  // namespace zvserver
