// Level endpoints: upload, search, map packs, download, update check, delete,
// description, and the star data of rated levels.

#include "handlers/Checksums.h"
#include "handlers/Handlers.h"
#include "handlers/Records.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Compression.h"
#include "store/Database.h"

namespace zvserver {

namespace {

// Stores uploaded levels and serves them back as search pages, single downloads and map packs. An
// upload is checked field by field, then inserted or written over the author's earlier version
// inside a transaction. A search turns the request into a Query, which collects SQL conditions
// together with their values, and selectLevels runs it twice, for the total and for the page.
// Levels belong to user records, not accounts, so players known only by a device can upload, edit
// and delete too. Answers are sections joined by "#", with records inside a section joined by "|".
constexpr std::int64_t kMaxId = 2147483647;
constexpr std::size_t kMaxName = 20;
constexpr std::size_t kMaxPlayerName = 20;
constexpr std::size_t kMaxDescription = 400;
// 4 << 20 is 4194304, so a level string may be 4 MiB of base64, which decodes to at most 3 MiB of
// compressed data.
constexpr std::size_t kMaxLevelString = std::size_t{4} << 20;
constexpr std::size_t kMaxRecordString = std::size_t{1} << 20;
constexpr std::size_t kMaxCapacity = 200;
constexpr std::size_t kMaxSeed = 64;
constexpr std::size_t kMaxSearchText = 64;
constexpr std::size_t kMaxListedLevels = 100;
constexpr std::int64_t kMaxLengthClass = 4;
constexpr std::int64_t kMaxCoins = 3;
constexpr std::int64_t kMaxStars = 10;
constexpr std::int64_t kMaxPassword = 9999999;
constexpr std::int64_t kMaxTrack = 1000;
constexpr std::int64_t kMaxObjects = 1000000;
// In seconds, 604800 in all, to match ctx.now and the uploaded column.
constexpr std::int64_t kTrendingWindow = 7 * 24 * 3600;

// Search types of the level browser.
enum SearchType : std::int64_t {
    kText = 0,
    kMostDownloaded = 1,
    kMostLiked = 2,
    kTrending = 3,
    kRecent = 4,
    kByUser = 5,
    kFeatured = 6,
    kMagic = 7,
    kAwarded = 8,
    kLevelList = 10,
    kLatestStars = 11,
    kFollowed = 12,
    kFriends = 13,
};

// The face the search filter compares: a star award's, else the vote average
// once five votes are in, else 0.
constexpr const char* kFaceExpr =
    "(CASE WHEN l.stars >= 8 THEN 5 WHEN l.stars >= 6 THEN 4 WHEN l.stars >= 4 THEN 3 WHEN l.stars = 3 THEN "
    "2 "
    "WHEN l.stars = 2 THEN 1 WHEN l.stars > 0 THEN 0 WHEN l.vote_count >= 5 THEN "
    "CAST(ROUND(l.vote_sum * 1.0 / l.vote_count) AS INTEGER) ELSE 0 END)";

// Accepts digits and underscores, such as "12_0_7". An empty text passes as well, which matters
// because uploadLevel reads the field as optional.
bool isCapacityString(std::string_view text) {
    for (char c : text) {
        if ((c < '0' || c > '9') && c != '_') return false;
    }
    return true;
}

// A level string is the gzip stream of a level, in URL-safe base64.
bool isLevelData(std::string_view text) {
    if (text.empty() || !isBase64Url(text)) return false;
    const std::string bytes = platform::base64URLDecode(text);
    // The data is unpacked only to prove that it can be. The result is thrown away and the level
    // is stored as the text that was sent.
    return !bytes.empty() && platform::inflateStream(bytes, kMaxLevelString * 16).has_value();
}

// A SQL condition and the values it binds, built only from fixed fragments.
struct Query {
    // The condition that is always true lets every later one begin with " AND ", whether or not it
    // is the first.
    std::string where = " WHERE 1 = 1";
    std::vector<std::string> texts;  // bound first, in order
    std::vector<std::int64_t> ints;
    // Most liked first is the default, which kText, kMostLiked and kTrending keep. The level id
    // breaks ties, so levels with equal likes keep a fixed order from page to page.
    std::string order = " ORDER BY l.likes DESC, l.level_id DESC";
    // Texts and integers are bound in the order their "?" appear, so every
    // condition adds its own values through one of these two.
    std::vector<std::pair<bool, std::size_t>> sequence;

