// zv_levelc: compiles one official level source into its stored form,
// gathers the compiled levels into the official level data and the header
// of their expected lengths, and writes the load strings (the star table of
// the rated levels the local service starts with).

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "LevelBuilder.h"
#include "LevelCheck.h"
#include "LevelPack.h"
#include "LevelSource.h"
#include "content/OfficialSongs.h"
#include "content/Seed.h"
#include "state/levels/LevelTools.h"

using namespace zv::levels;

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "zv_levelc: %s\n", message.c_str());
    return 1;
}

// Nothing is returned only when the file cannot be opened; an empty file gives an empty string.
// Binary mode keeps the line ends as they are on every platform.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside and then renamed, so that a failed step leaves no half file for the next build.
bool writeFile(const std::string& path, const std::string& text) {
    std::string temp = path + ".part";
    {
        // The inner block closes the stream before the rename, which Windows refuses for a file
        // that is still open.
        std::ofstream out(temp, std::ios::binary);
        out << text;
        // Buffered output may fail only once it is handed to the system, so the flush has to
        // succeed before the rename touches the target. On failure the old target stays as it was.
        if (!out.flush()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

std::optional<SongTiming> songOf(int track) {
    for (const auto& song : zv::content::kOfficialSongs)
        if (song.track == track) return SongTiming{song.tempo, song.beatOffset, std::string(song.beats)};
    return std::nullopt;
}

int compile(const std::string& library, const std::string& source, const std::string& out,
            const std::string& plainOut) {
    LevelSource level;
    // The library is parsed first, into the same object, so that the source can use its phrases
    // and block families. The file and events it left are then cleared, or the library's own
    // events would be built into the level.
    if (auto error = LevelSourceParser::parseFile(library, level)) return fail(error->text());
    level.file.clear();
    level.events.clear();
    if (auto error = LevelSourceParser::parseFile(source, level)) return fail(error->text());
    // Level N plays track N - 1; the source names it only to be read.
    int track = level.id - 1;
    // A track of -2 skips the check; another value must fit the id, so level 5 has to name track
    // 4.
    if (level.track != -2 && level.track != track)
        return fail(source + ": level " + std::to_string(level.id) + " plays track " + std::to_string(track));
    std::optional<SongTiming> song = songOf(track);
    if (!song) return fail(source + ": no song for track " + std::to_string(track));

    CompiledLevel compiled;
    if (auto error = LevelBuilder::build(level, *song, compiled)) return fail(error->text());
    std::vector<std::string> problems = checkLevel(compiled);
    // Every problem is printed before giving up, so one run shows them all. Nothing has been
    // written by then, so a level that fails the check leaves earlier output alone.
    for (const std::string& p : problems) std::fprintf(stderr, "%s: %s\n", source.c_str(), p.c_str());
    if (!problems.empty()) return 1;

    std::optional<PackedLevel> packed = packLevel(compiled.id, compiled.levelString);
    if (!packed) return fail(source + ": the compressed level does not start with the shared gzip header");
    // The optional plain string goes first and the compiled file last, so a new compiled file
    // means that the steps before it succeeded.
    if (!plainOut.empty() && !writeFile(plainOut, compiled.levelString))
        return fail("cannot write " + plainOut);
    if (!writeFile(out, compiledFileText(*packed))) return fail("cannot write " + out);
    std::printf("level %2d: %6.2f s, %zu objects (%d triggers), %d coins, %zu characters\n", compiled.id,
                compiled.seconds, compiled.objects.size(), compiled.triggers, compiled.coins, packed->length);
    return 0;
}

int pack(const std::vector<std::string>& inputs, const std::string& plist, const std::string& header) {
    std::vector<PackedLevel> levels;
    for (const std::string& path : inputs) {
        std::optional<std::string> text = readFile(path);
        if (!text) return fail("cannot read " + path);
        std::optional<PackedLevel> level = readCompiledFile(*text);
        if (!level) return fail(path + " is no compiled level");
        for (const PackedLevel& other : levels)
            if (other.id == level->id) return fail("level " + std::to_string(level->id) + " is given twice");
        levels.push_back(std::move(*level));
    }
    // Sorting makes both outputs independent of the order in which the inputs were named.
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    if (!writeFile(plist, levelDataPlist(levels))) return fail("cannot write " + plist);
    if (!writeFile(header, levelLengthsHeader(levels))) return fail("cannot write " + header);
    return 0;
}

// "LoadData.plist": the online star table holds every seeded level that has stars.
int loadData(const std::string& plist) {
    std::string pairs;
    // The index is the level's distance from the first seeded id. With stars {0, 3} the first
    // level is skipped and the text is the second level's id, a comma and 3; no comma leads, as
    // the separator waits for earlier text.
    for (std::size_t i = 0; i < zvserver::kSeedLevelStars.size(); ++i) {
        if (zvserver::kSeedLevelStars[i] <= 0) continue;
        if (!pairs.empty()) pairs += ",";
        pairs += std::to_string(zvserver::kFirstSeedLevel + static_cast<std::int64_t>(i)) + "," +
                 std::to_string(zvserver::kSeedLevelStars[i]);
    }
    const std::string key = std::to_string(state::LevelTools::kStarTableLoadString);
    if (!writeFile(plist, stringPlist({{key, state::LevelTools::storedStarTable(pairs)}})))
        return fail("cannot write " + plist);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Compiles the official levels"};
    // Exactly one subcommand must be given, which lets the end of main take pack for granted once
    // the other two are ruled out.
    app.require_subcommand(1);

    std::string library, source, out, plain;
    CLI::App* compileCmd = app.add_subcommand("compile", "one level source to its stored form");
    compileCmd->add_option("--library", library, "the shared phrases and block families")->required();
    compileCmd->add_option("--source", source, "the level source")->required();
    compileCmd->add_option("--out", out, "the compiled level")->required();
    // The one option of compile that may be left out; plain then stays empty, and compile takes
    // that as no request for the file.
    compileCmd->add_option("--level-string", plain, "also write the plain level string here");

    std::vector<std::string> inputs;
    std::string plist, header;
    CLI::App* packCmd =
        app.add_subcommand("pack", "compiled levels to the level data and the lengths header");
    packCmd->add_option("inputs", inputs, "compiled levels")->required();
    packCmd->add_option("--plist", plist, "the level data to write")->required();
    packCmd->add_option("--header", header, "the lengths header to write")->required();

    std::string loadPlist;
    CLI::App* loadCmd = app.add_subcommand("loaddata", "the load strings the game ships");
    loadCmd->add_option("--plist", loadPlist, "the load strings to write")->required();

    // The macro returns from main itself on a bad command line or on --help, so the lines below
    // see only parsed values.
    CLI11_PARSE(app, argc, argv);
    if (*compileCmd) return compile(library, source, out, plain);
    if (*loadCmd) return loadData(loadPlist);
    return pack(inputs, plist, header);
}
