#pragma once
// The command line of the two programs: the window (or off-screen frame)
// size, where the data lives, the online service's address and, for the
// driver, the random seed. Parsing is a plain function so its rules are tested
// without a window.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class HostProgram { Desktop, Drive };

struct FrameSize {
    int width = 0;
    int height = 0;
    bool operator==(const FrameSize&) const = default;
};

inline constexpr FrameSize kDefaultFrameSize{1280, 720};

struct HostOptions {
    FrameSize size = kDefaultFrameSize;
    bool fullscreen = false;
    std::string dataDir;     // empty: the XDG data folder
    std::string serviceUrl;  // empty: the game's own default
    std::optional<long> seed;
};

// What the program does after parsing: run with `options`, or stop at once
// with `exitCode`, writing `message` (help and version to standard output,
// a one-line error to standard error).
struct OptionsResult {
    std::optional<HostOptions> options;
    int exitCode = 0;
    std::string message;
    bool messageIsError = false;
};

// `args` excludes the program name.
OptionsResult parseHostOptions(HostProgram program, const std::vector<std::string>& args);

// "1280x720" -> {1280, 720}; nothing for anything else or a side out of range.
std::optional<FrameSize> parseFrameSize(const std::string& text);

const char* programName(HostProgram program);

// An http:// or https:// address with something after the scheme: the only
// kind the service is reached at and the browser is asked to open.
bool isWebAddress(std::string_view text);

}  // namespace host
