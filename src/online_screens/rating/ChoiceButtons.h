#pragma once
// The "Cancel" and "Submit" row the choice popups share, centred under the
// panel's middle with a fixed gap between the two faces.

#include <functional>

#include "engine/nodes/Menu.h"

namespace ui {
class ButtonSprite;
}

namespace online_screens {

// Adds the row to `menu`; `at` maps a point relative to the window's centre
// into the menu. Returns the Submit face, which the popups dim.
ui::ButtonSprite* addCancelSubmitRow(engine::Menu* menu, const std::function<engine::Vec2(engine::Vec2)>& at,
                                     float drop, engine::MenuItem::Callback onCancel,
                                     engine::MenuItem::Callback onSubmit);

}  // namespace online_screens
