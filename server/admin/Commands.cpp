/*
 * Carries out operator commands on the server's database: rating and featuring levels, defining
 * map packs, appointing moderators and adding songs. The public functions return an empty string
 * on success and otherwise a message saying what stopped them. Values are checked before anything
 * is written, except that appointModerator learns from the number of changed rows whether the
 * account exists. addSong also works on disk: it checks the audio, puts the file in place and only
 * then writes the row.
 */
#include "admin/Commands.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/PackRewards.h"
#include "http/Form.h"
#include "http/Text.h"
#include "store/Database.h"

namespace zvserver {

namespace {
constexpr std::int64_t kMaxStars = 10;
// Equal to kMaxStars, so only the top rating makes a demon.
constexpr std::int64_t kDemonStars = 10;
constexpr std::int64_t kMaxFaces = 6;
constexpr std::int64_t kMaxPackCoins = 10;
// The largest signed 32-bit integer.
constexpr std::int64_t kMaxId = 2147483647;
constexpr std::size_t kMaxName = 40;
// A new map pack's look when the operator gives none.
constexpr std::int64_t kNewPackDifficulty = 1;
constexpr const char* kNewPackColour = "255,255,255";
// Where the songs live inside the data folder, beside the seed's.
constexpr const char* kSongFolder = "songs";

bool isColour(const std::string& text) {
    const auto parts = parseIntList(text, 3);
    // "255,0" fails here for having two numbers, while "256,0,0" fails the range check below.
    if (!parts || parts->size() != 3) return false;
    for (auto v : *parts) {
        if (v < 0 || v > 255) return false;
    }
    return true;
}

// The length in bytes of the MPEG audio frame whose header starts `bytes`,
// or 0 when no valid header starts there: the sync bits, a known version
// and layer, a bitrate index other than "free" (0) and "bad" (15), and a
// known sample rate.
std::size_t mpegFrameLength(std::string_view bytes) {
    if (bytes.size() < 4) return 0;
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    const auto b2 = static_cast<unsigned char>(bytes[2]);
    // The sync is eleven set bits: the whole first byte and the top three bits of the second.
    if (static_cast<unsigned char>(bytes[0]) != 0xFF || (b1 & 0xE0) != 0xE0) return 0;
    const unsigned version = (b1 >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const unsigned layer = (b1 >> 1) & 3;    // 3: layer I, 2: layer II, 1: layer III
    const unsigned bitrateIndex = b2 >> 4;
    const unsigned rateIndex = (b2 >> 2) & 3;
    // Version 1 and layer 0 are reserved codes, and rate index 3 has no entry in kRates. Rejecting
    // them here keeps the table lookups below in range.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    // Kilobits per second by bitrate index 1 to 14.
    static constexpr unsigned kBitrates[5][14] = {
        {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
        {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
        {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
        {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 layer I
        {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 layers II, III
    };
    static constexpr unsigned kRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const unsigned table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
    const std::size_t bitrate = std::size_t{kBitrates[table][bitrateIndex - 1]} * 1000;
    // MPEG-2 halves the base rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
    const std::size_t rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const std::size_t padding = (b2 >> 1) & 1;
    if (layer == 3) return (12 * bitrate / rate + padding) * 4;
    // The bytes FF FB 90 mean MPEG-1 layer III, 128 kbit/s at 44100 Hz without padding: 144 *
    // 128000 / 44100 rounds down to 417 bytes. Layer III below MPEG-1 has half the samples per
    // frame, hence 72.
    const std::size_t perSample = layer == 1 && !mpeg1 ? 72 : 144;
    return perSample * bitrate / rate + padding;
}

// An MP3 file: after an optional ID3v2 tag, an MPEG audio frame, and the
// next frame's header right where the first one ends.
bool isMp3(std::string_view bytes) {
    std::size_t start = 0;
    if (bytes.starts_with("ID3")) {
        constexpr std::size_t kTagHeader = 10;
        constexpr unsigned char kFooterFlag = 0x10;
        if (bytes.size() < kTagHeader) return false;
        std::size_t size = 0;
        for (std::size_t i = 6; i < kTagHeader; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b & 0x80) return false;  // each byte carries seven bits
            // Seven bits are added per byte, so 00 00 02 01 gives 2 * 128 + 1 = 257.
            size = (size << 7) | b;
        }
        const bool footer = static_cast<unsigned char>(bytes[5]) & kFooterFlag;
        // The stored size leaves out the header and the optional footer, ten bytes each: a size of
        // 257 with a footer puts the audio at 277.
        start = kTagHeader + size + (footer ? kTagHeader : 0);
        if (start >= bytes.size()) return false;
    }
    const std::size_t length = mpegFrameLength(bytes.substr(start));
    // Keeps start + length within the file, as substr throws when its position is past the end.
    if (length == 0 || length > bytes.size() - start) return false;
    // One header can turn up by chance in other data, so a second must follow directly. A file
    // that ends after a single frame is refused, because an empty view yields 0.
    return mpegFrameLength(bytes.substr(start + length)) > 0;
}

bool levelExists(Database& db, std::int64_t levelID) {
    return db.queryInt("SELECT 1 FROM levels WHERE level_id = ?", {levelID}).has_value();
}
}  // namespace

// Sets all rating columns from one star count: 10 marks a demon, 1 marks an auto level, and 0
// clears the rated time. Rating a level again moves that time to now.
std::string rateLevel(Database& db, const Rating& r, std::int64_t now) {
    if (r.stars < 0 || r.stars > kMaxStars) return "stars must be 0 to 10";
    if (!levelExists(db, r.levelID)) return "no level " + std::to_string(r.levelID);
    // A negative featured value keeps the stored score, while 0 or more replaces it. The value is
    // bound twice, once for the test and once for the result.
    Statement st(db,
                 "UPDATE levels SET stars = ?, demon = ?, auto = ?, coins_verified = ?, rated = ?, "
                 "featured = CASE WHEN ? >= 0 THEN ? ELSE featured END WHERE level_id = ?");
    st.bind(1, r.stars).bind(2, r.stars >= kDemonStars ? 1 : 0).bind(3, r.stars == 1 ? 1 : 0);
    st.bind(4, r.coinsVerified ? 1 : 0)
        .bind(5, r.stars > 0 ? now : 0)
        .bind(6, r.featured)
        .bind(7, r.featured);
    st.bind(8, r.levelID).run();
    return {};
}

std::string featureLevel(Database& db, std::int64_t levelID, std::int64_t score) {
    if (score < 0) return "the feature score cannot be negative";
    if (!levelExists(db, levelID)) return "no level " + std::to_string(levelID);
    Statement(db, "UPDATE levels SET featured = ? WHERE level_id = ?").bind(1, score).bind(2, levelID).run();
    return {};
}

std::string makeMapPack(Database& db, const MapPackSpec& pack) {
    if (pack.packID < 1 || pack.packID > kMaxId) return "the pack id must be positive";
    // The length check below applies to the stripped name, which is the one stored.
    const std::string name = stripSeparators(pack.name);
    if (name.empty() || name.size() > kMaxName) return "the name must be 1 to 40 characters";
    if (pack.difficulty && (*pack.difficulty < 0 || *pack.difficulty > kMaxFaces))
        return "the difficulty must be 0 to 6";
    if ((pack.color1 && !isColour(*pack.color1)) || (pack.color2 && !isColour(*pack.color2)))
        return "colours are red,green,blue from 0 to 255";
    const auto parsed = parseIntList(pack.levels, 100);
    if (!parsed || parsed->empty()) return "levels are level ids joined by \",\"";
    const std::vector<std::int64_t>& levels = *parsed;
    for (auto id : levels) {
        if (!levelExists(db, id)) return "no level " + std::to_string(id);
    }
    std::int64_t stars = pack.stars;
    std::int64_t coins = pack.coins;
    // Negative stars or coins mean "not given". For a pack with a known reward they are filled in
    // from it, and a given value has to match.
    if (const auto reward = packReward(pack.packID)) {
        // The game counts these itself; a pack that said otherwise would lie.
        if ((stars >= 0 && stars != reward->stars) || (coins >= 0 && coins != reward->coins))
            return "pack " + std::to_string(pack.packID) + " gives " + std::to_string(reward->stars) +
                   " stars and " + std::to_string(reward->coins) + " coins in the game";
        stars = reward->stars;
        coins = reward->coins;
    } else if (stars < 0 || stars > kMaxStars || coins < 0 || coins > kMaxPackCoins) {
        // Without a known reward both numbers are needed, since a value left negative fails the
        // range check.
        return "give --stars (0 to 10) and --coins (0 to 10) for a pack id the game has no reward for";
    }
    // An update keeps the look it is not given.
    std::int64_t difficulty = kNewPackDifficulty;
    std::string color1 = kNewPackColour;
    std::string color2 = kNewPackColour;
    {
        // Read before the write because INSERT OR REPLACE deletes the old row, and its look with
        // it. The block destroys this statement before the insert begins.
        Statement existing(db, "SELECT difficulty, color1, color2 FROM map_packs WHERE pack_id = ?");
        existing.bind(1, pack.packID);
        if (existing.step()) {
            difficulty = existing.integer(0);
            color1 = existing.text(1);
            color2 = existing.text(2);
        }
    }
    Statement st(
        db,
        "INSERT OR REPLACE INTO map_packs (pack_id, name, levels, stars, coins, difficulty, color1, color2) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // Stores the parsed ids joined again, not the text as it was typed.
    st.bind(1, pack.packID).bind(2, name).bind(3, joinInts(levels, ",")).bind(4, stars).bind(5, coins);
    // A given value wins, then the existing pack's, then the default for a new pack.
    st.bind(6, pack.difficulty.value_or(difficulty))
        .bind(7, pack.color1.value_or(color1))
        .bind(8, pack.color2.value_or(color2))
        .run();
    return {};
}

std::string appointModerator(Database& db, const std::string& accountName, bool appoint) {
    Statement st(db, "UPDATE accounts SET is_moderator = ? WHERE name = ?");
    st.bind(1, appoint ? 1 : 0).bind(2, accountName).run();
    // SQLite counts the rows an UPDATE matches even when the value stays the same, so appointing a
    // moderator twice still succeeds.
    return db.changes() > 0 ? std::string() : "no account named " + accountName;
}

std::string addSong(Database& db, const SongSpec& song, const std::string& dataDir) {
    namespace fs = std::filesystem;
    if (song.songID < 1 || song.songID > kMaxId) return "the song id must be positive";
    const std::string name = stripSeparators(song.name);
    const std::string artist = stripSeparators(song.artist);
    // The artist may be empty, but the name may not.
    if (name.empty() || name.size() > kMaxName || artist.size() > kMaxName)
        return "name and artist: up to 40 characters";
    std::error_code error;
    if (!fs::is_regular_file(song.file, error)) return "no file " + song.file;
    std::ifstream in(song.file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || bytes.str().empty()) return "cannot read " + song.file;
    if (!isMp3(bytes.str())) return song.file + " is not an MP3 file";

    const fs::path folder = fs::path(dataDir) / kSongFolder;
    // Named by id alone, so adding a song under an existing id replaces its file.
    const fs::path target = folder / (std::to_string(song.songID) + ".mp3");
    // Kept in the same folder so that the rename stays within one file system.
    const fs::path partial = folder / (std::to_string(song.songID) + ".mp3.partial");
    // The error is not checked here, because a folder that could not be made shows up when the
    // partial file is opened.
    fs::create_directories(folder, error);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // The flush brings out late write errors, such as a full disk, before the old song is
        // replaced. The block then closes the file ahead of the rename.
        if (!out || !(out << bytes.str()) || !out.flush()) return "cannot write " + partial.string();
    }
    // Readers of the target name find the old song or the complete new one, not a half-written
    // file.
    fs::rename(partial, target, error);
    if (error) return "cannot write " + target.string() + ": " + error.message();
    // Runs last, so a failed copy leaves no row for a song whose file never arrived.
    Statement st(db,
                 "INSERT OR REPLACE INTO songs (song_id, name, artist_id, artist_name, file_path) VALUES (?, "
                 "?, ?, ?, ?)");
    st.bind(1, song.songID).bind(2, name).bind(3, song.artistID).bind(4, artist);
    // Relative to the data folder, which may be moved or restored elsewhere.
    st.bind(5, (fs::path(kSongFolder) / target.filename()).string()).run();
    return {};
}

}  // namespace zvserver
