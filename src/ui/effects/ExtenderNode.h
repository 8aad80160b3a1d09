#pragma once
// Sets the opacity of a node's direct children together (for fading a group
// whose parent draws nothing of its own).

#include <cstdint>

#include "engine/nodes/Node.h"

namespace ui {

class ExtenderNode {
  public:
    static void setOpacity(engine::Node* node, uint8_t opacity) {
        for (const auto& child : node->getChildren()) child->setOpacity(opacity);
    }
};

}  // namespace ui
