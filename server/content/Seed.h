#pragma once
// What a new database starts with: a few small playable levels by the
// service's own creator, a map pack of them, and a few of the game's songs.

#include <array>
#include <cstdint>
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
