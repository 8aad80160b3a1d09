#pragma once
// Where resources and saved files live: the resource folders set by the host,
// the lookup of a resource by name (with the "-hd" variant at content scale 2),
// the writable folder, and reading whole files.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A resource found on disk, and the content scale its pixels were made for:
// 2 for an "-hd" variant, 1 for a plain file (used as it is at any scale).
struct ResolvedFile {
    std::string path;
    float scale = 1;
    explicit operator bool() const { return !path.empty(); }
};

class FileUtils {
  public:
    static FileUtils* get();

    // Resource folders, searched in order. The first folder defaults to the
    // ZV_RESOURCES environment variable when it is set.
    void setSearchPaths(std::vector<std::string> folders);
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The file for a resource name at the director's content scale: at scale 2
    // "name-hd.ext" is preferred; otherwise, or when there is none, "name.ext".
    // An absolute path is taken as it is. Empty when nothing is found.
    ResolvedFile resolve(std::string_view name);
    ResolvedFile resolve(std::string_view name, float contentScale);
    // The full path of a resource name (the "-hd" rule applied), or "".
    std::string fullPathForFilename(std::string_view name) { return resolve(name).path; }
    // `relative` next to the file `anchorPath` (for textures named by a sheet or font).
    static std::string fullPathFromRelativeFile(std::string_view relative, std::string_view anchorPath);
    // "dir/name-hd.png" for "dir/name.png".
    static std::string hdVariant(std::string_view name);

    bool isFileExist(const std::string& path) const;
    // The whole file, or nothing when it cannot be read.
    std::optional<std::string> getFileData(const std::string& path) const;
    // A resource name resolved and read in one step.
    std::optional<std::string> readResource(std::string_view name);

    // The folder for the game's own files; ends with "/".
    void setWritablePath(std::string folder);
    const std::string& getWritablePath() const { return writablePath_; }

    // Forgets the remembered lookups (after resources changed on disk).
    void purgeCachedEntries() { cache_.clear(); }

  private:
    FileUtils();
    std::string findInSearchPaths(const std::string& name) const;

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::unordered_map<std::string, ResolvedFile> cache_;  // key: scale tag + name
};

}  // namespace engine
