// zv_synth: renders a score of the song table to an audio file, or writes the generated
// header that gives the game the song table and the beat markers of every official song.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "AudioFile.h"
#include "BeatMarkers.h"
#include "Master.h"
#include "Renderer.h"
#include "ScoreParser.h"
#include "SongTable.h"

using namespace zv::music;

namespace {

// The audio check accepts only files at 44.1 kHz, so a change here needs one there too.
constexpr double kSampleRate = 44100.0;
constexpr double kPlaybackLead = 0.120;  // the player starts a song this far into its file

struct Inputs {
    std::string songs, artists, scores;
};

// Returns the exit code, so that callers can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "zv_synth: %s\n", message.c_str());
    return 1;
}

// On failure the result is empty and error names the score file; on success error is left
// untouched.
std::optional<Score> loadScore(const Inputs& in, const SongEntry& song, std::string& error) {
    ParseResult parsed = ScoreParser::parseFile(in.scores + "/" + song.score);
    if (!parsed.score) {
        error = song.score + ": " + parsed.error;
        return std::nullopt;
    }
    // The tempo is kept in both the score and the table. The audio follows the score while the
    // generated header takes the table's value, so a mismatch would put the game out of step with
    // the music.
    if (std::fabs(parsed.score->tempo - song.tempo) > 1e-9) {
        error = song.score + ": tempo differs from the song table";
        return std::nullopt;
    }
    return parsed.score;
}

int render(const Inputs& in, const std::string& id, const std::string& out) {
    auto start = std::chrono::steady_clock::now();
    // The table, the id and the score are all checked before the slow rendering starts, and
    // nothing is written if one of them fails.
    SongTableResult table = SongTable::read(in.songs, in.artists);
    if (!table.error.empty()) return fail(table.error);
    const SongEntry* song = SongTable::find(table.songs, id);
    if (!song) return fail("no song " + id + " in the table");
    std::string error;
    std::optional<Score> score = loadScore(in, *song, error);
    if (!score) return fail(error);

    Arrangement arrangement = Arranger::arrange(*score);
    RenderOptions options;
    options.sampleRate = kSampleRate;
    options.loop = song->loop;
    // Puts the first downbeat where the player expects it: with an offset of 0.5 s it falls 0.620
    // s into the file, and the player's start at 0.120 s leaves exactly the offset.
    options.leadSeconds = kPlaybackLead + song->beatOffset;
    StereoBuffer mix = Renderer::render(*score, arrangement, options);
    // Mastering comes before the loop is cut, so the kept pass is processed with its neighbours
    // still around it and not from a cold start.
    Master::finish(mix, kSampleRate);
    if (song->loop) {
        // Keep the middle pass: its start carries the tails of the pass before, so the end joins the start.
        size_t pass = static_cast<size_t>(Renderer::loopSamples(*score, arrangement, kSampleRate));
        // With a pass of 1000 samples this keeps samples 1000 to 1999, so the mix must hold at
        // least two passes. A new vector is built first because the range lies inside the vector
        // being replaced. Both channels must be cut alike.
        mix.left = std::vector<float>(mix.left.begin() + pass, mix.left.begin() + 2 * pass);
        mix.right = std::vector<float>(mix.right.begin() + pass, mix.right.begin() + 2 * pass);
    }
    // The writer hands back an error message, and an empty one means success.
    std::string written = AudioFile::write(out, mix, static_cast<int>(kSampleRate));
    if (!written.empty()) return fail(written);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %d bars, %.1f s of audio in %.1f s\n", song->file.c_str(), score->totalBars(),
                static_cast<double>(mix.size()) / kSampleRate, seconds);
    return 0;
}

