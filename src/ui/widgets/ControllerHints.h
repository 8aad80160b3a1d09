#pragma once
// The controller button pictures shown beside on-screen buttons while a
// game controller is connected.

#include "engine/nodes/Node.h"

namespace ui {

// The B picture by a back button, in `layer`'s space; nothing without a controller.
void addBackButton(engine::Node* layer, engine::Node* backButton);
// The right-thumb picture with up and down arrows by the right screen edge,
// for lists the thumb stick scrolls; nothing without a controller.
void addRThumbScrollButton(engine::Node* layer);

}  // namespace ui
