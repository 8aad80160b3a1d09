#pragma once
// The texture cache as the game manager's art loading sees it.

#include <string>

namespace state {

class TextureCache {
  public:
    virtual ~TextureCache() = default;
    // `reduced` loads the texture in its lighter, low-detail form.
    virtual void addImage(const std::string& file, bool reduced) = 0;
    virtual void removeTexture(const std::string& file) = 0;
    // Forgets where the file was found, so a changed quality is looked up again.
    virtual void forgetPath(const std::string& file) = 0;
    // Every cache the staged reload empties (textures, frames, fonts, animations).
    virtual void purgeAll() = 0;
};

}  // namespace state
