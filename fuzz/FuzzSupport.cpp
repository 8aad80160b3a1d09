/*
 * Gives the fuzz targets a temporary folder, made on first use and set as the game's file and
 * resource path, and aborts through fail() when a step goes wrong.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Object.h"
#include "platform/files/FileOperation.h"

namespace fuzz {

namespace {

struct Folder {
    std::string path;
    Folder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zv-fuzz-XXXXXX";
        // mkdtemp overwrites the XXXXXX in place, so afterwards pattern holds the real name.
        if (!::mkdtemp(pattern.data())) fail("cannot make a data folder");
        path = pattern + "/";
        platform::FileOperation::setFilePath(path);
        platform::FileOperation::setResourcePath(path);
    }
    ~Folder() {
        std::error_code ignored;
        // This overload reports errors through the code instead of throwing out of a destructor.
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& dataFolder() {
    static Folder folder;
    return folder.path;
}

void writeDataFile(const std::string& name, std::string_view bytes) {
    std::ofstream file(dataFolder() + name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open as well as a failed write.
    if (!file) fail("cannot write " + name);
}

void removeDataFile(const std::string& name) {
    std::error_code ignored;
    std::filesystem::remove(dataFolder() + name, ignored);
}

void endFrame() {
    engine::ReleasePool::get().drain();
}

void fail(std::string_view what) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
