#pragma once
// What the choice popups (stars, difficulty, feature value) share: a titled
// panel on a light dim without a close button, and the "Cancel" and "Submit"
// row centred under the panel's middle with a fixed gap between the faces.

#include <functional>
#include <string>

#include "engine/nodes/Menu.h"
#include "ui/widgets/FramedPopup.h"

namespace ui {
class ButtonSprite;
}

namespace online_screens {

ui::PopupFrame choicePopupFrame(engine::Size size, std::string title);

// Adds the row to `menu`; `at` maps a point relative to the window's centre
// into the menu. Returns the Submit face, which the popups dim.
ui::ButtonSprite* addCancelSubmitRow(engine::Menu* menu, const std::function<engine::Vec2(engine::Vec2)>& at,
                                     float drop, engine::MenuItem::Callback onCancel,
                                     engine::MenuItem::Callback onSubmit);

}  // namespace online_screens