    // The fragment must hold exactly one "?", since exactly one value is recorded for it. The
    // value is noted by its position in texts, not by pointer, so the vector may grow.
    void text(std::string_view sql, std::string value) {
        where += sql;
        sequence.emplace_back(true, texts.size());
        texts.push_back(std::move(value));
    }
    void integer(std::string_view sql, std::int64_t value) {
        where += sql;
        sequence.emplace_back(false, ints.size());
        ints.push_back(value);
    }
    // The column goes into the SQL as it stands and must be fixed text without a "?". An empty
    // list writes "IN ()", which SQLite accepts: it matches no row, and with negate it excludes
    // none.
    void inList(std::string_view column, const std::vector<std::int64_t>& values, bool negate = false) {
        where += " AND ";
        where += column;
        where += negate ? " NOT IN (" : " IN (";
        for (std::size_t i = 0; i < values.size(); ++i) {
            where += i ? ", ?" : "?";
            sequence.emplace_back(false, ints.size());
            ints.push_back(values[i]);
        }
        where += ")";
    }
    // Walks sequence, so texts and integers go out mixed, just as their "?" appear. A name search
    // for "abc" with lengths 1 and 2 binds "%abc%" at 1, then 1 at 2 and 2 at 3, and returns 4,
    // the first free index. Being const, it can serve several statements.
    int bind(Statement& st) const {
        int index = 1;
        for (const auto& [isText, at] : sequence) {
            if (isText) {
                st.bind(index++, texts[at]);
            } else {
                st.bind(index++, ints[at]);
            }
        }
        return index;
    }
};

// Difficulty filter: "-" none, "-1" not rated, "-2" demons, "-3" auto, or faces joined by ",".
bool addDifficultyFilter(Query& q, std::string_view diff) {
    // No filter counts as success. False is kept for text that can't be parsed, which makes
    // searchLevels refuse the request.
    if (diff == "-" || diff.empty()) return true;
    if (diff == "-1") {
        // The limit of five votes is the same as in kFaceExpr, where a level without stars gets
        // its face from votes only from the fifth on. The two must change together.
        q.where += " AND l.stars = 0 AND l.vote_count < 5";
    } else if (diff == "-2") {
        q.where += " AND l.demon = 1";
    } else if (diff == "-3") {
        q.where += " AND l.auto = 1";
    } else {
        const auto faces = parseIntList(diff, 5);
        if (!faces || faces->empty()) return false;
        // Demon and auto levels have filters of their own, so a search by face leaves them out
        // even where their stars would give a matching face.
        q.where += " AND l.demon = 0 AND l.auto = 0";
        // Compares the computed face, not a stored column. With five votes that sum to 18 the
        // average 3.6 rounds to 4; with four votes and no stars the face is 0.
        q.inList(kFaceExpr, *faces);
    }
    return true;
}

bool addLengthFilter(Query& q, std::string_view len) {
    if (len == "-" || len.empty()) return true;
    const auto lengths = parseIntList(len, 5);
    if (!lengths || lengths->empty()) return false;
    q.inList("l.length", *lengths);
    return true;
}

// The count and the page use the same join and conditions, so total always describes the list
// being paged. The total goes out through the reference, and the rows are returned.
std::vector<LevelRow> selectLevels(Database& db, const Query& q, int page, std::int64_t& total) {
    {
        Statement count(db, "SELECT COUNT(*) FROM levels l JOIN users u ON u.user_id = l.user_id" + q.where);
        // Each statement needs its own binding, so the same Query is bound here and again for the
        // page.
        q.bind(count);
        total = count.step() ? count.integer(0) : 0;
    }
    Statement st(db, std::string("SELECT ") + kLevelColumns +
                         " FROM levels l JOIN users u ON u.user_id = l.user_id" + q.where + q.order +
                         " LIMIT ? OFFSET ?");
    const int next = q.bind(st);
    // LIMIT and OFFSET come after all conditions in the text, so they take the two indexes that
    // follow the bound values. A query without values gets them at 1 and 2.
    st.bind(next, kPageSize).bind(next + 1, static_cast<std::int64_t>(page) * kPageSize);
    std::vector<LevelRow> levels;
    while (st.step()) levels.push_back(readLevel(st));
    return levels;
}

std::optional<LevelRow> findLevel(Database& db, std::int64_t levelID) {
    // Selects without joining users, so kLevelColumns may name only columns of l. A column of u
    // would work in selectLevels and fail here.
    Statement st(db, std::string("SELECT ") + kLevelColumns + " FROM levels l WHERE l.level_id = ?");
    st.bind(1, levelID);
    if (!st.step()) return std::nullopt;
    return readLevel(st);
}

// No value means that the level doesn't exist. Callers test for that before comparing owners.
std::optional<std::int64_t> levelOwner(Database& db, std::int64_t levelID) {
    return db.queryInt("SELECT user_id FROM levels WHERE level_id = ?", {levelID});
}

}  // namespace

std::string uploadLevel(Context& ctx) {
    // Comes before the transaction on purpose: the password check lets the database lock go only
    // while no transaction is open.
    auto who = readIdentity(ctx);
    Fields& in = ctx.in;
    const std::string userName = stripSeparators(in.text("userName", kMaxPlayerName));
    const std::int64_t levelID = in.integer("levelID", 0, kMaxId);
    // Separators are removed before the test for an empty name below, so a name made up of nothing
    // else is refused.
    const std::string name = stripSeparators(in.text("levelName", kMaxName));
    const std::string description = in.base64("levelDesc", kMaxDescription);
    const std::int64_t version = in.integer("levelVersion", 1, kMaxId);
    const std::int64_t length = in.integer("levelLength", 0, kMaxLengthClass);
    const std::int64_t track = in.integer("audioTrack", 0, kMaxTrack);
    const bool autoLevel = in.flag("auto");
    const std::int64_t password = in.integer("password", 0, kMaxPassword);
    const std::int64_t original = in.integer("original", 0, kMaxId);
    const bool twoPlayer = in.flag("twoPlayer");
    const std::int64_t songID = in.integer("songID", 0, kMaxId);
    const std::int64_t objects = in.integer("objects", 0, kMaxObjects);
    const std::int64_t coins = in.integer("coins", 0, kMaxCoins);
    const std::int64_t requestedStars = in.integer("requestedStars", 0, kMaxStars);
    const std::string capacity = in.optionalText("extraString", kMaxCapacity);
    in.text("seed", kMaxSeed);
    const std::string seed2 = in.text("seed2", kMaxSeed);
    const std::string levelString = in.text("levelString", kMaxLevelString);
    const std::string recordString = stripSeparators(in.optionalText("levelInfo", kMaxRecordString));
    if (!in.ok() || !who || name.empty() || !isCapacityString(capacity) || !isLevelData(levelString))
        return std::string(kFail);
    // The seed is computed again from the level string as it arrived, and must equal the one that
    // was sent. Any change to levelUploadSeed or to the string before this point makes uploads
    // fail.
    if (seed2 != levelUploadSeed(levelString)) return std::string(kFail);

    Transaction tx(ctx.db);
    // Done inside the transaction, so a first upload commits the new user record and the level
    // together.
    const std::int64_t userID = ensureUser(ctx, *who, userName);
    // A device user takes the name sent with each upload, while an account keeps its account name.
    // An empty name leaves the old one in place.
    if (who->accountID == 0 && !userName.empty()) {
        Statement(ctx.db, "UPDATE users SET name = ? WHERE user_id = ?")
            .bind(1, userName)
            .bind(2, userID)
            .run();
    }
    std::int64_t id = levelID;
    if (levelID > 0) {
        // A new version of an uploaded level: only its author may send one.
        const auto owner = levelOwner(ctx.db, levelID);
        // An unknown id is refused as well, so sending the id of a deleted level does not create
        // it anew.
        if (!owner || *owner != userID) return std::string(kFail);
        Statement st(
            ctx.db,
            "UPDATE levels SET name = ?, description = ?, level_string = ?, version = ?, length = ?, "
            "audio_track = ?, auto = ?, password = ?, original = ?, two_player = ?, song_id = ?, "
            "objects = ?, coins = ?, requested_stars = ?, extra_string = ?, record_string = ?, "
            "updated = ? WHERE level_id = ?");
        // The numbers follow the "?" in the statement: 17 columns, then the level id as 18.
        // Downloads, likes, stars and the upload time are not among the columns, so they carry
        // over to the new version.
        st.bind(1, name).bind(2, description).bind(3, levelString).bind(4, version).bind(5, length);
        st.bind(6, track)
            .bind(7, autoLevel ? 1 : 0)
            .bind(8, password)
            .bind(9, original)
            .bind(10, twoPlayer ? 1 : 0);
        st.bind(11, songID).bind(12, objects).bind(13, coins).bind(14, requestedStars).bind(15, capacity);
        st.bind(16, recordString).bind(17, ctx.now).bind(18, levelID).run();
    } else {
        Statement st(
            ctx.db,
            "INSERT INTO levels (user_id, name, description, level_string, version, length, audio_track, "
            "auto, password, original, two_player, song_id, objects, coins, requested_stars, "
            "extra_string, record_string, uploaded, updated) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        st.bind(1, userID).bind(2, name).bind(3, description).bind(4, levelString).bind(5, version);
        st.bind(6, length).bind(7, track).bind(8, autoLevel ? 1 : 0).bind(9, password).bind(10, original);
        st.bind(11, twoPlayer ? 1 : 0).bind(12, songID).bind(13, objects).bind(14, coins);
        st.bind(15, requestedStars)
            .bind(16, capacity)
            .bind(17, recordString)
            .bind(18, ctx.now)
            .bind(19, ctx.now);
        st.run();
        // Must follow the insert directly, as another insert on the connection would replace the
        // value.
        id = ctx.db.lastInsertId();
    }
    tx.commit();
    return std::to_string(id);
}

std::string searchLevels(Context& ctx) {
    Fields& in = ctx.in;
    const std::int64_t type = in.integer("type", 0, 99);
    const std::string text = in.optionalText("str", kMaxSearchText);
    const std::string diff = in.optionalText("diff", kMaxSearchText, "-");
    const std::string len = in.optionalText("len", kMaxSearchText, "-");
    const int page = static_cast<int>(in.optionalInteger("page", 0, 100000));
    const bool uncompleted = in.optionalFlag("uncompleted");
    const bool featured = in.optionalFlag("featured");
    const bool original = in.optionalFlag("original");
    const bool twoPlayer = in.optionalFlag("twoPlayer");
    const bool coins = in.optionalFlag("coins");
    const bool star = in.optionalFlag("star");
    const bool noStar = in.optionalFlag("noStar");
    const std::int64_t song = in.optionalInteger("song", 0, kMaxId);
    const bool customSong = in.optionalFlag("customSong");
    // Read for every search type but used only together with the uncompleted flag.
    const auto completed = in.intList("completedLevels", kMaxListedLevels * 10, true);
    if (!in.ok()) return std::string(kFail);

    Query q;
    switch (type) {
        case kText:
            if (!text.empty()) {
                // A text that is a whole number in range is taken as a level id: "128" finds level
                // 128, not levels with 128 in their name. Other texts match anywhere in the name,
                // and an empty one adds no condition.
                const auto id = parseInteger(text, 1, kMaxId);
                if (id) {
                    q.integer(" AND l.level_id = ?", *id);
                } else {
                    q.text(" AND l.name LIKE ? ESCAPE '\\'", "%" + escapeLike(text) + "%");
                }
            }
            break;
        case kMostDownloaded:
            q.order = " ORDER BY l.downloads DESC, l.level_id DESC";
            break;
        case kMostLiked:
            break;
        case kTrending:
            // Keeps the default order, so this lists the most liked among the levels uploaded in
            // the last seven days.
            q.integer(" AND l.uploaded >= ?", ctx.now - kTrendingWindow);
            break;
        case kRecent:
        case kMagic:
            q.order = " ORDER BY l.level_id DESC";
            if (type == kMagic) q.where += " AND l.stars = 0";
            break;
        case kByUser: {
            // The user id arrives in the search text. Unlike in kText, a text that is not a number
            // is an error here.
            const auto user = parseInteger(text, 0, kMaxId);
            if (!user) return std::string(kFail);
            q.integer(" AND l.user_id = ?", *user);
            q.order = " ORDER BY l.level_id DESC";
            break;
        }
        case kFeatured:
            q.where += " AND l.featured > 0";
            q.order = " ORDER BY l.featured DESC, l.rated DESC, l.level_id DESC";
            break;
        case kAwarded:
        case kLatestStars:
            q.where += " AND l.stars > 0";
            q.order = " ORDER BY l.rated DESC, l.level_id DESC";
            break;
        case kLevelList: {
            // Reads the search field a second time, now as a list of ids. The result is ordered by
            // level id, not by the order of the list.
            const auto ids = in.intList("str", kMaxListedLevels, false);
            if (!in.ok()) return std::string(kFail);
            q.inList("l.level_id", ids);
            q.order = " ORDER BY l.level_id";
            break;
        }
        case kFollowed: {
            const auto followed = in.intList("followed", kMaxListedLevels, true);
            if (!in.ok()) return std::string(kFail);
            // Followed players are given by account id. Device users have NULL there, so their
            // levels never show up in this list.
            q.inList("u.account_id", followed);
            q.order = " ORDER BY l.level_id DESC";
            break;
        }
        case kFriends: {
            // The one search type that needs a login, because the friend list is private to the
            // caller. Since a friendship has a row for each side, looking up the caller's own rows
            // finds all friends.
            const auto who = readAccount(ctx);
            if (!who) return std::string(kFail);
            q.integer(" AND u.account_id IN (SELECT friend_id FROM friends WHERE account_id = ?)",
                      who->accountID);
            q.order = " ORDER BY l.level_id DESC";
            break;
        }
        default:
            return std::string(kFail);
    }
    if (!addDifficultyFilter(q, diff) || !addLengthFilter(q, len)) return std::string(kFail);
    // If both flags are set, star wins and noStar has no effect.
    if (star) {
        q.where += " AND l.stars > 0";
    } else if (noStar) {
        q.where += " AND l.stars = 0";
    }
    if (featured) q.where += " AND l.featured > 0";
    if (original) q.where += " AND l.original = 0";
    if (twoPlayer) q.where += " AND l.two_player = 1";
    if (coins) q.where += " AND l.coins > 0";
    // Tests whether the field is there, since a missing song reads as 0 and would otherwise turn
    // into a filter.
    if (in.has("song")) {
        // Official tracks count from 1 in the filter; custom songs by their id.
        if (customSong) {
            q.integer(" AND l.song_id = ?", song);
        } else {
            // The filter counts from 1 and the stored track from 0, so song 1 looks for
            // audio_track 0. Requiring song_id 0 leaves out levels that use a custom song.
            q.integer(" AND l.song_id = 0 AND l.audio_track = ?", song - 1);
        }
    }
    // Without a list of completed levels there is nothing to exclude, and the flag alone changes
    // nothing.
    if (uncompleted && !completed.empty()) {
        q.inList("l.level_id", completed, true);
    }

    std::int64_t total = 0;
    const auto levels = selectLevels(ctx.db, q, page, total);
    std::vector<std::string> records;
    std::vector<ChecksumEntry> sums;
    std::vector<std::int64_t> songs;
    std::vector<std::int64_t> authors;
    // The lists grow in step, one entry per level in page order. An author or song that occurs on
    // several levels is passed on several times.
    for (const auto& level : levels) {
        authors.push_back(level.userID);
        records.push_back(levelRecord(level, false, ctx.now));
        // The checksum covers id, stars and verified coins, the same level data that the records
        // are built from, so both must come from the same rows.
        sums.push_back({level.id, level.stars, level.coinsVerified});
        songs.push_back(level.songID);
    }
    return join(records, "|") + "#" + creatorsSection(ctx.db, authors) + "#" +
           songsSection(ctx.db, songs, ctx.baseUrl) + "#" + pageInfo(total, page) + "#" + pageChecksum(sums);
}

// Needs no login. A page past the end is not an error: it gives an empty record section, still
// followed by the page info and the checksum.
std::string mapPacks(Context& ctx) {
    const int page = static_cast<int>(ctx.in.integer("page", 0, 100000));
    if (!ctx.in.ok()) return std::string(kFail);
    const std::int64_t total = ctx.db.queryInt("SELECT COUNT(*) FROM map_packs").value_or(0);
    Statement st(ctx.db,
                 "SELECT pack_id, name, levels, stars, coins, difficulty, color1, color2 FROM map_packs "
                 "ORDER BY pack_id LIMIT ? OFFSET ?");
    st.bind(1, kPageSize).bind(2, static_cast<std::int64_t>(page) * kPageSize);
    std::vector<std::string> records;
    std::vector<ChecksumEntry> sums;
    while (st.step()) {
        Record r;
        // The pack's level list is stored as ready text and passed through unchanged. Columns
        // count from 0 and record fields from 1, so each field number is one above its column.
        r.add(1, st.integer(0)).add(2, st.text(1)).add(3, st.text(2)).add(4, st.integer(3));
        r.add(5, st.integer(4)).add(6, st.integer(5)).add(7, st.text(6)).add(8, st.text(7));
        records.push_back(r.str());
        // The same kind of entry as in searchLevels, filled with the pack's id, stars and coins.
        sums.push_back({st.integer(0), st.integer(3), st.integer(4)});
    }
    return join(records, "|") + "#" + pageInfo(total, page) + "#" + pageChecksum(sums);
}

std::string downloadLevel(Context& ctx) {
    const std::int64_t levelID = ctx.in.integer("levelID", 1, kMaxId);
    const bool count = ctx.in.optionalFlag("inc");
    // Checked for its range and otherwise unused.
    ctx.in.optionalInteger("extras", 0, 1);
    if (!ctx.in.ok()) return std::string(kFail);
    auto level = findLevel(ctx.db, levelID);
    if (!level) return std::string(kFail);
    // Counting happens only on request, and only once the level is known to exist.
    if (count) {
        Statement(ctx.db, "UPDATE levels SET downloads = downloads + 1 WHERE level_id = ?")
            .bind(1, levelID)
            .run();
        // The row was read before the update, so the copy is raised by one to make the answer
        // agree with the table.
        ++level->downloads;
    }
    return levelRecord(*level, true, ctx.now) + "#" + levelDownloadChecksum(level->levelString);
}

// Sends the same full record as downloadLevel, but adds no checksum section and leaves the
// download count alone.
std::string checkLevelUpdate(Context& ctx) {
    const std::int64_t levelID = ctx.in.integer("levelID", 1, kMaxId);
    if (!ctx.in.ok()) return std::string(kFail);
    const auto level = findLevel(ctx.db, levelID);
    if (!level) return std::string(kFail);
    // The answer always carries the level data, newer or not.
    return levelRecord(*level, true, ctx.now);
}

std::string deleteOwnLevel(Context& ctx) {
    auto who = readIdentity(ctx);
    const std::int64_t levelID = ctx.in.integer("levelID", 1, kMaxId);
    // A player without a user record can't own a level, so userID 0 ends here. No record is
    // created just to delete something, which is why ensureUser is not called.
    if (!ctx.in.ok() || !who || who->userID == 0) return std::string(kFail);
    const auto owner = levelOwner(ctx.db, levelID);
    if (!owner || *owner != who->userID) return std::string(kFail);
    Transaction tx(ctx.db);
    // Comments go in the same transaction as the level, so none are left behind pointing to a
    // level that no longer exists.
    Statement(ctx.db, "DELETE FROM comments WHERE level_id = ?").bind(1, levelID).run();
    Statement(ctx.db, "DELETE FROM levels WHERE level_id = ?").bind(1, levelID).run();
    tx.commit();
    return std::string(kOk);
}

std::string updateDescription(Context& ctx) {
    auto who = readIdentity(ctx);
    const std::int64_t levelID = ctx.in.integer("levelID", 1, kMaxId);
    const std::string description = ctx.in.base64("levelDesc", kMaxDescription);
    if (!ctx.in.ok() || !who || who->userID == 0) return std::string(kFail);
    const auto owner = levelOwner(ctx.db, levelID);
    // Missing level and foreign level get the same answer.
    if (!owner || *owner != who->userID) return std::string(kFail);
    // Changes the description alone; version and updated stay as they are.
    Statement(ctx.db, "UPDATE levels SET description = ? WHERE level_id = ?")
        .bind(1, description)
        .bind(2, levelID)
        .run();
    return std::string(kOk);
}

// Reads no field of the request and checks no identity, so the answer depends on the database
// alone.
std::string levelSaveData(Context& ctx) {
    return ratedLevelStars(ctx.db);
}

}  // namespace zvserver
