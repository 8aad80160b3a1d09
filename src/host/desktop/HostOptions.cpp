/*
 * Turns an argument list into either a filled HostOptions or a reason to stop. CLI11 only splits
 * the arguments and gathers raw strings; the size, address, folder and seed are then checked here
 * one after another, and the first that fails decides the error. Every error passes through one
 * helper, so they share an exit code and a one-line form, while help and version text return with
 * exit code 0. The options are handed over only once all checks have passed.
 */
#include "host/desktop/HostOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>

namespace host {

namespace {
constexpr int kMinSide = 16;
constexpr int kMaxSide = 16384;

bool parseSide(std::string_view text, int& out) {
    // The digit test comes first because from_chars alone would accept a leading minus.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // An overflowing number such as 99999999999 is reported through error and leaves out
    // unwritten, so error is tested before the range.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= kMinSide && out <= kMaxSide;
}

// CLI11's messages may span lines; the programs promise one line.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Leaves options empty, which marks the run as stopped. An empty data folder, for example, gives
// "zarvix: --data-dir is empty (see --help)".
OptionsResult failure(HostProgram program, const std::string& why) {
    OptionsResult result;
    result.exitCode = 2;
    result.messageIsError = true;
    result.message = std::string(programName(program)) + ": " + oneLine(why) + " (see --help)";
    return result;
}
}  // namespace

bool isWebAddress(std::string_view text) {
    for (std::string_view scheme : {"http://", "https://"})
        if (text.size() > scheme.size() && text.substr(0, scheme.size()) == scheme) return true;
    return false;
}

const char* programName(HostProgram program) {
    return program == HostProgram::Desktop ? "zarvix" : "zarvix-drive";
}

std::optional<FrameSize> parseFrameSize(const std::string& text) {
    auto x = text.find('x');
    // Only a lowercase x separates the sides. For "1280x720" it is found at 4, giving "1280" and
    // "720"; "1280x720x2" leaves "720x2" as the height, which fails the digit test.
    if (x == std::string::npos) return std::nullopt;
    FrameSize size;
    if (!parseSide(std::string_view(text).substr(0, x), size.width) ||
        !parseSide(std::string_view(text).substr(x + 1), size.height))
        return std::nullopt;
    return size;
}

OptionsResult parseHostOptions(HostProgram program, const std::vector<std::string>& args) {
    const bool drive = program == HostProgram::Drive;
    CLI::App cli(drive ? "Zarvix's scripted driver: the game off screen, one command a line on standard input"
                       : "Zarvix, a rhythm platformer",
                 programName(program));
    cli.set_version_flag("--version", std::string(programName(program)) + " " ZV_VERSION);

    // Size and seed are collected as text so that their checks and error wording stay in this
    // function.
    std::string size, seed;
    HostOptions options;
    cli.add_option("--size", size, "Frame size in pixels, WxH (default 1280x720)");
    // An option registered for one program only is an unknown argument to the other, and so a
    // parse error there.
    if (!drive) cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--data-dir", options.dataDir, "Folder for saved files (default: the XDG data folder)");
    cli.add_option("--service-url", options.serviceUrl, "Address of the online service (http or https)");
    if (drive) cli.add_option("--seed", seed, "Seed of the game's random numbers");

    // CLI11 wants the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // CLI11 reports help and version by throwing. Both exceptions derive from Success, itself
        // a ParseError, so the handlers must run from the most derived to the least.
        cli.parse(reversed);
    } catch (const CLI::CallForVersion& version) {
        OptionsResult result;
        result.message = std::string(version.what()) + "\n";
        return result;
    } catch (const CLI::Success&) {
        OptionsResult result;
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& error) {
        return failure(program, error.what());
    }

    if (!size.empty()) {
        auto parsed = parseFrameSize(size);
        if (!parsed)
            return failure(program, "--size wants WxH with sides from " + std::to_string(kMinSide) + " to " +
                                        std::to_string(kMaxSide) + ", not \"" + size + "\"");
        options.size = *parsed;
    }
    if (!options.serviceUrl.empty() && !isWebAddress(options.serviceUrl))
        return failure(program, "--service-url wants an http:// or https:// address, not \"" +
                                    options.serviceUrl + "\"");
    // An empty folder would later be read as "use the XDG folder", so count tells an option given
    // with an empty value from one not given.
    if (cli.count("--data-dir") && options.dataDir.empty()) return failure(program, "--data-dir is empty");
    if (!seed.empty()) {
        long value = 0;
        auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
        // The end check refuses trailing text: "-7" is accepted, "12x" is not.
        if (error != std::errc() || end != seed.data() + seed.size())
            return failure(program, "--seed wants a whole number, not \"" + seed + "\"");
        options.seed = value;
    }
    OptionsResult result;
    result.options = std::move(options);
    return result;
}

}  // namespace host
