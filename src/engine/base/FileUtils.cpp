/*
 * Turns resource names into file paths and reads the files whole. A name is tried in each search
 * folder in order, first as its "-hd" variant when the content scale is at least 2, then as it
 * stands. Hits are cached by name and variant, so whatever changes the search folders must also
 * clear the cache. Failures come back as empty results rather than exceptions.
 */
#include "engine/base/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Director.h"

namespace engine {

namespace {
constexpr std::string_view kHdSuffix = "-hd";
constexpr float kHdScale = 2;

// An empty folder stays empty, since a lone slash would turn it into the file system's root.
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}
}  // namespace

FileUtils* FileUtils::get() {
    static FileUtils instance;
    return &instance;
}

// Runs at the first `get`, so the variable has to be set before that. A later `setSearchPaths`
// drops this folder too.
FileUtils::FileUtils() {
    if (const char* env = std::getenv("ZV_RESOURCES"); env && *env) searchPaths_.push_back(withSlash(env));
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_.clear();
    for (auto& f : folders) searchPaths_.push_back(withSlash(std::move(f)));
    cache_.clear();
}

void FileUtils::addSearchPath(const std::string& folder) {
    searchPaths_.push_back(withSlash(folder));
    cache_.clear();
}

std::string FileUtils::hdVariant(std::string_view name) {
    std::size_t slash = name.find_last_of('/');
    std::size_t dot = name.find_last_of('.');
    // A dot in a folder name is no extension: "ui.v2/button" becomes "ui.v2/button-hd", while
    // "ui/button.png" becomes "ui/button-hd.png".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) dot = name.size();
    std::string out(name.substr(0, dot));
    out += kHdSuffix;
    out += name.substr(dot);
    return out;
}

// The file is taken as a neighbour of the anchor: "bg.png" with "ui/menu.plist" gives "ui/bg.png".
std::string FileUtils::fullPathFromRelativeFile(std::string_view relative, std::string_view anchorPath) {
    if (!relative.empty() && relative.front() == '/') return std::string(relative);
    std::size_t slash = anchorPath.find_last_of('/');
    if (slash == std::string_view::npos) return std::string(relative);
    return std::string(anchorPath.substr(0, slash + 1)) + std::string(relative);
}

bool FileUtils::isFileExist(const std::string& path) const {
    // With an error code the check returns false on failure instead of throwing. Folders do not
    // count as files.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string FileUtils::findInSearchPaths(const std::string& name) const {
    if (!name.empty() && name.front() == '/') return isFileExist(name) ? name : std::string();
    for (const auto& folder : searchPaths_) {
        std::string candidate = folder + name;
        if (isFileExist(candidate)) return candidate;
    }
    return {};
}

ResolvedFile FileUtils::resolve(std::string_view name) {
    return resolve(name, Director::get()->getContentScaleFactor());
}

ResolvedFile FileUtils::resolve(std::string_view name, float contentScale) {
    if (name.empty()) return {};
    bool wantHd = contentScale >= kHdScale;
    // The prefix keeps the two variants apart, so a change of scale cannot return the other one's
    // path.
    std::string key = (wantHd ? "2:" : "1:") + std::string(name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    ResolvedFile found;
    if (wantHd) {
        // All folders are searched for the HD file first, so one in a later folder wins over a
        // plain file in an earlier one.
        std::string hd = findInSearchPaths(hdVariant(name));
        if (!hd.empty()) found = {hd, kHdScale};
    }
    if (!found) {
        std::string plain = findInSearchPaths(std::string(name));
        if (!plain.empty()) found = {plain, 1};
    }
    // Misses are not remembered: a resource may be written later (tests, downloads).
    if (found) cache_.emplace(std::move(key), found);
    return found;
}

std::optional<std::string> FileUtils::getFileData(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file sets only the fail bit of `out`, which is not tested, so it gives empty text
    // and not nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

std::optional<std::string> FileUtils::readResource(std::string_view name) {
    ResolvedFile file = resolve(name);
    if (!file) return std::nullopt;
    return getFileData(file.path);
}

void FileUtils::setWritablePath(std::string folder) {
    writablePath_ = withSlash(std::move(folder));
}

}  // namespace engine
