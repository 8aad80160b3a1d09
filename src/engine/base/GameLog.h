#pragma once
// The game's log: one line for each thing that went wrong (a save that did not
// load, a missing resource, a failed request, no sound device), naming the
// place and the file or object. Every line goes to standard error and, once the
// host has named a folder, to a small log file there that a player can send
// with a support mail. The file rotates: past its size limit it becomes the
// one older copy and a new file starts.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class GameLog {
  public:
    static constexpr std::string_view kFileName = "zarvix.log";
    static constexpr std::string_view kOlderSuffix = ".1";
    // A few thousand lines; the older copy doubles what is kept.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    // The folder of the log file, created when needed; "" keeps the log to
    // standard error alone (the default, and what tests start with).
    static void setFolder(std::string folder);
    static std::string filePath();  // "" without a folder

    // "<place>: <what>", on one line: line breaks in the text become spaces,
    // so a name that came from outside cannot forge a line of its own.
    static void write(std::string_view place, std::string_view what);
};

}  // namespace engine
