#pragma once
// The most repeated line of every screen: a swelling button made from one
// picture, its callback, an optional scale and a larger touch area.

#include <string_view>

#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/Sprites.h"

namespace ui {

// `sizeMult` 0 keeps the touch area the picture's size.
inline MenuItemSpriteExtra* makeSpriteButton(std::string_view frame, engine::MenuItem::Callback callback,
                                             float scale = 1, float sizeMult = 0) {
    engine::Sprite* image = spriteNamed(frame);
    image->setScale(scale);
    MenuItemSpriteExtra* item = MenuItemSpriteExtra::create(image, nullptr, std::move(callback));
    if (sizeMult > 0) item->setSizeMult(sizeMult);
    return item;
}

// Shows another sheet frame on a button made by makeSpriteButton; an unknown
// frame leaves the picture as it was.
inline void setButtonImage(MenuItemSpriteExtra* item, std::string_view frame) {
    auto* image = dynamic_cast<engine::Sprite*>(item->getNormalImage());
    if (auto* sprite = engine::SpriteFrameCache::get()->frameForKey(frame); image && sprite)
        image->setSpriteFrame(sprite);
}

}  // namespace ui
