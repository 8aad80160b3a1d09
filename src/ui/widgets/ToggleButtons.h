#pragma once
// The labelled check box of the option and dialog screens: a two-state
// button on the check-box pictures with a bitmap-font label beside it (or
// above it), fitted to a width.

#include <string>

#include "engine/nodes/Menu.h"
#include "ui/buttons/MenuItemToggler.h"

namespace engine {
class LabelBMFont;
}

namespace ui {

struct ToggleSpec {
    std::string label;
    engine::MenuItem::Callback callback;
    bool toggled = false;
    engine::Vec2 position;  // in world space
    float buttonScale = 0.7f;
    float labelScale = 0.5f;
    float labelWidth = 80;
    engine::Vec2 labelOffset{8, 0};
    bool labelAbove = false;
    int labelTag = 0;  // 0: untagged
};

struct LabelledToggle {
    MenuItemToggler* toggle = nullptr;
    engine::LabelBMFont* label = nullptr;
};

// Adds the toggle to `menu` and its label to `labelParent`, where
// `spec.position` (a world point) is also taken in the label parent's space.
LabelledToggle createToggleButton(const ToggleSpec& spec, engine::Menu* menu, engine::Node* labelParent);

}  // namespace ui
