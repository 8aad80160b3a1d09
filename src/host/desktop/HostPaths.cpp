/*
 * Works out the folders for saved data, logs and resources, and tests that the data folder can be
 * written. The environment is read through a function passed in, so the XDG lookup depends only on
 * its arguments. Finding a folder creates nothing; prepareDataFolder is the step that touches the
 * disk.
 */
#include "host/desktop/HostPaths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "zarvix";
constexpr const char* kProbeFile = ".write-check";
}  // namespace

std::optional<std::string> readEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    // Copied at once, since a later change to the environment may overwrite getenv's buffer.
    return std::string(value);
}

namespace {
// The game's folder under an XDG base folder: the variable when it is an
// absolute path, else the fallback under $HOME.
std::optional<fs::path> xdgFolder(const char* variable, const fs::path& underHome, const EnvReader& env) {
    // Unset, empty and relative values are all treated alike and fall through to HOME, which must
    // pass the same tests.
    if (auto xdg = env(variable); xdg && !xdg->empty() && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / kAppFolder;
    if (auto home = env("HOME"); home && !home->empty() && fs::path(*home).is_absolute())
        return fs::path(*home) / underHome / kAppFolder;
    return std::nullopt;
}
}  // namespace

std::optional<fs::path> dataFolder(const std::string& override, const EnvReader& env) {
    // An explicit folder is used as it stands: a relative path is allowed and no "zarvix" is
    // appended.
    if (!override.empty()) return fs::path(override);
    return xdgFolder("XDG_DATA_HOME", fs::path(".local") / "share", env);
}

std::optional<fs::path> stateFolder(const EnvReader& env) {
    return xdgFolder("XDG_STATE_HOME", fs::path(".local") / "state", env);
}

std::optional<std::string> prepareDataFolder(const fs::path& folder) {
    std::error_code error;
    // A folder that already exists is no error here.
    fs::create_directories(folder, error);
    if (error) return error.message();
    if (!fs::is_directory(folder, error)) return "not a folder";
    // Permissions alone do not tell (read-only mounts, ACLs): write a file.
    fs::path probe = folder / kProbeFile;
    {
        // The inner block closes the stream before the probe file is removed. Flushing matters
        // because a buffered write would not show a full disk yet.
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out || !(out << "ok") || !out.flush()) {
            int saved = errno;
            return saved ? std::strerror(saved) : "cannot write a file there";
        }
    }
    fs::remove(probe, error);
    return std::nullopt;
}

fs::path programFolder() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // Without a readable /proc link, the working folder stands in.
    if (error) return fs::current_path(error);
    return exe.parent_path();
}

std::filesystem::path resourcesFolder(const std::filesystem::path& programDir) {
    fs::path beside = programDir / "resources";
    // For a program in /usr/bin this gives /usr/share/zarvix/resources.
    fs::path installed = programDir.parent_path() / "share" / "zarvix" / "resources";
    std::error_code ignored;
    if (!fs::is_directory(beside, ignored) && fs::is_directory(installed, ignored)) return installed;
    return beside;
}

}  // namespace host
