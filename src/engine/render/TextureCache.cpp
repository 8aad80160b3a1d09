/*
 * Keeps textures in one map under two kinds of key, resource name and full path, each entry
 * holding a reference. A lookup by name falls through to file resolving and then to the path
 * lookup, so names that resolve to one file share a texture. The pointers handed out are plain
 * ones: a caller that keeps one past a removal must hold its own reference.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr ResourceKind kMissingKind = ResourceKind::Texture;
constexpr const char* kContentScaleChanged = "engine.content_scale_changed";
}  // namespace

TextureCache* TextureCache::get() {
    static TextureCache instance;
    return &instance;
}

TextureCache::TextureCache() {
    // Another content scale picks other files: what is cached no longer
    // matches. Nodes keep the textures they hold.
    Director::get()->getNotificationCenter().addObserver(this, kContentScaleChanged,
                                                         [this](Object*) { removeAllTextures(); });
}

Texture2D* TextureCache::textureForKey(std::string_view name) const {
    auto it = textures_.find(std::string(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

Texture2D* TextureCache::addImage(std::string_view name) {
    if (Texture2D* cached = textureForKey(name)) return cached;
    ResolvedFile file = FileUtils::get()->resolve(name);
    Texture2D* texture = file ? addImageFullPath(file.path, file.scale) : nullptr;
    if (!texture) {
        MissingResources::record(kMissingKind, name);
        return nullptr;
    }
    // The path entry already exists here, so this adds a second reference to the same texture.
    textures_.emplace(std::string(name), texture);
    return texture;
}

Texture2D* TextureCache::addImageFullPath(const std::string& path, float scale) {
    if (Texture2D* cached = textureForKey(path)) return cached;
    // The Ref owns the new texture at once, so a failed load releases it on return.
    Ref<Texture2D> texture(createPlain<Texture2D>());
    if (!texture->initWithFile(path, scale)) return nullptr;
    textures_.emplace(path, texture);
    return texture.get();
}

void TextureCache::removeTexture(const Texture2D* texture) {
    std::erase_if(textures_, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(std::string_view name) {
    // Removing by texture and not by key also drops its entry under the other key.
    if (Texture2D* t = textureForKey(name)) removeTexture(t);
}

void TextureCache::removeUnusedTextures() {
    // A texture cached under its name and its path has two references from here.
    std::unordered_map<const Texture2D*, int> cacheRefs;
    for (const auto& [key, texture] : textures_) ++cacheRefs[texture.get()];
    std::erase_if(textures_, [&](const auto& entry) {
        // With two entries, a retain count of 2 means nobody else holds it, and 3 means somebody
        // does. The counts are taken before erasing begins.
        return entry.second->retainCount() <= cacheRefs[entry.second.get()];
    });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::reloadAllTextures() {
    std::unordered_map<const Texture2D*, bool> done;
    for (auto& [key, texture] : textures_)
        if (!done[texture.get()]) {
            // Once per texture, not per key: each reload makes a new GL name.
            texture->reload();
            done[texture.get()] = true;
        }
}

}  // namespace engine