// Quotes a text as a C++ literal, escaping quotes and backslashes: a title say "hi" becomes "say
// \"hi\"". Line breaks need no care, since the table is read line by line.
std::string cppString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Writes songs with a numeric id to the song array and the others as named file constants. The
// scores are loaded only for the array, as just those entries carry beat markers.
int header(const Inputs& in, const std::string& out) {
    SongTableResult table = SongTable::read(in.songs, in.artists);
    if (!table.error.empty()) return fail(table.error);
    // The map sorts by track, so the practice song at -1 comes first in the array. If an id occurs
    // twice the later row wins. The pointers refer into table.songs, which must stay unchanged.
    std::map<int, const SongEntry*> tracks;
    std::map<std::string, const SongEntry*> loops;
    for (const SongEntry& s : table.songs) {
        if (s.track())
            tracks[*s.track()] = &s;
        else
            loops[s.id] = &s;
    }
    std::string body;
    for (const auto& [track, song] : tracks) {
        std::string error;
        std::optional<Score> score = loadScore(in, *song, error);
        if (!score) return fail(error);
        // The practice song loops under practice mode, where nothing pulses: it has no markers.
        std::string beats;
        if (!song->loop)
            beats = BeatMarkers::format(
                BeatMarkers::fromArrangement(*score, Arranger::arrange(*score), song->beatOffset));
        char numbers[96];
        // The second f in each format is the float suffix of the generated literal: a tempo of 128
        // is written as 128.0000f.
        std::snprintf(numbers, sizeof numbers, "%d, %d, %.4ff, %.4ff, ", track, song->artist, song->tempo,
                      song->beatOffset);
        body += "    {" + std::string(numbers) + cppString(song->title) + ", " + cppString(song->file) +
                ",\n     " + cppString(beats) + "},\n";
    }
    std::string artists;
    for (const std::string& a : table.artists) artists += "    " + cppString(a) + ",\n";
    std::string loopNames;
    for (const auto& [name, song] : loops) {
        // The loop's id becomes part of an identifier, menu giving kMenuMusicFile, so ids may hold
        // only letters, digits and underscores. The id cannot be empty here, because the reader
        // drops empty cells and then rejects the short row.
        std::string constant = name;
        constant[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(constant[0])));
        loopNames +=
            "inline constexpr std::string_view k" + constant + "MusicFile = " + cppString(song->file) + ";\n";
    }

    // Opening the file truncates it, so this waits until every score has loaded; a bad score
    // leaves an earlier header as it was.
    std::ofstream f(out);
    f << "// Generated from content/music at build time: the official songs and their beat markers.\n"
         "#pragma once\n\n#include <array>\n#include <string_view>\n\nnamespace zv::content {\n\n"
         "struct OfficialSong {\n"
         "    int track;               // -1 is the practice song\n"
         "    int artist;              // index into kOfficialArtists\n"
         "    float tempo;             // beats per minute\n"
         "    float beatOffset;        // song time of the first downbeat, seconds\n"
         "    std::string_view title;\n"
         "    std::string_view file;\n"
         "    std::string_view beats;  // marker times and weights joined by '~'\n"
         "};\n\n"
      << "inline constexpr std::array<OfficialSong, " << tracks.size() << "> kOfficialSongs{{\n"
      << body << "}};\n\n"
      << "inline constexpr std::array<std::string_view, " << table.artists.size() << "> kOfficialArtists{{\n"
      << artists << "}};\n\n"
      << loopNames << "\n}  // namespace zv::content\n";
    // A file that could not be opened is also caught here, since writing to a failed stream does
    // nothing and keeps its failed state.
    if (!f) return fail("cannot write " + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the game's music from its scores."};
    // Exactly one subcommand must be given, which is why the last line of main can take header for
    // granted when render was not chosen.
    app.require_subcommand(1);
    Inputs in;
    std::string id, out;
    // Both subcommands bind to the same variables; this works because only one of them is parsed
    // in a run.
    auto addInputs = [&](CLI::App* cmd) {
        cmd->add_option("--songs", in.songs, "song table")->required();
        cmd->add_option("--artists", in.artists, "artist table")->required();
        cmd->add_option("--scores", in.scores, "folder of the scores")->required();
        cmd->add_option("--out", out, "file to write")->required();
    };
    CLI::App* renderCmd = app.add_subcommand("render", "render one song of the table");
    addInputs(renderCmd);
    renderCmd->add_option("--id", id, "the song's id in the table")->required();
    CLI::App* headerCmd =
        app.add_subcommand("header", "write the song table and beat markers as a C++ header");
    addInputs(headerCmd);
    // Leaves main at this point on a bad command line or a help request, so the code below can
    // rely on the required options.
    CLI11_PARSE(app, argc, argv);
    if (renderCmd->parsed()) return render(in, id, out);
    return header(in, out);
}
