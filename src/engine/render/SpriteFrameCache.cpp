/*
 * Loads sheets of sprite frames and hands the frames out by name. loadSheet() reads a property
 * list, gets its texture and fills two maps: frames by name, and the names each file supplied. The
 * second map also marks a file as loaded, while files_ keeps the order for reloading. Removing a
 * frame drops the cache's reference only, so a sprite showing it is unaffected.
 */
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

#include "engine/base/Containers.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/base/PropertyList.h"
#include "engine/core/Director.h"
#include "engine/render/GeometryText.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr ResourceKind kMissingFrame = ResourceKind::Frame;
constexpr ResourceKind kMissingSheet = ResourceKind::Sheet;
constexpr const char* kContentScaleChanged = "engine.content_scale_changed";

std::string replaceExtension(std::string_view name, std::string_view extension) {
    std::size_t dot = name.find_last_of('.');
    std::size_t slash = name.find_last_of('/');
    // A dot before the last slash belongs to a directory: "a.b/sheet" with ".png" gives
    // "a.b/sheet.png", not "a.png".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) dot = name.size();
    return std::string(name.substr(0, dot)) + std::string(extension);
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::get() {
    static SpriteFrameCache instance;
    return &instance;
}

SpriteFrameCache::SpriteFrameCache() {
    // Frames of the other quality are stale; sprites keep the frames they show.
    Director::get()->getNotificationCenter().addObserver(this, kContentScaleChanged,
                                                         [this](Object*) { removeSpriteFrames(); });
}

bool SpriteFrameCache::isFileLoaded(std::string_view plist) const {
    return framesOfFile_.count(std::string(plist)) > 0;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
    if (isFileLoaded(plist)) return true;
    std::string name(plist);
    // Only a sheet that loads enters files_, so a failed one is tried again at the next call.
    if (!loadSheet(name)) {
        MissingResources::record(kMissingSheet, plist);
        return false;
    }
    files_.push_back(name);
    return true;
}

// The maps are not touched until both list and texture are available, so a failure leaves the
// cache as it was.
bool SpriteFrameCache::loadSheet(const std::string& plist) {
    ResolvedFile file = FileUtils::get()->resolve(plist);
    if (!file) return false;
    Ref<Dictionary> root = PropertyList::readDictionaryFile(file.path);
    if (!root) return false;
    auto* frames = root->get<Dictionary>("frames");
    if (!frames) return false;

    std::string textureName;
    if (auto* metadata = root->get<Dictionary>("metadata"))
        textureName = metadata->valueForKey("textureFileName");
    // The fallback uses the resolved path, not the requested name, so a list found as
    // "ui-hd.plist" looks for "ui-hd.png". Without a slash, npos + 1 wraps to 0 and the whole path
    // is taken.
    if (textureName.empty())
        textureName = replaceExtension(file.path.substr(file.path.find_last_of('/') + 1), ".png");
    std::string texturePath = FileUtils::fullPathFromRelativeFile(textureName, file.path);
    // The texture takes the scale of the list that was resolved, which the frames then use to turn
    // pixels into points.
    Texture2D* texture = TextureCache::get()->addImageFullPath(texturePath, file.scale);
    if (!texture) {
        MissingResources::record(ResourceKind::Texture, textureName);
        return false;
    }

    // Creates the entry even when the list holds no usable frames, so the sheet still counts as
    // loaded.
    std::vector<std::string>& names = framesOfFile_[plist];
    for (const Dictionary::Entry* entry : frames->entries()) {
        auto* info = dynamic_cast<Dictionary*>(entry->value.get());
        // Frames are looked up by string, so integer keys and values that are not dictionaries are
        // passed over.
        if (!info || entry->isIntKey()) continue;
        Rect rect = rectFromString(info->valueForKey("frame"));
        Vec2 offset = pointFromString(info->valueForKey("offset"));
        Size source = sizeFromString(info->valueForKey("sourceSize"));
        auto* rotated = info->get<String>("rotated");
        // With neither side of the source size positive, the frame is treated as untrimmed.
        if (source.width <= 0 && source.height <= 0) source = rect.size;
        SpriteFrame* frame =
            SpriteFrame::createWithPixels(texture, rect, rotated && rotated->boolValue(), offset, source);
        frame->setName(entry->strKey());
        // A name already present now leads to the new frame.
        frames_[entry->strKey()] = frame;
        names.push_back(entry->strKey());
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (!frame) return;
    // A frame that already has a name keeps it, even when stored here under a different key.
    if (frame->getName().empty()) frame->setName(std::string(name));
    frames_[std::string(name)] = frame;
}

SpriteFrame* SpriteFrameCache::frameForKey(std::string_view name) const {
    auto it = frames_.find(std::string(name));
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
    SpriteFrame* frame = frameForKey(name);
    if (!frame) MissingResources::record(kMissingFrame, name);
    return frame;
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // Forgetting the files as well lets addSpriteFramesWithFile() read them again.
    framesOfFile_.clear();
    files_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 is the cache's own reference, so nothing else holds the frame.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->retainCount() <= 1; });
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plist) {
    auto it = framesOfFile_.find(std::string(plist));
    if (it == framesOfFile_.end()) return;
    for (const std::string& name : it->second) frames_.erase(name);
    // Erased after the loop, which still reads the names from this entry.
    framesOfFile_.erase(it);
    std::erase(files_, std::string(plist));
}

void SpriteFrameCache::reloadAllSpriteFrames() {
    // Copied because removeSpriteFrames() empties files_. Frames added by hand with
    // addSpriteFrame() do not come back, and a sheet that now fails to load drops out of the list.
    std::vector<std::string> files = files_;
    removeSpriteFrames();
    for (const std::string& file : files) addSpriteFramesWithFile(file);
}

}  // namespace engine
