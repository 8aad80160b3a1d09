/*
 * Turns the tab-separated artist and song tables into one result, and finds a song by its id.
 * Artists are read first, since each song's artist index is checked against them. Reading stops at
 * the first fault and keeps what came before it, so callers must test the error text before using
 * the lists.
 */
#include "SongTable.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace zv::music {
namespace {

constexpr size_t kSongColumns = 8;
constexpr size_t kArtistColumns = 2;

std::vector<std::vector<std::string>> rows(const std::string& path, std::string& error) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> out;
    if (!in) {
        error = "cannot open " + path;
        return out;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream s(line);
        std::string cell;
        // Empty cells are dropped, so doubled tabs can line up columns; a column without a value
        // needs a placeholder such as "-".
        while (std::getline(s, cell, '\t'))
            if (!cell.empty()) cells.push_back(cell);
        out.push_back(cells);
    }
    return out;
}

// Succeeds only when the whole cell is a number: "120" passes, "120bpm" stops early and fails.
bool number(const std::string& s, double& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::optional<int> SongEntry::track() const {
    int v = 0;
    auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), v);
    if (ec != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return v;
}

SongTableResult SongTable::read(const std::string& songsPath, const std::string& artistsPath) {
    SongTableResult result;
    for (const auto& cells : rows(artistsPath, result.error)) {
        // The index column must equal the count read so far, which makes it the position in the
        // list.
        if (cells.size() != kArtistColumns || cells[0] != std::to_string(result.artists.size())) {
            result.error = artistsPath + ": artists must be listed as index and name, from 0 in order";
            return result;
        }
        result.artists.push_back(cells[1]);
    }
    if (!result.error.empty()) return result;
    for (const auto& c : rows(songsPath, result.error)) {
        SongEntry e;
        double artist = -1.0;
        // A "-" in the artist column skips the parse, so artist stays at -1.
        if (c.size() != kSongColumns || (c[1] != "song" && c[1] != "loop") || !number(c[3], e.tempo) ||
            !number(c[4], e.beatOffset) || !(c[5] == "-" || number(c[5], artist))) {
            result.error = songsPath + ": bad row starting " + (c.empty() ? "" : c[0]);
            return result;
        }
        e.id = c[0];
        e.loop = c[1] == "loop";
        e.file = c[2];
        e.artist = static_cast<int>(artist);
        e.title = c[6];
        e.score = c[7];
        if (e.artist >= static_cast<int>(result.artists.size())) {
            result.error = songsPath + ": unknown artist for " + e.id;
            return result;
        }
        result.songs.push_back(e);
    }
    return result;
}

// The pointer refers into the given vector and lasts only while that vector is unchanged; null
// means no such id.
const SongEntry* SongTable::find(const std::vector<SongEntry>& songs, const std::string& id) {
    for (const SongEntry& s : songs)
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace zv::music
