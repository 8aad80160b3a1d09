/*
 * Builds a check box and its label from one spec and returns pointers to both. The toggle's
 * position is converted into the menu's space, while the label uses the given point directly,
 * offset from the picture's edge.
 */
#include "ui/widgets/ToggleButtons.h"

#include "engine/render/LabelBMFont.h"
#include "ui/widgets/Sprites.h"

namespace ui {

namespace {
constexpr float kToggleSizeMult = 1.5f;
}

LabelledToggle createToggleButton(const ToggleSpec& spec, engine::Menu* menu, engine::Node* labelParent) {
    engine::Sprite* off = spriteNamed("ZV_checkOff_001.png");
    engine::Sprite* on = spriteNamed("ZV_checkOn_001.png");
    off->setScale(spec.buttonScale);
    on->setScale(spec.buttonScale);
    // The unscaled size, so the label offsets below multiply it by the button scale.
    engine::Size onSize = on->getContentSize();
    LabelledToggle made;
    made.toggle = MenuItemToggler::create(off, on, spec.callback);
    made.toggle->toggle(spec.toggled);
    made.toggle->setPosition(menu->convertToNodeSpace(spec.position));
    made.toggle->setSizeMult(kToggleSizeMult);
    menu->addChild(made.toggle);

    made.label = engine::LabelBMFont::create(spec.label, "bigFont.fnt");
    if (spec.labelAbove) {
        made.label->setAnchorPoint({0.5f, 0});
        made.label->setPosition(
            spec.position +
            engine::Vec2(spec.labelOffset.x, spec.labelOffset.y + onSize.height * 0.5f * spec.buttonScale));
    } else {
        // Anchored at its left edge, half a picture from the middle: position 100, offset 8, width
        // 30 and scale 0.7 start the label at 118.5.
        made.label->setAnchorPoint({0, 0.5f});
        made.label->setPosition(
            spec.position +
            engine::Vec2(spec.labelOffset.x + onSize.width * 0.5f * spec.buttonScale, spec.labelOffset.y));
    }
    // With no label parent, the label is still made, fitted and returned, but attached to nothing.
    if (labelParent) {
        if (spec.labelTag != 0)
            labelParent->addChild(made.label, 0, spec.labelTag);
        else
            labelParent->addChild(made.label);
    }
    made.label->limitLabelWidth(spec.labelWidth, spec.labelScale, 0);
    return made;
}

}  // namespace ui
