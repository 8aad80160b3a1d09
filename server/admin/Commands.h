#pragma once
// What the operator does that the game has no request for: rating and
// featuring levels, making map packs, appointing moderators, adding songs.
// Each returns "" on success, else what went wrong.

#include <cstdint>
#include <optional>
#include <string>

namespace zvserver {

class Database;

struct Rating {
    std::int64_t levelID = 0;
    std::int64_t stars = 0;
    std::int64_t featured = -1;  // -1 leaves the feature score as it is
    bool coinsVerified = false;
};
std::string rateLevel(Database& db, const Rating& rating, std::int64_t now);
std::string featureLevel(Database& db, std::int64_t levelID, std::int64_t score);

struct MapPackSpec {
    std::int64_t packID = 0;
    std::string name;
    std::string levels;  // level ids joined by ","
    // Not given: an existing pack keeps its own, a new one takes 1 and white.
    std::optional<std::int64_t> difficulty;
    std::optional<std::string> color1;
    std::optional<std::string> color2;
    // Only for ids the game has no reward for; the others take the game's.
    std::int64_t stars = -1;
    std::int64_t coins = -1;
};
// Adds the pack, or updates the one with its id.
std::string makeMapPack(Database& db, const MapPackSpec& pack);

std::string appointModerator(Database& db, const std::string& accountName, bool appoint);

struct SongSpec {
    std::int64_t songID = 0;
    std::string name;
    std::string artist;
    std::int64_t artistID = 0;
    std::string file;  // an MP3 file
};
// Copies the file into the data folder's songs/, so that the song stays
// when the file it came from is moved or removed; the song's row names the
// copy relative to the data folder.
std::string addSong(Database& db, const SongSpec& song, const std::string& dataDir);

}  // namespace zvserver
