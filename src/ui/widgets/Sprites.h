#pragma once
// Pictures by name: a frame of the loaded sheets when there is one, else a
// texture file of that name.

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace ui {

inline engine::Sprite* spriteNamed(std::string_view name) {
    if (engine::SpriteFrameCache::get()->frameForKey(name))
        return engine::Sprite::createWithSpriteFrameName(name);
    return engine::Sprite::create(name);
}

}  // namespace ui
