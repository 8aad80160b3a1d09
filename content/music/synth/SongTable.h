#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv::music {

// One row of songs.tsv: an official song (tracks 0 to 19), the practice song (track -1) or
// one of the menu loops.
struct SongEntry {
    std::string id;  // "-1" to "19", or a loop's name such as "menu"
    bool loop = false;
    std::string file;
    double tempo = 0.0;
    double beatOffset = 0.0;  // song time of the first downbeat, in seconds
    int artist = -1;          // -1 for the menu loops
    std::string title;
    std::string score;  // file name inside the scores folder

    std::optional<int> track() const;  // the official track index, when the id is one
};

struct SongTableResult {
    std::vector<SongEntry> songs;
    std::vector<std::string> artists;
    std::string error;
};

// Reads the tab-separated song and artist tables; lines starting with '#' are comments.
class SongTable {
  public:
    static SongTableResult read(const std::string& songsPath, const std::string& artistsPath);
    static const SongEntry* find(const std::vector<SongEntry>& songs, const std::string& id);
};

}  // namespace zv::music
