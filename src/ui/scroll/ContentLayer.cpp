/*
 * Stores each new position before asking the child rows to update, so a row that reads the layer's
 * place sees the new one.
 */
#include "ui/scroll/ContentLayer.h"

namespace ui {

ContentLayer* ContentLayer::create(engine::Color4B color, float width, float height) {
    return engine::create<ContentLayer>(color, width, height);
}

void ContentLayer::setPosition(const engine::Vec2& p) {
    engine::LayerColor::setPosition(p);
    for (const engine::Ref<engine::Node>& child : getChildren())
        if (auto* row = dynamic_cast<ScrollRow*>(child.get())) row->updateVisibility();
}

}  // namespace ui
