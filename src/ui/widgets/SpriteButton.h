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

}  // namespace ui
