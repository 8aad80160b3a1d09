/*
 * Keeps the two folder paths and does the file work on POSIX calls. The folders and the
 * replaceable write calls sit in function-local statics, which exist from their first use.
 * writeFileSafely carries the main path: fill a temporary file, sync it, close it, move the old
 * file to the backup if one is asked for, rename the new one into place, then sync the folder.
 * Failures come back as false or an empty optional, and reads and writes interrupted by a signal
 * are retried.
 */
#include "platform/files/FileOperation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <ctime>

namespace platform {

namespace {

constexpr std::string_view kTempSuffix = ".tmp";
constexpr mode_t kNewFileMode = 0666;  // narrowed by the process umask, as for any new file

std::string& filePath() {
    static std::string path;
    return path;
}

std::string& resourcePath() {
    static std::string path;
    return path;
}

std::string withSeparator(std::string folder) {
    // An empty folder stays empty, so names appended to it remain relative instead of starting at
    // the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

FileOperation::WriteCalls systemWriteCalls() {
    return {[](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
            [](int fd) { return ::fsync(fd); }};
}

bool writeAll(int fd, std::string_view bytes) {
    auto& write = FileOperation::writeCalls().write;
    // One write may take only part of the bytes, so the loop drops what was accepted and offers
    // the rest.
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // Zero bytes written counts as a failure too; retrying it could loop forever.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the renames durable; a folder that cannot be synced does not fail the save.
void syncFolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    // The slash is kept so that a file directly under the root gives "/" and not an empty name. A
    // bare file name means the current folder.
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void FileOperation::setFilePath(std::string folder) {
    filePath() = withSeparator(std::move(folder));
}

const std::string& FileOperation::getFilePath() {
    return filePath();
}

void FileOperation::setResourcePath(std::string folder) {
    resourcePath() = withSeparator(std::move(folder));
}

const std::string& FileOperation::getResourcePath() {
    return resourcePath();
}

std::optional<std::string> FileOperation::readFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool FileOperation::fileExists(const std::string& path) {
    struct stat info;
    // Only regular files count: a folder of that name gives false.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> FileOperation::keepAside(const std::string& path, std::string_view why) {
    if (!fileExists(path)) return std::nullopt;
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path + "." + std::string(why) + "-" + stamp;
    std::string target = base;
    // rename would silently replace an existing target, so a free name is looked for first: base,
    // then base-2, base-3 and so on.
    for (int n = 2; ::access(target.c_str(), F_OK) == 0; ++n) target = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) return std::nullopt;
    syncFolderOf(target);
    return target;
}

bool FileOperation::writeFileSafely(const std::string& path, std::string_view bytes,
                                    const std::string* backupPath) {
    const std::string temp = path + std::string(kTempSuffix);
    // O_TRUNC empties a temporary file that an interrupted save may have left behind.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return false;
    // The data has to reach the disk before the renames; otherwise a crash could leave `path`
    // naming a file without its contents. The sync is skipped once a write has failed, but the
    // close below still runs, so the descriptor is released either way.
    bool written = writeAll(fd, bytes) && writeCalls().fsync(fd) == 0;
    // A close that fails may mean the data never reached the disk.
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    bool movedToBackup = false;
    // With no file at `path` there is nothing to rotate, and an existing backup is left untouched.
    if (backupPath && fileExists(path)) {
        if (::rename(path.c_str(), backupPath->c_str()) != 0) {
            ::unlink(temp.c_str());
            return false;
        }
        // From here until the next rename nothing exists at `path`; the former file is found only
        // under the backup name, and is moved back from there if that rename fails.
        movedToBackup = true;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        if (movedToBackup) ::rename(backupPath->c_str(), path.c_str());
        ::unlink(temp.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool FileOperation::copyFile(const std::string& from, const std::string& to) {
    // The source is read completely before the target is touched, so a failed read leaves `to` as
    // it was.
    std::optional<std::string> bytes = readFile(from);
    return bytes && writeFileSafely(to, *bytes);
}

// Handing out a reference lets a caller replace either call in place; resetWriteCalls() puts the
// system ones back.
FileOperation::WriteCalls& FileOperation::writeCalls() {
    static WriteCalls calls = systemWriteCalls();
    return calls;
}

void FileOperation::resetWriteCalls() {
    writeCalls() = systemWriteCalls();
}

}  // namespace platform
