#pragma once
// The caption buttons of the social rows and popups: a bitmap-font caption
// on a button face of a fixed width, with a larger touch area.

#include <functional>
#include <string>

#include <cstdint>

#include "engine/nodes/Node.h"

namespace ui {
class MenuItemSpriteExtra;
}

namespace community {

struct TextButtonStyle {
    int width = 50;
    float scale = 0.6f;
    const char* face = "ZV_button_01.png";
    float height = 25;
    float sizeMult = 1.5f;
};

// The popups' row of actions: faces 65 wide at 0.55, 26 high.
inline constexpr TextButtonStyle kPopupButton{65, 0.55f, "ZV_button_01.png", 26, 1};

ui::MenuItemSpriteExtra* makeTextButton(const std::string& caption, const TextButtonStyle& style,
                                        std::function<void(engine::Object*)> callback);

// "%s ago" in the chat font, black: the age of a request or message.
engine::Node* makeAgeLabel(const std::string& date, float scale, uint8_t opacity, engine::Vec2 anchor);

}  // namespace community
