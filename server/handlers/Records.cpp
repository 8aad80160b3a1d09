#include "handlers/Records.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>

#include "content/Seed.h"
#include "platform/OnlineSettings.h"
#include "platform/activity/PercentEncode.h"
#include "platform/codec/Compression.h"
#include "platform/codec/Scramble.h"
#include "store/Database.h"

namespace zvserver {

const char* const kLevelColumns =
    "l.level_id, l.name, l.description, l.level_string, l.version, l.user_id, l.vote_count, l.vote_sum, "
    "l.downloads, l.audio_track, l.game_version, l.likes, l.length, l.dislikes, l.demon, l.stars, "
    "l.featured, "
    "l.auto, l.record_string, l.password, l.uploaded, l.updated, l.original, l.two_player, l.song_id, "
    "l.extra_string, l.coins, l.coins_verified, l.requested_stars, l.objects";

const char* const kUserColumns =
    "u.user_id, COALESCE(u.account_id, 0), u.name, COALESCE(u.udid, ''), u.stars, u.demons, u.coins, "
    "u.user_coins, u.icon, u.color1, u.color2, u.icon_type, u.special, u.acc_icon, u.acc_ship, u.acc_ball, "
    "u.acc_bird, u.acc_dart, u.acc_robot, u.acc_glow";

namespace {
// Rated levels show their face through the vote figures the game averages.
constexpr std::int64_t kRatedVoteCount = 10;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr const char* kSongSeparator = "~|~";
constexpr const char* kSongListSeparator = "~:~";
constexpr std::size_t kPadding = 20;

std::string randomPadding() {
    static constexpr std::string_view kAlphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string out;
    for (std::size_t i = 0; i < kPadding; ++i) out.push_back(kAlphabet[pick(generator)]);
    return out;
}
}  // namespace

std::string paddedCompressed(std::string_view text) {
    return randomPadding() + platform::compressString(text, false, 0) + randomPadding();
}

std::string ratedLevelStars(Database& db) {
    Statement st(db, "SELECT level_id, stars FROM levels WHERE stars > 0 ORDER BY level_id");
    std::vector<std::int64_t> pairs;
    while (st.step()) {
        pairs.push_back(st.integer(0));
        pairs.push_back(st.integer(1));
    }
    return paddedCompressed(joinInts(pairs, ","));
}

int faceForStars(std::int64_t stars) {
    if (stars >= 8) return 5;
    if (stars >= 6) return 4;
    if (stars >= 4) return 3;
    if (stars == 3) return 2;
    if (stars == 2) return 1;
    return 0;
}

LevelRow readLevel(const Statement& st) {
    LevelRow l;
    l.id = st.integer(0);
    l.name = st.text(1);
    l.description = st.text(2);
    l.levelString = st.text(3);
    l.version = st.integer(4);
    l.userID = st.integer(5);
    l.voteCount = st.integer(6);
    l.voteSum = st.integer(7);
    l.downloads = st.integer(8);
    l.audioTrack = st.integer(9);
    l.gameVersion = st.integer(10);
    l.likes = st.integer(11);
    l.length = st.integer(12);
    l.dislikes = st.integer(13);
    l.demon = st.integer(14);
    l.stars = st.integer(15);
    l.featured = st.integer(16);
    l.autoLevel = st.integer(17);
    l.recordString = st.text(18);
    l.password = st.integer(19);
    l.uploaded = st.integer(20);
    l.updated = st.integer(21);
    l.original = st.integer(22);
    l.twoPlayer = st.integer(23);
    l.songID = st.integer(24);
    l.extraString = st.text(25);
    l.coins = st.integer(26);
    l.coinsVerified = st.integer(27);
    l.requestedStars = st.integer(28);
    l.objects = st.integer(29);
    return l;
}

std::string levelRecord(const LevelRow& l, bool withData, std::int64_t now) {
    const bool rated = l.stars > 0;
    const std::int64_t ratings = rated ? kRatedVoteCount : l.voteCount;
    const std::int64_t ratingsSum = rated ? kRatedVoteCount * faceForStars(l.stars) : l.voteSum;
    Record r;
    r.add(1, l.id).add(2, l.name).add(3, l.description);
    if (withData) r.add(4, l.levelString);
    r.add(5, l.version).add(6, l.userID).add(8, ratings).add(9, ratingsSum).add(10, l.downloads).add(11, 0);
    r.add(12, l.audioTrack).add(13, l.gameVersion).add(14, l.likes).add(15, l.length).add(16, l.dislikes);
    r.add(17, l.demon).add(18, l.stars).add(19, l.featured).add(25, l.autoLevel);
    if (withData) {
        r.add(26, l.recordString);
        r.add(27, l.password == 0 ? std::string("0")
                                  : platform::base64EncodeEnc(std::to_string(l.password),
                                                              platform::online::kLevelPasswordKey));
    }
    r.add(28, ageText(now - l.uploaded)).add(29, ageText(now - l.updated));
    r.add(30, l.original).add(31, l.twoPlayer).add(35, l.songID);
    if (withData) r.add(36, l.extraString);
    r.add(37, l.coins).add(38, l.coinsVerified).add(39, l.requestedStars);
    return r.str();
}

std::string creatorsSection(Database& db, const std::vector<std::int64_t>& userIDs) {
    std::vector<std::string> creators;
    std::set<std::int64_t> seen;
    for (const auto userID : userIDs) {
        if (!seen.insert(userID).second) continue;
        Statement st(db, "SELECT name, COALESCE(account_id, 0) FROM users WHERE user_id = ?");
        st.bind(1, userID);
        if (!st.step()) continue;
        creators.push_back(std::to_string(userID) + ":" + st.text(0) + ":" + std::to_string(st.integer(1)));
    }
    return join(creators, "|");
}

std::string songRecord(Database& db, std::int64_t songID, const std::string& baseUrl, bool* blocked) {
    Statement st(db, "SELECT name, artist_id, artist_name, file_path, blocked FROM songs WHERE song_id = ?");
    st.bind(1, songID);
    if (!st.step()) return {};
    if (blocked) *blocked = st.integer(4) != 0;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(songFilePath(db, st.text(3)), error);
    char size[32];
    std::snprintf(size, sizeof size, "%.2f", error ? 0.0 : static_cast<double>(bytes) / kBytesPerMegabyte);
    const std::string url =
        baseUrl + std::string(platform::online::kSongDownloadPath) + std::to_string(songID);
    Record r(kSongSeparator);
    r.add(1, songID).add(2, st.text(0)).add(3, st.integer(1)).add(4, st.text(2)).add(5, size);
    r.add(6, "").add(7, "").add(8, 0).add(10, platform::percentEncode(url));
    return r.str();
}

std::string songsSection(Database& db, const std::vector<std::int64_t>& songIDs, const std::string& baseUrl) {
    std::vector<std::string> records;
    std::set<std::int64_t> seen;
    for (auto id : songIDs) {
        if (id <= 0 || !seen.insert(id).second) continue;
        bool blocked = false;
        std::string record = songRecord(db, id, baseUrl, &blocked);
        if (!record.empty() && !blocked) records.push_back(std::move(record));
    }
    return join(records, kSongListSeparator);
}

UserRow readUser(const Statement& st, int c) {
    UserRow u;
    u.userID = st.integer(c + 0);
    u.accountID = st.integer(c + 1);
    u.name = st.text(c + 2);
    u.udid = st.text(c + 3);
    u.stars = st.integer(c + 4);
    u.demons = st.integer(c + 5);
    u.coins = st.integer(c + 6);
    u.userCoins = st.integer(c + 7);
    u.icon = st.integer(c + 8);
    u.color1 = st.integer(c + 9);
    u.color2 = st.integer(c + 10);
    u.iconType = st.integer(c + 11);
    u.special = st.integer(c + 12);
    u.accIcon = st.integer(c + 13);
    u.ship = st.integer(c + 14);
    u.ball = st.integer(c + 15);
    u.bird = st.integer(c + 16);
    u.dart = st.integer(c + 17);
    u.robot = st.integer(c + 18);
    u.glow = st.integer(c + 19);
    return u;
}

Record scoreRecord(const UserRow& u, std::int64_t rank, bool owner) {
    Record r;
    r.add(1, u.name).add(2, u.userID).add(3, u.stars).add(4, u.demons).add(6, rank);
    if (owner && !u.udid.empty()) r.add(7, u.udid);
    r.add(9, u.icon).add(10, u.color1).add(11, u.color2).add(13, u.coins).add(14, u.iconType);
    r.add(15, u.special).add(16, u.accountID).add(17, u.userCoins);
    return r;
}

std::int64_t creatorPoints(Database& db, std::int64_t userID) {
    return db.queryInt("SELECT COUNT(*) FROM levels WHERE user_id = ? AND stars > 0", {userID}).value_or(0);
}

}  // namespace zvserver
