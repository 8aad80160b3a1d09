#pragma once
// What the editor's object layer shows of the level. The object layer is a
// layer placed by its lower-left corner that zooms about the window's
// centre, so level points are found through its own transform.

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace editor {

// The window, in level units.
engine::Rect windowInLevel(const engine::Node* objectLayer);
// The level x under a screen x.
float levelXAt(const engine::Node* objectLayer, float screenX);

}  // namespace editor
