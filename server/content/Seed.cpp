/*
 * Fills a new database with a creator, levels, a map pack of them and songs, and separately holds
 * the staff account's id. The inserts in seedContent depend on their order: the creator's row
 * gives the id the levels carry, and the level loop builds the list that the pack stores. A song
 * row's path comes from songFile, which picks a built file or writes a tone, and songFilePath
 * turns a stored path into one that can be opened.
 */
#include "content/Seed.h"

#include <array>
#include <filesystem>
#include <stdexcept>

#include "content/PackRewards.h"
#include "content/ToneFile.h"
#include "platform/OnlineSettings.h"
#include "platform/codec/Compression.h"
#include "store/Database.h"

namespace zvserver {

namespace {

constexpr const char* kCreatorName = "ZarvixCrew";

// A level header with the default colours: cube, normal speed, no guidelines.
constexpr const char* kHeader =
    "kA13,0,kA15,0,kA16,0,kA14,,kA6,0,kA7,0,kA17,0,kA18,0,kS39,0,kA2,0,kA3,0,kA8,0,kA4,0,kA9,0,kA10,0,kA11,0";

struct SeedLevel {
    const char* name;
    // Objects: block 1 and spike 8 on the ground row (saved y 15), 30 units a cell.
    const char* objects;
    // Kept by hand, so it must match the number of entries ending in ";" in objects: First Steps
    // has 5.
    int objectCount;
    int featured;
    int audioTrack;
    int songID;
};

// The index ties a row to the id kFirstSeedLevel + i and to kSeedLevelStars[i], so reordering rows
// gives them other ids and stars. Spike Garden, at index 1, is level 1002 with 3 stars.
constexpr std::array<SeedLevel, kSeedLevelCount> kLevels{{
    {"First Steps", "1,8,2,465,3,15;1,1,2,765,3,15;1,8,2,1065,3,15;1,1,2,1365,3,15;1,1,2,1395,3,15;", 5, 0, 0,
     0},
    {"Spike Garden",
     "1,8,2,405,3,15;1,8,2,705,3,15;1,1,2,975,3,15;1,8,2,1005,3,15;1,8,2,1305,3,15;1,1,2,1605,3,15;", 6, 1, 2,
     0},
    {"Block Hop", "1,1,2,435,3,15;1,1,2,705,3,15;1,1,2,735,3,15;1,1,2,1005,3,15;1,8,2,1275,3,15;", 5, 0, 0,
     static_cast<int>(kFirstSeedSong)},
}};

struct SeedSong {
    const char* name;
    const char* artist;
    const char* file;  // in the built resources
    double toneFrequency;
};

constexpr std::array<SeedSong, kSeedSongCount> kSongs{{
    {"Night Tram", "Kite Circuit", "NightTram.mp3", 220.0},
    {"Ember Steps", "Marrow Vale", "EmberSteps.mp3", 330.0},
    {"Static Bloom", "Corvid Static", "StaticBloom.mp3", 440.0},
}};

struct SeedPack {
    const char* name;
    int difficulty;
    const char* color1;
    const char* color2;
};
constexpr SeedPack kPack{"Starter Pack", 2, "255,210,60", "60,200,255"};

std::string songFile(const SeedOptions& options, std::int64_t songID, const SeedSong& song) {
    namespace fs = std::filesystem;
    if (!options.resourcesDir.empty()) {
        const fs::path built = fs::path(options.resourcesDir) / song.file;
        std::error_code error;
        // A missing or zero-length file falls through to the tone below. The error argument keeps
        // a failed lookup from throwing, which would end the seeding.
        if (fs::is_regular_file(built, error) && fs::file_size(built, error) > 0)
            return fs::absolute(built).string();
    }
    // Inside the data folder, named relative to it: the folder may be moved.
    const fs::path inside = fs::path("songs") / (std::to_string(songID) + ".mp3");
    const fs::path tone = fs::path(options.dataDir) / inside;
    fs::create_directories(tone.parent_path());
    if (!writeToneFile(tone.string(), song.toneFrequency))
        throw std::runtime_error("cannot write " + tone.string());
    // The tone was written under dataDir, but the row gets the relative part: song 501 is stored
    // as songs/501.mp3.
    return inside.string();
}

// Neither is one registration takes: a name is a plain word, and an e-mail
// address has an "@". "!" is no hash, so no password matches it.
constexpr const char* kStaffName = "Zarvix Staff";
// Also the mark by which reserveStaffAccount knows its own row. With another value here, a row
// stored earlier would be taken for a player's.
constexpr const char* kStaffEmail = "(staff)";
constexpr const char* kNoPassword = "!";

}  // namespace

std::string songFilePath(Database& db, const std::string& stored) {
    namespace fs = std::filesystem;
    if (stored.empty() || fs::path(stored).is_absolute()) return stored;
    // SQLite gives no file name for an in-memory or temporary database, and the stored path is
    // then returned unchanged. Otherwise the database must lie directly in the data folder: with
    // /srv/a.db, songs/501.mp3 becomes /srv/songs/501.mp3.
    const char* file = sqlite3_db_filename(db.handle(), "main");
    if (!file || !*file) return stored;
    return (fs::path(file).parent_path() / stored).string();
}

std::optional<std::string> reserveStaffAccount(Database& db, std::int64_t now) {
    const std::int64_t staff = platform::online::kStaffAccountID;
    Statement holder(db, "SELECT name, email FROM accounts WHERE account_id = ?");
    holder.bind(1, staff);
    if (holder.step()) {
        // The row is from an earlier call, so calling this again inserts nothing and reports no
        // holder.
        if (holder.text(1) == kStaffEmail) return std::nullopt;
        return holder.text(0);
    }
    Statement(
        db,
        "INSERT INTO accounts (account_id, name, email, password_hash, disabled, created) VALUES (?, ?, "
        "?, ?, 1, ?)")
        .bind(1, staff)
        .bind(2, kStaffName)
        .bind(3, kStaffEmail)
        .bind(4, kNoPassword)
        .bind(5, now)
        .run();
    return std::nullopt;
}

void seedContent(Database& db, const SeedOptions& options) {
    Statement(db, "INSERT INTO users (name, updated) VALUES (?, ?)")
        .bind(1, kCreatorName)
        .bind(2, options.now)
        .run();
    // Must be read before the next insert, which would replace it with that row's id.
    const std::int64_t creator = db.lastInsertId();

    std::string packLevels;
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const SeedLevel& level = kLevels[i];
        const int stars = kSeedLevelStars[i];
        const std::int64_t id = kFirstSeedLevel + static_cast<std::int64_t>(i);
        const std::string data =
            platform::compressString(std::string(kHeader) + ";" + level.objects, false, 0);
        Statement st(
            db,
            "INSERT INTO levels (level_id, user_id, name, level_string, audio_track, song_id, objects, "
            "stars, featured, rated, uploaded, updated) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        st.bind(1, id).bind(2, creator).bind(3, level.name).bind(4, data).bind(5, level.audioTrack);
        st.bind(6, level.songID).bind(7, level.objectCount).bind(8, stars).bind(9, level.featured);
        // A level without stars gets 0 as its rated time, as level 1003 does.
        st.bind(10, stars > 0 ? options.now : 0).bind(11, options.now).bind(12, options.now).run();
        if (!packLevels.empty()) packLevels += ",";
        packLevels += std::to_string(id);
    }

    // kSeedPack has to be an id in kPackRewards for this to hold a value; id 1 gives 3 stars and 1
    // coin.
    const auto reward = packReward(kSeedPack);
    Statement pack(db,
                   "INSERT INTO map_packs (pack_id, name, levels, stars, coins, difficulty, color1, color2) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    pack.bind(1, kSeedPack)
        .bind(2, kPack.name)
        .bind(3, packLevels)
        .bind(4, reward->stars)
        .bind(5, reward->coins);
    pack.bind(6, kPack.difficulty).bind(7, kPack.color1).bind(8, kPack.color2).run();

    for (std::size_t i = 0; i < kSongs.size(); ++i) {
        const std::int64_t id = kFirstSeedSong + static_cast<std::int64_t>(i);
        Statement st(
            db,
            "INSERT INTO songs (song_id, name, artist_id, artist_name, file_path) VALUES (?, ?, ?, ?, ?)");
        st.bind(1, id)
            .bind(2, kSongs[i].name)
            .bind(3, static_cast<std::int64_t>(i + 1))
            .bind(4, kSongs[i].artist);
        st.bind(5, songFile(options, id, kSongs[i])).run();
    }
}

}  // namespace zvserver
