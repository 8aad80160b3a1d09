// The generated song table against what the game fixes: tempos, beat offsets and artists of
// the official tracks, and beat markers that a level can pulse to from its first beat to its end.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/OfficialSongs.h"

namespace {

using zv::content::kOfficialArtists;
using zv::content::kOfficialSongs;

constexpr double kLongestLevelSeconds = 100.0;

std::vector<double> numbers(std::string_view text) {
    std::vector<double> out;
    std::string s(text);
    size_t start = 0;
    while (start < s.size()) {
        size_t end = s.find('~', start);
        if (end == std::string::npos) end = s.size();
        out.push_back(std::strtod(s.substr(start, end - start).c_str(), nullptr));
        start = end + 1;
    }
    return out;
}

TEST(OfficialSongs, FollowTheFixedTable) {
    // Track -1 first, then 0 to 19.
    const int artists[] = {2, 3, 0, 4, 0, 0, 0, 1, 1, 0, 0, 1, 5, 1, 5, 5, 1, 1, 5, 1, 6};
    const double tempos[] = {130, 160, 142, 163, 145, 142, 170, 178, 143, 140, 130,
                             140, 130, 170, 130, 130, 130, 130, 130, 130, 130};
    ASSERT_EQ(kOfficialSongs.size(), 21u);
    ASSERT_EQ(kOfficialArtists.size(), 7u);
    std::set<std::string_view> files;
    for (size_t i = 0; i < kOfficialSongs.size(); ++i) {
        const auto& song = kOfficialSongs[i];
        SCOPED_TRACE(std::string(song.title));
        EXPECT_EQ(song.track, static_cast<int>(i) - 1);
        EXPECT_EQ(song.artist, artists[i]);
        EXPECT_EQ(song.tempo, tempos[i]);
        float offset = song.track == 10 ? 0.1f : song.track == 12 ? 0.07f : 0.0f;
        EXPECT_FLOAT_EQ(song.beatOffset, offset);
        EXPECT_FALSE(song.title.empty());
        EXPECT_TRUE(song.file.ends_with(".mp3"));
        EXPECT_TRUE(files.insert(song.file).second) << "file used twice";
    }
    EXPECT_EQ(zv::content::kMenuMusicFile, "menuLoop.mp3");
    EXPECT_EQ(zv::content::kVaultMusicFile, "secretLoop.mp3");
}

TEST(OfficialSongs, MarkersRunFromTheFirstBeatPastTheLongestLevel) {
    for (const auto& song : kOfficialSongs) {
        SCOPED_TRACE(std::string(song.title));
        if (song.track < 0) {
            EXPECT_TRUE(song.beats.empty());  // nothing pulses in practice mode
            continue;
        }
        std::vector<double> v = numbers(song.beats);
        ASSERT_GE(v.size(), 2u);
        ASSERT_EQ(v.size() % 2, 0u);
        EXPECT_NEAR(v[0], song.beatOffset, 0.005);
        EXPECT_EQ(v[1], 1.0);  // the level opens on a downbeat
        EXPECT_GT(v[v.size() - 2], kLongestLevelSeconds);
        double beat = 60.0 / song.tempo;
        double longestGap = 0.0;
        for (size_t i = 0; i < v.size(); i += 2) {
            double w = v[i + 1];
            EXPECT_TRUE(w == 0.8 || w == 0.9 || w == 1.0) << "weight " << w;
            if (i > 0) {
                EXPECT_GT(v[i], v[i - 2]);
                longestGap = std::max(longestGap, v[i] - v[i - 2]);
            }
        }
        // Breaks may thin the pulse, but never leave a level without one for long.
        EXPECT_LE(longestGap, 8 * beat);
    }
}

}  // namespace
