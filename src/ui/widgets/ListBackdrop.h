#pragma once
// The frame list screens share: the gradient background stretched a little
// past the window and tinted, the side art in the lower corners and a back
// arrow in the top-left corner.

#include "engine/nodes/Menu.h"

namespace engine {
class Sprite;
}

namespace ui {

class MenuItemSpriteExtra;

inline constexpr engine::Color3B kListScreenTint{0, 102, 255};

class ListBackdrop : public engine::Node {
  public:
    // A null back callback leaves the arrow out.
    static ListBackdrop* create(engine::MenuItem::Callback onBack, engine::Color3B tint = kListScreenTint,
                                const char* arrowFrame = "ZV_arrow_01_001.png");
    using engine::Node::init;
    bool init(engine::MenuItem::Callback onBack, engine::Color3B tint, const char* arrowFrame);

    engine::Sprite* getBackground() const { return background_; }
    engine::Menu* getBackMenu() const { return backMenu_; }
    MenuItemSpriteExtra* getBackButton() const { return backButton_; }

  private:
    engine::Sprite* background_ = nullptr;  // children
    engine::Menu* backMenu_ = nullptr;
    MenuItemSpriteExtra* backButton_ = nullptr;
};

}  // namespace ui
