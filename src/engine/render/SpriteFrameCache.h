#pragma once
// Sprite frames by name, read from the sheets' property lists: for a sheet
// "NAME.plist" (or "NAME-hd.plist" at content scale 2) a root dictionary with
//   frames:   frame name -> { frame: "{{x,y},{w,h}}", offset: "{x,y}",
//                             sourceSize: "{w,h}", rotated: bool }
//   metadata: { textureFileName, size }
// in pixels of the sheet's texture (offset with y up). A frame asked for and
// not known is recorded as missing and gives null.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
  public:
    static SpriteFrameCache* get();

    // Loads a sheet once; false (and recorded) when the list or its texture is missing.
    bool addSpriteFramesWithFile(std::string_view plist);
    bool isFileLoaded(std::string_view plist) const;
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);

    // The frame, or null after recording it as missing.
    SpriteFrame* spriteFrameByName(std::string_view name) const;
    // The frame, or null; nothing is recorded (for probing).
    SpriteFrame* frameForKey(std::string_view name) const;

    void removeSpriteFrames();
    void removeUnusedSpriteFrames();
    void removeSpriteFramesFromFile(std::string_view plist);
    // Reads every loaded sheet again (after a change of content scale or textures).
    void reloadAllSpriteFrames();
    std::size_t count() const { return frames_.size(); }

  private:
    SpriteFrameCache();
    bool loadSheet(const std::string& plist);

    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> framesOfFile_;
    std::vector<std::string> files_;  // in load order
};

}  // namespace engine
