/*
 * Turns character description files into part placements that are looked up by frame name. Both
 * loaders read a document and hand its root to addDict(), which fills two maps: placements by
 * frame name, common to all files, and per file a small dictionary of its used textures. The
 * second map is also the record of what has been loaded. Results are plain pointers into the
 * cache, so they must not be kept across removeSpriteFrames() or a purge.
 */
#include "ui/sprites/AnimateFrameCache.h"

#include <memory>
#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/render/GeometryText.h"
#include "engine/render/SpriteFrameCache.h"
#include "platform/document/DS_Dictionary.h"
#include "platform/text/StringSplit.h"
#include "ui/sprites/DictionaryValues.h"
#include "ui/sprites/TextReplace.h"

namespace ui {

using engine::Dictionary;
using engine::Ref;
using engine::String;

namespace {

std::unique_ptr<AnimateFrameCache>& instance() {
    static std::unique_ptr<AnimateFrameCache> cache;
    return cache;
}

const std::string& text(const Dictionary* d, std::string_view key) {
    return d->valueForKey(key);
}

// The sprite frame is looked up just for a placement with usesCustomTag set; otherwise texture
// comes back null, whatever the "texture" key holds.
frameValues readPlacement(const Dictionary* d, engine::SpriteFrame*& texture) {
    frameValues v;
    v.position = engine::pointFromString(text(d, "position"));
    v.scale = engine::pointFromString(text(d, "scale"));
    v.flipped = engine::pointFromString(text(d, "flipped"));
    v.rotation = dictFloat(d, "rotation");
    v.zValue = dictInt(d, "zValue");
    v.tag = dictInt(d, "tag");
    v.usesCustomTag = dictInt(d, "usesCustomTag") != 0;
    texture =
        v.usesCustomTag ? engine::SpriteFrameCache::get()->spriteFrameByName(text(d, "texture")) : nullptr;
    return v;
}

Ref<Dictionary> readDocument(std::string_view file) {
    // Found like every other resource (search folders, "-hd" variants), then
    // read as a saved-dictionary document.
    std::optional<std::string> bytes = engine::FileUtils::get()->readResource(file);
    platform::DS_Dictionary doc;
    // A file that is not found and one that does not parse end alike: recorded, with null
    // returned. Nothing enters the cache then, so the next request tries the file again.
    if (!bytes || !doc.loadRootSubDictFromString(*bytes)) {
        engine::MissingResources::record(engine::ResourceKind::File, file);
        return nullptr;
    }
    return doc.getDictForKey();
}

}  // namespace

AnimateFrameCache* AnimateFrameCache::sharedSpriteFrameCache() {
    if (!instance()) instance().reset(new AnimateFrameCache());
    return instance().get();
}

void AnimateFrameCache::purgeSharedSpriteFrameCache() {
    instance().reset();
}

Dictionary* AnimateFrameCache::addSpriteFramesWithFile(std::string_view file) {
    auto found = files_.find(std::string(file));
    if (found != files_.end()) return found->second.get();
    Ref<Dictionary> root = readDocument(file);
    if (!root) return nullptr;
    return addDict(root, std::string(file));
}

void AnimateFrameCache::addCustomSpriteFramesWithFile(std::string_view file) {
    Ref<Dictionary> root = readDocument(file);
    if (!root) return;
    for (const std::string& name : platform::splitAtCharacters(text(root, "copies"), " ")) {
        if (name.empty()) continue;
        // With file "xyz_parts.plist" and copies "red blue", the sets are stored as
        // "red_parts.plist" and "blue_parts.plist". A name listed twice is loaded once.
        std::string copyName = replaceAllOccurrences(std::string(file), "xyz", name);
        if (files_.count(copyName)) continue;
        addDict(replaceInDictionary(root, "xyz", name), copyName);
    }
}

Dictionary* AnimateFrameCache::addDict(const Dictionary* root, const std::string& file) {
    Ref<Dictionary> fileDict = Dictionary::create();
    files_[file] = fileDict;

    if (auto* container = root->get<Dictionary>("animationContainer")) {
        for (const Dictionary::Entry* frame : container->entries()) {
            auto* parts = dynamic_cast<Dictionary*>(frame->value.get());
            if (!parts || frame->isIntKey()) continue;
            Placements& list = frames_[frame->strKey()];
            // Without this, a frame known from an earlier file would keep its old parts in front
            // of the new ones.
            list.clear();
            // Going by number gives part order whatever order the dictionary keeps. The count is
            // the limit, so numbering must start at 0 and have no gaps: with sprite_0, sprite_1
            // and sprite_3 the count is 3, i ends at 2 and sprite_3 is not read.
            for (std::size_t i = 0; i < parts->count(); ++i) {
                auto* placement = parts->get<Dictionary>("sprite_" + std::to_string(i));
                if (!placement) continue;
                engine::SpriteFrame* texture = nullptr;
                frameValues v = readPlacement(placement, texture);
                list.emplace_back(SpriteDescription::create(v, texture));
            }
        }
    }

    if (auto* used = root->get<Dictionary>("usedTextures")) {
        Ref<Dictionary> textures = Dictionary::create();
        for (const Dictionary::Entry* e : used->entries()) {
            auto* entry = dynamic_cast<Dictionary*>(e->value.get());
            if (!entry || e->isIntKey()) continue;
            Ref<Dictionary> kept = Dictionary::create();
            kept->setObject(String::create(text(entry, "texture")), "texture");
            kept->setObject(String::create(text(entry, "tag")), "tag");
            if (!text(entry, "customID").empty())
                kept->setObject(String::create(text(entry, "customID")), "customID");
            textures->setObject(kept, e->strKey());
        }
        fileDict->setObject(textures, "usedTextures");
    }
    return fileDict;
}

const AnimateFrameCache::Placements* AnimateFrameCache::spriteFrameByName(std::string_view frame) const {
    auto it = frames_.find(std::string(frame));
    return it == frames_.end() ? nullptr : &it->second;
}

void AnimateFrameCache::removeSpriteFrames() {
    // Both maps have to go together: a file still listed in files_ would be answered from there,
    // and its frames would not be loaded again.
    frames_.clear();
    files_.clear();
}

}  // namespace ui
