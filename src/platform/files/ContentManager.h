#pragma once
// The cache of property-list files: each list is parsed once, until the game
// reloads its resources.

#include <string>
#include <unordered_map>

#include "engine/base/Containers.h"

namespace platform {

class ContentManager {
  public:
    static ContentManager* sharedManager();

    // The root dictionary of the list; one that cannot be read is cached as an
    // empty dictionary. The cache keeps the dictionary alive.
    engine::Dictionary* addDict(const std::string& fileName);
    void clearCache() { cache_.clear(); }

  private:
    std::unordered_map<std::string, engine::Ref<engine::Dictionary>> cache_;
};

}  // namespace platform
