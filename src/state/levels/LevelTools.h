#pragma once
// Static tables and helpers of the official levels and songs, the speed model
// that turns an x position into song time and back, the text base64 helpers
// and the star tables used by the recount of the player's stars.

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"
#include "state/levels/SpeedChange.h"

namespace state {

class ZVGameLevel;
class SongInfoObject;

// What the music content tells of one official song (track -1 is the practice song).
struct OfficialSongText {
    int track = 0;
    int artist = 0;
    std::string_view title;
    std::string_view file;
    std::string_view guidelines;
};

class LevelTools {
  public:
    static ZVGameLevel* getLevel(int id, bool withoutData);

    static std::string getAudioTitle(int track);
    static std::string getAudioFileName(int track);
    static int artistForAudio(int track);
    static std::string nameForArtist(int artist);
    static std::string urlForAudio(int track);
    static std::string ngURLForArtist(int artist);
    static std::string ytURLForArtist(int artist);
    static std::string fbURLForArtist(int artist);
    static int getAudioBPM(int track);
    static float offsetBPMForTrack(int track);
    static std::string getAudioString(int track);
    static SongInfoObject* getSongObject(int track);

    // Level units per second of a speed index.
    static float unitsPerSecond(int speed);
    static float xPosForTime(float seconds, const SpeedChanges* changes, int startSpeed);
    static float timeForXPos(float x, const SpeedChanges* changes, int startSpeed);
    static float distanceFromXPosForDuration(float x, float time, float duration, const SpeedChanges* changes,
                                             int startSpeed);

    static std::string base64EncodeString(const std::string& text);
    static std::string base64DecodeString(const std::string& text);

    // Integer level id (or pack id) to the star count as text.
    static engine::Dictionary* createStarLevelDict();
    static engine::Dictionary* createOldStarLevelDict();
    static engine::Dictionary* createStarPackDict();
    // Pairs "id,stars,id,stars..." into a dictionary; a later id replaces an earlier one.
    static engine::Dictionary* starDictFromText(const std::string& text);
    // The load string that holds the online star table, and the stored form
    // of such a table (the build writes it; createStarLevelDict reads it back).
    static constexpr int kStarTableLoadString = 1;
    static std::string storedStarTable(const std::string& pairs);

    static bool verifyLevelIntegrity(const std::string& levelData, int id);
    // The decompressed lengths of the shipped official levels, by id - 1 (0 for
    // a level that does not ship). The content build makes them; the
    // application hands them over at launch.
    static void setOfficialLevelLengths(const unsigned* lengths, std::size_t count);
    // The official songs' titles, files, artists and guideline strings, and
    // the artists' names, made by the music content and handed over at
    // launch; until then the neutral placeholders stand. The texts must
    // outlive every use (the content's are constants). Tracks outside -1..19
    // and artists beyond the table are ignored.
    static void setOfficialSongs(std::span<const OfficialSongText> songs,
                                 std::span<const std::string_view> artists);
};

}  // namespace state
