#pragma once
// The frame of the popups that show one message or one friend request: the
// light panel with a big-font title, taking keys so that the screen beneath
// (which takes Enter as its play key) hears none.

#include <string>

#include "ui/widgets/FramedPopup.h"

namespace community {

inline ui::PopupFrame cardFrame(engine::Size panel, std::string title) {
    ui::PopupFrame frame;
    frame.size = panel;
    frame.panel = "ZV_square02.png";
    frame.title = std::move(title);
    frame.titleFont = "bigFont.fnt";
    frame.titleScale = 0.6f;
    frame.titleInset = 16;
    return frame;
}

}  // namespace community
