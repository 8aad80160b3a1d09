#pragma once
// The editor's square tool buttons: a picture on one of the button faces,
// numbered 1 to 6 ("ZV_button_01.png" to "ZV_button_06.png").

#include <string>
#include <string_view>

#include "engine/base/Types.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace engine {
class Sprite;
}

namespace editor {

// The face frame of a background number; any number outside 2 to 6 is face 1.
std::string toolButtonFace(int background);

// A 32 by 32 face around the picture, the button at `scale`, its picture moved by `offset`.
ui::MenuItemSpriteExtra* toolButton(engine::Sprite* picture, engine::MenuItem::Callback callback, float scale,
                                    int background = 1, engine::Vec2 offset = {});
ui::MenuItemSpriteExtra* toolButton(std::string_view frame, engine::MenuItem::Callback callback, float scale,
                                    int background = 1, engine::Vec2 offset = {});

}  // namespace editor
