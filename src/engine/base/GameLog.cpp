/*
 * Builds one line of text from a place and a message, prints it to standard error and, when a
 * folder is set, appends it with a UTC time to a file in that folder. The folder and the lock sit
 * in one shared state object, and the lock is held through both outputs, so lines from several
 * threads neither mix nor race with the size check that rotates the file. File errors are
 * swallowed: a log that cannot be written must not stop the caller.
 */
#include "engine/base/GameLog.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProgram = "zarvix";

// Loaders and the HTTP worker write from their own threads.
struct LogState {
    std::mutex mutex;
    std::string folder;
};

// Built on first use, so code that logs during static initialisation still finds a constructed
// mutex.
LogState& state() {
    static LogState instance;
    return instance;
}

std::string oneLine(std::string_view place, std::string_view what) {
    std::string line;
    line.reserve(place.size() + what.size() + 2);
    line.append(place).append(": ").append(what);
    // Each break character is replaced one for one: "a\r\nb" becomes "a", two spaces, "b".
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    // gmtime_r fills the caller's struct, whereas gmtime shares one static buffer between threads.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// Call with the state lock held: the size check, the rename and the append must act on the same
// file.
void appendToFile(const std::string& folder, const std::string& line) {
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path path = fs::path(folder) / GameLog::kFileName;
    const std::string entry = utcStamp() + " " + line + "\n";
    // A file that does not exist yet sets the error, which skips the rotation below. On success
    // the call clears any error left by create_directories.
    std::uintmax_t size = fs::file_size(path, error);
    // The new entry is counted before it is written, so with a limit of 262144 bytes a file of
    // 262100 and an entry of 60 rotates first. The rename replaces the earlier older copy.
    if (!error && size + entry.size() > GameLog::kMaxFileBytes) {
        fs::rename(path, fs::path(path.string() + std::string(GameLog::kOlderSuffix)), error);
    }
    std::ofstream(path, std::ios::binary | std::ios::app) << entry;
}

}  // namespace

void GameLog::setFolder(std::string folder) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.folder = std::move(folder);
}

std::string GameLog::filePath() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.folder.empty() ? std::string() : (fs::path(s.folder) / GameLog::kFileName).string();
}

void GameLog::write(std::string_view place, std::string_view what) {
    const std::string line = oneLine(place, what);
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kProgram.size()), kProgram.data(), line.c_str());
    std::fflush(stderr);
    if (!s.folder.empty()) appendToFile(s.folder, line);
}

}  // namespace engine
