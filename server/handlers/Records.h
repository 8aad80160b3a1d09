#pragma once
// Rows of the database in the record forms of the answers: levels, creators,
// user scores, map packs and songs.

#include <cstdint>
#include <string>
#include <vector>

#include "http/Text.h"

namespace zvserver {

class Database;
class Statement;

// The level columns every level query selects, in this order, from "l".
extern const char* const kLevelColumns;

struct LevelRow {
    std::int64_t id = 0, version = 1, userID = 0, voteCount = 0, voteSum = 0, downloads = 0, audioTrack = 0,
                 gameVersion = 0, likes = 0, length = 0, dislikes = 0, demon = 0, stars = 0, featured = 0,
                 autoLevel = 0, password = 0, uploaded = 0, updated = 0, original = 0, twoPlayer = 0,
                 songID = 0, coins = 0, coinsVerified = 0, requestedStars = 0, objects = 0;
    std::string name, description, levelString, recordString, extraString;
};

LevelRow readLevel(const Statement& st);
// The level's numeric-key record; `withData` adds the level string, the
// record string, the password and the capacity string.
std::string levelRecord(const LevelRow& level, bool withData, std::int64_t now);

// Difficulty face 1 (easy) to 5 of a star award, 0 for none.
int faceForStars(std::int64_t stars);

// "userID:name:accountID" for every distinct one of the users.
std::string creatorsSection(Database& db, const std::vector<std::int64_t>& userIDs);

// Songs the levels use that the service knows, as one "~:~"-joined text.
std::string songsSection(Database& db, const std::vector<std::int64_t>& songIDs, const std::string& baseUrl);
// One song's record, or "" when the song is unknown.
std::string songRecord(Database& db, std::int64_t songID, const std::string& baseUrl,
                       bool* blocked = nullptr);

// The compressed form of star and map pack lists: 20 random characters, the
// text deflated and in base64, 20 random characters.
std::string paddedCompressed(std::string_view text);
// The stars of every rated level, "level id,stars,..." in that padded form.
std::string ratedLevelStars(Database& db);

// The user columns every score query selects, in this order, from "u".
extern const char* const kUserColumns;
struct UserRow {
    std::int64_t userID = 0, accountID = 0, stars = 0, demons = 0, coins = 0, userCoins = 0, icon = 1,
                 color1 = 0, color2 = 3, iconType = 0, special = 0, accIcon = 1, ship = 1, ball = 1, bird = 1,
                 dart = 1, robot = 1, glow = 0;
    std::string name, udid;
};
UserRow readUser(const Statement& st, int first = 0);
// The leaderboard form of a user; the device id only when `owner` asks.
Record scoreRecord(const UserRow& user, std::int64_t rank, bool owner);
// Number of rated levels of the user (the creator score).
std::int64_t creatorPoints(Database& db, std::int64_t userID);

}  // namespace zvserver
