#include "ui/widgets/ControllerHints.h"

#include "ui/widgets/Sprites.h"
#include "ui/widgets/UiServices.h"

namespace ui {

namespace {
constexpr float kHintScale = 0.7f;
constexpr engine::Vec2 kBackHintOffset{28, 10};
}  // namespace

void addBackButtonHint(engine::Node* layer, engine::Node* backButton) {
    if (!layer || !backButton || !UiServices::isControllerConnected()) return;
    engine::Node* parent = backButton->getParent();
    engine::Vec2 world =
        parent ? parent->convertToWorldSpace(backButton->getPosition()) : backButton->getPosition();
    engine::Sprite* hint = spriteNamed("controllerBtn_B_001.png");
    hint->setScale(kHintScale);
    hint->setPosition(layer->convertToNodeSpace(world) + kBackHintOffset);
    layer->addChild(hint);
}

}  // namespace ui
