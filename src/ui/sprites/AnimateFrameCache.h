#pragma once
// The part placements of part-animated characters, read once per
// description file: for every frame name, the placement of each part it
// shows, in part order. Frame names are shared by all loaded files; a later
// file replaces a frame of the same name.
//
// A description file is a property list whose root holds
//   animationContainer: frame name -> { sprite_0 .. sprite_n-1: placement }
//     placement: position "{x,y}", scale "{x,y}", flipped "{0|1,0|1}",
//                rotation, zValue, tag (part index), usesCustomTag, texture
//   usedTextures: texture_0 .. texture_n-1 -> { texture (frame name, or "0"
//                 for the whole texture), tag, customID (optional) }

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Containers.h"
#include "ui/sprites/SpriteDescription.h"

namespace ui {

class AnimateFrameCache {
  public:
    using Placements = std::vector<engine::Ref<SpriteDescription>>;

    static AnimateFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    // The file's dictionary (holding its "usedTextures"); the cached one when
    // the file was read before. Null when the file cannot be read.
    engine::Dictionary* addSpriteFramesWithFile(std::string_view file);
    // A file whose root may list "copies" (names separated by spaces): each
    // name loads a copy of the root with "xyz" replaced by the name.
    void addCustomSpriteFramesWithFile(std::string_view file);
    // The placements of a frame, or null.
    const Placements* spriteFrameByName(std::string_view frame) const;
    void removeSpriteFrames();

    std::size_t frameCount() const { return frames_.size(); }
    std::size_t fileCount() const { return files_.size(); }

  private:
    AnimateFrameCache() = default;
    engine::Dictionary* addDict(const engine::Dictionary* root, const std::string& file);

    std::unordered_map<std::string, Placements> frames_;
    std::unordered_map<std::string, engine::Ref<engine::Dictionary>> files_;
};

}  // namespace ui
