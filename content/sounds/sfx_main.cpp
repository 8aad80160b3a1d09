// zv_sfx: renders one sound effect of effects.txt to an Ogg Vorbis file, from the same
// instruments as the music.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "AudioFile.h"
#include "DrumVoice.h"
#include "Reverb.h"
#include "ScoreParser.h"
#include "SynthVoice.h"

using namespace zv::music;

namespace {

constexpr double kSampleRate = 44100.0;
// 10 to the power of -1.5 / 20 is about 0.841.
constexpr double kPeak = 0.84;  // about -1.5 dBFS
constexpr double kFadeSeconds = 0.02;

// Returns the exit status, so a caller can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "zv_sfx: %s\n", message.c_str());
    return 1;
}

// The instrument of a layer line, read with the score's own instrument syntax.
std::optional<Instrument> layerInstrument(const std::string& line, std::string& error) {
    // Cuts away any indentation before the word, so the parser sees a line that begins with
    // "layer". The line must contain that word, which render() has checked by then.
    return ScoreParser::parseInstrument("layer" + line.substr(line.find("layer") + 5), error);
}

// Reads the file in one pass, carrying the current effect and layer from line to line. Notes add
// up in mix, and a scaled copy goes to send, which feeds the reverb once all notes are in.
int render(const std::string& source, const std::string& name, const std::string& out) {
    std::ifstream in(source);
    if (!in) return fail("cannot open " + source);
    StereoBuffer mix, send;
    std::optional<Instrument> layer;
    bool inEffect = false, found = false;
    double roomSize = 0.5, roomSend = 0.0;
    uint32_t seed = 1;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string head;
        if (!(words >> head) || head[0] == '#') continue;
        std::string where = source + ":" + std::to_string(lineNo) + ": ";
        if (head == "effect") {
            std::string file, room;
            double seconds = 0.0;
            words >> file >> seconds;
            inEffect = file == name;
            // A header with another name also ends the wanted effect, as inEffect has just become
            // false.
            if (!inEffect) continue;
            found = true;
            // The room part is optional; without it roomSend stays 0 and the reverb gets silence.
            if (words >> room && room == "room") words >> roomSize >> roomSend;
            // Fixes the length of the result: 0.5 seconds gives 22050 samples, and each note's
            // buffer is given the same size.
            mix.resize(static_cast<size_t>(seconds * kSampleRate));
            send.resize(mix.size());
        } else if (!inEffect) {
            // Lines of other effects are skipped unread, so a mistake in them cannot stop this
            // one.
            continue;
        } else if (head == "layer") {
            std::string error;
            layer = layerInstrument(line, error);
            if (!layer) return fail(where + error);
        } else if ((head == "note" || head == "hit") && layer) {
            // A hit gives only time and velocity, so it keeps pitch 60 and length 0.
            double at = 0, pitch = 60, length = 0, velocity = 1;
            if (head == "note")
                words >> at >> pitch >> length >> velocity;
            else
                words >> at >> velocity;
            // A missing or malformed number puts the stream in a failed state, which is caught
            // here for all the fields at once.
            if (!words) return fail(where + "expected numbers after " + head);
            // Each note is rendered alone so that it can be added to both mix and send.
            StereoBuffer dry;
            dry.resize(mix.size());
            int64_t start = static_cast<int64_t>(at * kSampleRate);
            if (layer->isDrum())
                DrumVoice::render(DrumPatch::from(*layer), velocity, length, kSampleRate, ++seed, dry, start);
            else
                SynthVoice::render(SynthPatch::from(*layer), pitch, -1.0, velocity, length, kSampleRate,
                                   ++seed, dry, start);
            for (size_t i = 0; i < mix.size(); ++i) {
                mix.left[i] += dry.left[i];
                mix.right[i] += dry.right[i];
                send.left[i] += dry.left[i] * static_cast<float>(roomSend);
                send.right[i] += dry.right[i] * static_cast<float>(roomSend);
            }
        } else {
            return fail(where + "unexpected " + head);
        }
    }
    if (!found) return fail("no effect " + name + " in " + source);
    Reverb room(roomSize, 0.4, kSampleRate);
    room.process(send, mix);
    float peak = 0.0f;
    for (size_t i = 0; i < mix.size(); ++i)
        peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    // Also reached by an effect without notes; going on would divide by a zero peak.
    if (peak <= 0.0f) return fail(name + " is silent");
    // Level to a fixed peak and fade the last moment so the tail never stops with a click.
    const size_t fade = static_cast<size_t>(kFadeSeconds * kSampleRate);
    for (size_t i = 0; i < mix.size(); ++i) {
        // Works in both directions: a peak of 0.42 is doubled, and one of 1.68 is halved.
        float g = static_cast<float>(kPeak) / peak;
        // The fade takes 882 samples and ends on a factor of 1/882. An effect shorter than that
        // starts already lowered: with 441 samples the first factor is 0.5.
        if (i + fade > mix.size()) g *= static_cast<float>(mix.size() - i) / static_cast<float>(fade);
        mix.left[i] *= g;
        mix.right[i] *= g;
    }
    std::string written = AudioFile::write(out, mix, static_cast<int>(kSampleRate));
    return written.empty() ? 0 : fail(written);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders one of the game's sound effects."};
    std::string source, name, out;
    app.add_option("--source", source, "the effects file")->required();
    app.add_option("--name", name, "the effect's file name")->required();
    app.add_option("--out", out, "file to write")->required();
    // On bad options, or on a request for help, this macro returns from main with the parser's
    // exit code.
    CLI11_PARSE(app, argc, argv);
    return render(source, name, out);
}
