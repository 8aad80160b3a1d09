#pragma once
// Textures by resource name, loaded once at the content scale in force (the
// "-hd" file at scale 2 when there is one). A name that cannot be loaded is
// recorded as a missing texture and gives null; callers then draw nothing.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Object.h"

namespace engine {

class Texture2D;

class TextureCache {
  public:
    static TextureCache* get();

    // The texture of a resource name; null (and recorded) when it is missing.
    Texture2D* addImage(std::string_view name);
    // A texture by full path with a known scale (sheets and fonts name their pages).
    Texture2D* addImageFullPath(const std::string& path, float scale);
    // Cached texture or null, without loading or recording.
    Texture2D* textureForKey(std::string_view name) const;

    void removeTexture(const Texture2D* texture);
    void removeTextureForKey(std::string_view name);
    // Drops every texture no node or frame holds any more.
    void removeUnusedTextures();
    // Drops every entry; textures still held by nodes stay alive with them.
    void removeAllTextures();
    // Uploads every cached texture again after the GL context was recreated.
    void reloadAllTextures();
    std::size_t count() const { return textures_.size(); }

  private:
    TextureCache();
    std::unordered_map<std::string, Ref<Texture2D>> textures_;  // by name, and by full path
};

}  // namespace engine
