/*
 * Builds the editor's tool buttons by wrapping a picture in a numbered button face and that face
 * in a clickable menu item; the overload taking a frame name only looks up the sprite first.
 */
#include "editor/ui/widgets/ToolButton.h"

#include <fmt/format.h>

#include "ui/buttons/ButtonSprite.h"
#include "ui/widgets/Sprites.h"

namespace editor {

std::string toolButtonFace(int background) {
    // 4 gives ZV_button_04.png, while 0, 1 or 7 fall back to the first face.
    return background >= 2 && background <= 6 ? fmt::format("ZV_button_{:02d}.png", background)
                                              : "ZV_button_01.png";
}

ui::MenuItemSpriteExtra* toolButton(engine::Sprite* picture, engine::MenuItem::Callback callback, float scale,
                                    int background, engine::Vec2 offset) {
    ui::ButtonSprite* face =
        ui::ButtonSprite::create(picture, 32, 0, 32, 1, true, toolButtonFace(background), true);
    if (offset.x != 0 || offset.y != 0) face->updateSpriteOffset(offset);
    ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(face, nullptr, std::move(callback));
    item->setScale(scale);
    // Set to the same value as the scale, so the item's original scale agrees with the size it is
    // shown at.
    item->setOriginalScale(scale);
    return item;
}

ui::MenuItemSpriteExtra* toolButton(std::string_view frame, engine::MenuItem::Callback callback, float scale,
                                    int background, engine::Vec2 offset) {
    return toolButton(ui::spriteNamed(frame), std::move(callback), scale, background, offset);
}

}  // namespace editor
