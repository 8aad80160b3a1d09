#pragma once
// What a new database starts with: a few small playable levels by the
// service's own creator, a map pack of them, and a few of the game's songs.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zvserver {

class Database;

struct SeedOptions {
    std::string dataDir;
    std::string resourcesDir;
    std::int64_t now;
};

// Runs inside the caller's transaction. Throws when a song file cannot be made.
void seedContent(Database& db, const SeedOptions& options);

// The file of a song's row: a copy in the data folder is named relative to
// it, so that the folder may be moved; older rows and built songs name it in
// full.
std::string songFilePath(Database& db, const std::string& stored);

// Keeps the staff account's id from registration: its comments are the
// ones a level's author cannot delete. Holds it with an account nobody can
// log in to, or register or sign in under the name of, unless a player of
// an older database holds it already: then it is left to them, and their
// name is returned. Runs inside the caller's transaction.
std::optional<std::string> reserveStaffAccount(Database& db, std::int64_t now);

// Seeded ids the tests and tools may rely on.
inline constexpr std::int64_t kFirstSeedLevel = 1001;
inline constexpr std::int64_t kSeedLevelCount = 3;
// The stars of the seeded levels, from kFirstSeedLevel on; 0 leaves a level
// unrated. The game's shipped star table is made from this list.
inline constexpr std::array<int, kSeedLevelCount> kSeedLevelStars{2, 3, 0};
inline constexpr std::int64_t kSeedPack = 1;
inline constexpr std::int64_t kFirstSeedSong = 501;
inline constexpr std::int64_t kSeedSongCount = 3;

}  // namespace zvserver
