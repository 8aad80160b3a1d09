#pragma once
// Where the game's files live, and the few file operations that loading and
// saving need. The host sets both folders at launch.

#include <sys/types.h>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileOperation {
  public:
    // The writable data folder; a separator is added when missing.
    static void setFilePath(std::string folder);
    // The writable folder ending with its separator; save-file names are appended to it.
    static const std::string& getFilePath();
    // The folder of the packaged, read-only resources.
    static void setResourcePath(std::string folder);
    static const std::string& getResourcePath();

    // Every byte of the file; null when it cannot be opened or read.
    static std::optional<std::string> readFile(const std::string& path);
    // Writes to a temporary file beside `path`, syncs and closes it, and only
    // then renames it over `path`. With a backup path, the file that was at
    // `path` moves there first. On any failure the temporary file is removed,
    // the files that were there stay as they were, and the result is false.
    static bool writeFileSafely(const std::string& path, std::string_view bytes,
                                const std::string* backupPath = nullptr);
    // Every byte of `from` over `to`, written safely.
    static bool copyFile(const std::string& from, const std::string& to);
    static bool fileExists(const std::string& path);
    // Renames the file to path + ".<why>-<UTC date and time>" (with a number
    // added when that name is taken) and gives the new path; null when there
    // is no such file or it cannot be renamed.
    static std::optional<std::string> keepAside(const std::string& path, std::string_view why);

    // The calls that can fail part-way through a write (a full disk, an I/O
    // error), behind one seam so that tests can make them fail.
    struct WriteCalls {
        std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
        std::function<int(int fd)> fsync;
    };
    static WriteCalls& writeCalls();
    static void resetWriteCalls();
};

}  // namespace platform
