/*
 * Parses a property list on the first request for its name and afterwards hands out the same
 * shared dictionary, so a list that failed to load is not tried again before clearCache().
 */
#include "platform/files/ContentManager.h"

#include "platform/document/DS_Dictionary.h"

namespace platform {

ContentManager* ContentManager::sharedManager() {
    static ContentManager manager;
    return &manager;
}

engine::Dictionary* ContentManager::addDict(const std::string& fileName) {
    auto found = cache_.find(fileName);
    if (found != cache_.end()) return found->second.get();
    DS_Dictionary document;
    engine::Dictionary* dict =
        document.loadRootSubDictFromFile(fileName) ? document.getDictForKey() : engine::Dictionary::create();
    cache_.emplace(fileName, dict);
    return dict;
}

}  // namespace platform
