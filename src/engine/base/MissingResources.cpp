#include "engine/base/MissingResources.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;  // the audio decoder may report from its loader
std::vector<std::string> gMissing;
}  // namespace

void MissingResources::record(std::string_view kind, std::string_view name) {
    std::string entry = std::string(kind) + ":" + std::string(name);
    std::lock_guard lock(gMutex);
    if (std::find(gMissing.begin(), gMissing.end(), entry) == gMissing.end()) gMissing.push_back(entry);
}

std::vector<std::string> MissingResources::list() {
    std::lock_guard lock(gMutex);
    return gMissing;
}

void MissingResources::clear() {
    std::lock_guard lock(gMutex);
    gMissing.clear();
}

}  // namespace engine
