/*
 * Adds controller button pictures to a layer while a controller is connected, and otherwise does
 * nothing. The check is made once per call, so hints already added do not follow a later connect
 * or disconnect.
 */
#include "ui/widgets/ControllerHints.h"

#include "engine/core/Director.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/UiServices.h"

namespace ui {

namespace {
constexpr float kHintScale = 0.7f;
constexpr engine::Vec2 kBackHintOffset{28, 10};
constexpr float kThumbInset = 24;  // from the right screen edge
constexpr float kThumbRise = 80;   // above the middle of the window
constexpr float kArrowGap = 22;    // the arrows above and below the thumb

engine::Sprite* addHint(engine::Node* layer, const char* frame, engine::Vec2 position, float scale) {
    engine::Sprite* hint = spriteNamed(frame);
    hint->setScale(scale);
    hint->setPosition(position);
    layer->addChild(hint);
    return hint;
}
}  // namespace

void addBackButton(engine::Node* layer, engine::Node* backButton) {
    if (!layer || !backButton || !UiServices::isControllerConnected()) return;
    engine::Node* parent = backButton->getParent();
    // The button's position is relative to its parent, which may not be the layer, so it goes
    // through world space and back into the layer's own coordinates.
    engine::Vec2 world =
        parent ? parent->convertToWorldSpace(backButton->getPosition()) : backButton->getPosition();
    addHint(layer, "controllerBtn_B_001.png", layer->convertToNodeSpace(world) + kBackHintOffset, kHintScale);
}

void addRThumbScrollButton(engine::Node* layer) {
    if (!layer || !UiServices::isControllerConnected()) return;
    engine::Director* director = engine::Director::get();
    // Used in the layer's coordinates without conversion. In a window 320 high the thumb sits at
    // 160 + 80 = 240, with the arrows at 262 and 218.
    engine::Vec2 thumb(director->getScreenRight() - kThumbInset,
                       director->getWinSize().height * 0.5f + kThumbRise);
    addHint(layer, "controllerBtn_RThumb_001.png", thumb, 1);
    addHint(layer, "edit_upBtn_001.png", thumb + engine::Vec2(0, kArrowGap), kHintScale);
    addHint(layer, "edit_downBtn_001.png", thumb - engine::Vec2(0, kArrowGap), kHintScale);
}

}  // namespace ui
