#pragma once
// The twenty official levels and the official songs, as data.

#include <array>
#include <string_view>

namespace state {

struct OfficialLevelRow {
    int difficulty;
    int stars;
    bool demon;
    int requiredCoins;
    std::string_view capacity;
};

inline constexpr int kOfficialLevelCount = 20;
inline constexpr int kOfficialCoinsPerLevel = 3;

inline constexpr std::array<OfficialLevelRow, kOfficialLevelCount> kOfficialLevels{{
    {1, 1, false, 0, "29_98_29_40_29_29_29_29_29_29_177_29_73_29_29_29"},
    {1, 2, false, 0, "29_54_29_40_29_29_29_29_29_29_98_29_54_29_29_29"},
    {2, 3, false, 0, "29_98_29_40_29_29_29_29_29_29_29_29_98_29_29_29"},
    {2, 4, false, 0, "29_73_29_40_29_29_29_29_29_29_73_29_73_29_29_29"},
    {3, 5, false, 0, "29_73_29_40_29_29_29_29_29_29_98_29_73_29_29_29"},
    {3, 6, false, 0, "29_73_29_40_29_29_29_29_29_29_29_29_73_29_29_29"},
    {4, 7, false, 0, "29_98_29_40_29_29_29_29_29_29_98_29_98_29_29_29"},
    {4, 8, false, 0, "29_132_29_40_29_29_29_29_29_29_73_29_98_29_29_29"},
    {4, 9, false, 0, "29_98_29_40_29_29_29_40_29_29_98_29_98_29_29_29"},
    {5, 10, false, 0, "29_132_29_40_29_29_29_54_29_29_132_29_73_29_29_29"},
    {5, 11, false, 0, "29_237_29_40_29_29_29_73_29_29_29_29_98_29_29_29"},
    {5, 12, false, 0, "29_237_29_54_29_29_29_73_29_29_132_29_132_29_29_29"},
    {5, 10, false, 0, "29_237_29_40_29_29_29_98_29_29_98_29_132_29_29_29"},
    {6, 14, true, 10, "29_237_29_54_29_29_29_132_29_29_98_29_132_29_29_29"},
    {5, 12, false, 0, "29_237_98_40_29_29_29_237_29_29_98_73_177_29_29_29"},
    {5, 12, false, 0, "29_317_73_73_29_29_54_132_29_29_237_132_177_29_29_29"},
    {4, 10, false, 0, "29_237_29_73_29_29_98_132_29_29_566_54_132_29_29_29"},
    {6, 14, true, 20, "29_317_40_54_29_40_132_132_29_29_424_98_237_29_29_29"},
    {4, 10, false, 0, "29_424_132_40_29_29_566_132_29_29_756_237_132_29_73_29"},
    {6, 15, true, 30, "29_317_73_73_29_29_317_424_73_29_566_317_177_29_132_54"},
}};

// Tracks -1 (the practice song) to 19, stored from index 0.
inline constexpr int kFirstTrack = -1;
inline constexpr int kLastTrack = 19;
inline constexpr int kTrackCount = kLastTrack - kFirstTrack + 1;

// The music and levels content fills titles, files and guidelines; until
// then every track has a neutral title and file name. The web links of songs
// and artists are settings (MusicLinks.h), not part of the tables.
struct OfficialSongRow {
    std::string_view title;
    std::string_view file;
    int artist;
    int bpm;
    float beatOffset;
    std::string_view guidelines;
    // The length of the shipped level data of the official level on this track
    // (0: not checked until the official levels ship).
    unsigned levelDataLength;
};

inline constexpr std::array<OfficialSongRow, kTrackCount> kOfficialSongs{{
    {"Warm Up", "track_practice.mp3", 2, 130, 0, "", 0}, {"Track 1", "track01.mp3", 3, 160, 0, "", 0},
    {"Track 2", "track02.mp3", 0, 142, 0, "", 0},        {"Track 3", "track03.mp3", 4, 163, 0, "", 0},
    {"Track 4", "track04.mp3", 0, 145, 0, "", 0},        {"Track 5", "track05.mp3", 0, 142, 0, "", 0},
    {"Track 6", "track06.mp3", 0, 170, 0, "", 0},        {"Track 7", "track07.mp3", 1, 178, 0, "", 0},
    {"Track 8", "track08.mp3", 1, 143, 0, "", 0},        {"Track 9", "track09.mp3", 0, 140, 0, "", 0},
    {"Track 10", "track10.mp3", 0, 130, 0, "", 0},       {"Track 11", "track11.mp3", 1, 140, 0.1f, "", 0},
    {"Track 12", "track12.mp3", 5, 130, 0, "", 0},       {"Track 13", "track13.mp3", 1, 170, 0.07f, "", 0},
    {"Track 14", "track14.mp3", 5, 130, 0, "", 0},       {"Track 15", "track15.mp3", 5, 130, 0, "", 0},
    {"Track 16", "track16.mp3", 1, 130, 0, "", 0},       {"Track 17", "track17.mp3", 1, 130, 0, "", 0},
    {"Track 18", "track18.mp3", 5, 130, 0, "", 0},       {"Track 19", "track19.mp3", 1, 130, 0, "", 0},
    {"Track 20", "track20.mp3", 6, 130, 0, "", 0},
}};

struct ArtistRow {
    std::string_view name;
};

// The artist who has no video channel and no social page.
inline constexpr int kArtistWithoutChannels = 2;

inline constexpr std::array<ArtistRow, 7> kArtists{{
    {"Artist 1"},
    {"Artist 2"},
    {"Artist 3"},
    {"Artist 4"},
    {"Artist 5"},
    {"Artist 6"},
    {"Artist 7"},
}};

}  // namespace state
