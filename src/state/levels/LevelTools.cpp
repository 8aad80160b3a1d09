/*
 * Answers lookups about official levels, songs and artists from tables, converts between x
 * position and song time, and builds the star dictionaries. The song and artist lookups go through
 * shared writable copies of the fixed tables, which setOfficialSongs overwrites in place, so it
 * should run before anything that copies a title, such as getLevel. The two conversions walk the
 * same list of speed changes and are inverses of each other. Level lengths are handed over
 * separately and serve only the integrity check.
 */
#include "state/levels/LevelTools.h"

#include "platform/codec/Base64.h"
#include "platform/codec/Compression.h"
#include "platform/codec/Scramble.h"
#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/MusicLinks.h"
#include "state/levels/OfficialTables.h"
#include "state/levels/SharedKeys.h"
#include "state/levels/ZVGameLevel.h"
#include "state/online/SongInfoObject.h"

namespace state {

namespace {

constexpr int kDefaultBPM = 130;

// The older star table: the rows this build knows of.
constexpr const char* kOldStarTable = "7128697,7,8844576,8,11476194,5,97608,10,117818,10";
// Pairs of pack id and stars, joined from several literals, so each line but the last must end in
// a comma: the pair 52,4 is split across two of them. Ids have gaps, such as 12 to 18, and a
// missing pack has no entry at all rather than one with 0 stars.
constexpr const char* kMapPackStarTable =
    "1,3,2,4,3,4,5,5,6,6,7,6,8,7,9,8,10,8,11,9,19,10,20,10,21,10,22,10,26,10,27,10,28,10,29,10,30,10,31,10,"
    "32,4,33,5,34,6,35,8,36,8,37,5,38,5,39,6,40,7,41,8,42,8,43,8,44,9,45,6,46,10,47,10,48,10,49,10,50,10,52,"
    "4,"
    "53,3,54,4,55,4,56,5,57,6,58,7,59,8,60,8,61,8,62,9,63,9,64,10,65,10,66,10";

// The tables as the game reads them: the fixed rows, with the music content's
// texts over them once the application has handed those over.
std::array<OfficialSongRow, kTrackCount>& songTable() {
    // Copied from the constant rows on first use. Rows that are never handed a text keep the
    // built-in one.
    static std::array<OfficialSongRow, kTrackCount> table = kOfficialSongs;
    return table;
}
std::array<ArtistRow, kArtists.size()>& artistTable() {
    static std::array<ArtistRow, kArtists.size()> table = kArtists;
    return table;
}

const OfficialSongRow* songRow(int track) {
    if (track < kFirstTrack || track > kLastTrack) return nullptr;
    // Tracks start below zero, so the index is shifted: with the practice song at -1, track 0 is
    // row 1.
    return &songTable()[static_cast<std::size_t>(track - kFirstTrack)];
}

const ArtistRow* artistRow(int artist) {
    if (artist < 0 || artist >= static_cast<int>(kArtists.size())) return nullptr;
    return &artistTable()[static_cast<std::size_t>(artist)];
}

}  // namespace

ZVGameLevel* LevelTools::getLevel(int id, bool withoutData) {
    // An id outside the official range yields level 1, including its id, rather than null.
    if (id < 1 || id > kOfficialLevelCount) id = 1;
    const OfficialLevelRow& row = kOfficialLevels[static_cast<std::size_t>(id - 1)];
    ZVGameLevel* level = ZVGameLevel::create();
    // Level ids start at 1 and tracks at 0, so level 1 plays track 0. The title is copied now; a
    // later setOfficialSongs does not rename this level.
    level->setLevelName(getAudioTitle(id - 1));
    level->setAudioTrack(id - 1);
    level->setDifficulty(row.difficulty);
    level->setStars(row.stars);
    if (row.demon) {
        level->setRequiredCoins(row.requiredCoins);
        level->setDemon(true);
    }
    level->setCapacityString(std::string(row.capacity));
    // Fetching the level text is skipped for callers that need just the facts about the level.
    if (!withoutData) level->setLevelString(LocalLevelManager::sharedState()->getMainLevelString(id));
    level->setLevelID(id);
    level->setLevelType(ZVLevelType::Official);
    level->setCoins(kOfficialCoinsPerLevel);
    return level;
}

std::string LevelTools::getAudioTitle(int track) {
    const OfficialSongRow* row = songRow(track);
    return row ? std::string(row->title) : "Unknown";
}

std::string LevelTools::getAudioFileName(int track) {
    // Track -1 has a row but is deliberately kept out here: it and every other track outside the
    // range get the file of track 1. That fallback is what lets the next line use the row without
    // a null check.
    const OfficialSongRow* row = (track >= 0 && track <= kLastTrack) ? songRow(track) : songRow(1);
    return std::string(row->file);
}

int LevelTools::artistForAudio(int track) {
    const OfficialSongRow* row = songRow(track);
    // The fallback 0 is also a real artist index, so an unknown track is credited to the first
    // artist.
    return row ? row->artist : 0;
}

std::string LevelTools::nameForArtist(int artist) {
    const ArtistRow* row = artistRow(artist);
    return row ? std::string(row->name) : " ";
}

std::string LevelTools::urlForAudio(int track) {
    if (track < kFirstTrack || track > kLastTrack) return "";
    return MusicLinks::get().songPages[static_cast<std::size_t>(track - kFirstTrack)];
}

namespace {
const ArtistLinks* artistLinks(int artist) {
    if (artist < 0 || artist >= static_cast<int>(kArtists.size())) return nullptr;
    // The links are indexed by the same artist numbers as kArtists, so both tables must keep the
    // same order and length.
    return &MusicLinks::get().artists[static_cast<std::size_t>(artist)];
}
}  // namespace

std::string LevelTools::ngURLForArtist(int artist) {
    const ArtistLinks* links = artistLinks(artist);
    return links ? links->musicPage : "";
}

std::string LevelTools::ytURLForArtist(int artist) {
    const ArtistLinks* links = artistLinks(artist);
    // One artist has no video or social page; the music page lookup above makes no such exception.
    return links && artist != kArtistWithoutChannels ? links->videoChannel : "";
}

std::string LevelTools::fbURLForArtist(int artist) {
    const ArtistLinks* links = artistLinks(artist);
    return links && artist != kArtistWithoutChannels ? links->socialPage : "";
}

int LevelTools::getAudioBPM(int track) {
    const OfficialSongRow* row = songRow(track);
    return row ? row->bpm : kDefaultBPM;
}

float LevelTools::offsetBPMForTrack(int track) {
    const OfficialSongRow* row = songRow(track);
    return row ? row->beatOffset : 0.0f;
}

std::string LevelTools::getAudioString(int track) {
    // The practice song at -1 has a row, yet its guidelines are not returned.
    const OfficialSongRow* row = (track >= 0) ? songRow(track) : nullptr;
    return row ? std::string(row->guidelines) : "";
}

SongInfoObject* LevelTools::getSongObject(int track) {
    int artist = artistForAudio(track);
    return SongInfoObject::create(track, getAudioTitle(track), nameForArtist(artist), artist, 0.0f, "", "",
                                  "", -1);
}

float LevelTools::unitsPerSecond(int speed) {
    // Speeds 1 to 3 pass through and anything else counts as speed 0, which keeps the cast within
    // the known indices.
    if (speed < 1 || speed > 3) speed = 0;
    // The state:: prefix selects the free function; without it the name would resolve to this
    // member.
    return state::unitsPerSecond(static_cast<SpeedIndex>(speed));
}

// Adds up stretches of constant speed, so the changes must be sorted by rising x. Suppose the
// start speed is 300 units a second and a change at x 600 raises it to 400: for t = 3 the change
// is reached at 2 seconds, and the remaining second adds 400, giving 1000.
float LevelTools::xPosForTime(float t, const SpeedChanges* changes, int startSpeed) {
    float v = unitsPerSecond(startSpeed);
    if (!changes || changes->empty()) return t * v;
    float lastX = 0, x = 0, time = 0;
    for (const SpeedChange& change : *changes) {
        float dx = change.x - lastX;
        float at = time + dx / v;
        // A change reached exactly at t may be left out, because the stretch up to it already ends
        // at its x. Of several changes at one x the last sets the speed.
        if (at >= t) break;
        x = x + dx;
        v = unitsPerSecond(change.speed);
        lastX = change.x;
        time = at;
    }
    return x + (t - time) * v;
}

// The same walk measured in distance. With the speeds of the example above, x = 1000 passes the
// change at 600 after 2 seconds and needs 400 / 400 = 1 more, giving 3.
float LevelTools::timeForXPos(float x, const SpeedChanges* changes, int startSpeed) {
    float v = unitsPerSecond(startSpeed);
    if (!changes || changes->empty()) return x / v;
    float lastX = 0, reached = 0, time = 0;
    for (const SpeedChange& change : *changes) {
        float dx = change.x - lastX;
        float at = reached + dx;
        if (at >= x) break;
        time = time + dx / v;
        v = unitsPerSecond(change.speed);
        reached = at;
        lastX = change.x;
    }
    return time + (x - reached) / v;
}

float LevelTools::distanceFromXPosForDuration(float x, float time, float duration,
                                              const SpeedChanges* changes, int startSpeed) {
    // The result is the distance travelled only if x is the position at the given time; x is
    // subtracted as passed and not checked against it.
    return xPosForTime(time + duration, changes, startSpeed) - x;
}

std::string LevelTools::base64EncodeString(const std::string& text) {
    return text.empty() ? std::string() : platform::base64URLEncode(text);
}

std::string LevelTools::base64DecodeString(const std::string& text) {
    return text.empty() ? std::string() : platform::base64URLDecode(text);
}

engine::Dictionary* LevelTools::starDictFromText(const std::string& text) {
    engine::Dictionary* dict = engine::Dictionary::create();
    std::vector<std::string> pieces = platform::splitAtCharacters(text, ",");
    // A last piece without a partner is ignored: "1,3,2" yields just id 1 with 3 stars.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2)
        dict->setObject(engine::String::create(pieces[i + 1]), platform::parseLong(pieces[i]));
    return dict;
}

engine::Dictionary* LevelTools::createStarLevelDict() {
    const std::string stored = LocalLevelManager::sharedState()->getLoadString(kStarTableLoadString);
    // Undoes storedStarTable in reverse order, decoding first and decompressing second. The key
    // and the compression arguments must stay the same in both methods.
    const std::string unscrambled = platform::base64DecodeEnc(stored, SharedKeys::starTableKey());
    return starDictFromText(platform::decompressString(unscrambled, false, 0));
}

std::string LevelTools::storedStarTable(const std::string& pairs) {
    return platform::base64EncodeEnc(platform::compressString(pairs, false, 0), SharedKeys::starTableKey());
}

engine::Dictionary* LevelTools::createOldStarLevelDict() {
    return starDictFromText(kOldStarTable);
}

engine::Dictionary* LevelTools::createStarPackDict() {
    return starDictFromText(kMapPackStarTable);
}

namespace {
// Borrowed, not copied: the array handed over must stay alive as long as levels are checked.
const unsigned* gLevelLengths = nullptr;
std::size_t gLevelLengthCount = 0;
}  // namespace

void LevelTools::setOfficialSongs(std::span<const OfficialSongText> songs,
                                  std::span<const std::string_view> artists) {
    for (const OfficialSongText& song : songs) {
        if (song.track < kFirstTrack || song.track > kLastTrack) continue;
        OfficialSongRow& row = songTable()[static_cast<std::size_t>(song.track - kFirstTrack)];
        row.title = song.title;
        row.file = song.file;
        row.guidelines = song.guidelines;
        // An artist number outside the table is skipped by itself; the title, file and guidelines
        // of that song are still replaced.
        if (song.artist >= 0 && song.artist < static_cast<int>(kArtists.size())) row.artist = song.artist;
    }
    for (std::size_t i = 0; i < artists.size() && i < kArtists.size(); ++i)
        artistTable()[i].name = artists[i];
}

void LevelTools::setOfficialLevelLengths(const unsigned* lengths, std::size_t count) {
    gLevelLengths = lengths;
    gLevelLengthCount = count;
}

// Compares sizes only, not contents. True also covers the cases with nothing to compare, namely an
// id that is not official or an expected length of 0.
bool LevelTools::verifyLevelIntegrity(const std::string& levelData, int id) {
    if (id < 1 || id > kOfficialLevelCount) return true;
    unsigned expected = kOfficialSongs[static_cast<std::size_t>(id - 1 - kFirstTrack)].levelDataLength;
    // A handed-over length replaces the built-in one, even when it is 0; ids beyond the array keep
    // the built-in length. This array starts at level 1, so id 3 reads entry 2, whereas the song
    // rows above are shifted by the first track.
    if (gLevelLengths && static_cast<std::size_t>(id - 1) < gLevelLengthCount)
        expected = gLevelLengths[id - 1];
    // Until the official level data ships there is no length to hold it to.
    if (expected == 0) return true;
    return levelData.size() == expected;
}

}  // namespace state
