/*
 * Serves parsed font descriptions from one shared map that is built on first use. A request forms
 * a key from file and scale and parses only on a miss; purging drops the map, and the next request
 * starts an empty one.
 */
#include "ui/text/BitmapFontCache.h"

#include <fmt/format.h>

namespace ui {

namespace {
engine::Ref<BitmapFontCache>& sharedCache() {
    static engine::Ref<BitmapFontCache> cache;
    return cache;
}
}  // namespace

BitmapFontCache* BitmapFontCache::sharedFontCache() {
    auto& cache = sharedCache();
    if (!cache) {
        cache = new BitmapFontCache();
        cache->release();  // the Ref holds the only reference
    }
    return cache.get();
}

void BitmapFontCache::purgeSharedFontCache() {
    sharedCache().reset();
}

std::string BitmapFontCache::keyFor(std::string_view fontFile, float scale) {
    // "gold.fnt" at 0.5 gives "gold.fnt0.500000", so scales that agree to six decimals share an
    // entry.
    return fmt::format("{}{:f}", fontFile, scale);
}

FontObject* BitmapFontCache::fontWithConfigFile(std::string_view fontFile, float scale) {
    std::string key = keyFor(fontFile, scale);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    FontObject* font = FontObject::createWithConfigFile(fontFile, scale);
    fonts_.emplace(std::move(key), font);
    return font;
}

}  // namespace ui
