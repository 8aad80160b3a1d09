/*
 * Resolves a name by checking that the file exists; a missing absolute path gives "" without a
 * search of the resource folder.
 */
#include "platform/audio/ResourceLookup.h"

#include "platform/files/FileOperation.h"

namespace platform {

std::string resourceFilePath(const std::string& name) {
    if (name.empty()) return "";
    if (name.front() == '/') return FileOperation::fileExists(name) ? name : "";
    std::string packaged = FileOperation::getResourcePath() + name;
    return FileOperation::fileExists(packaged) ? packaged : "";
}

}  // namespace platform
