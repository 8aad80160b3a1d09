#pragma once
// The side bars of the framed list panels: one picture per edge, stretched
// to the panel's height, the right one mirrored.

#include <string_view>

#include "engine/render/Sprite.h"
#include "ui/widgets/Sprites.h"

namespace ui {

// Side 0 is anchored at its lower-left corner at x, side 1 at its lower-right.
inline engine::Sprite* addListSideBar(engine::Node* panel, std::string_view frame, int side, float x,
                                      float height, int z) {
    engine::Sprite* bar = spriteNamed(frame);
    float h = bar->getContentSize().height;
    if (h > 0) bar->setScaleY(height / h);
    bar->setAnchorPoint({static_cast<float>(side), 0});
    bar->setPosition(x, 0);
    bar->setFlipX(side == 1);
    panel->addChild(bar, z);
    return bar;
}

}  // namespace ui
