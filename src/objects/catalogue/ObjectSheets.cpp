/*
 * Serves one constant list of sheet names both to callers that want the names and to the loader,
 * so the two cannot differ.
 */
#include "objects/catalogue/ObjectSheets.h"

#include "engine/render/SpriteFrameCache.h"

namespace objects {

namespace {
constexpr std::string_view kSheets[] = {
    "ZV_GameSheet.plist",     "ZV_GameSheet02.plist", "ZV_GameSheet03.plist",
    "ZV_GameSheetGlow.plist", "FireSheet_01.plist",
};
}  // namespace

std::span<const std::string_view> objectSheets() {
    return kSheets;
}

bool loadObjectSheets() {
    // The load call stands left of &&, so after one failure the remaining sheets are still loaded.
    bool all = true;
    for (std::string_view sheet : kSheets)
        all = engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet) && all;
    return all;
}

}  // namespace objects
