/*
 * Maps window points into the object layer's own space, so its position and zoom are taken into
 * account.
 */
#include "editor/layer/view/LevelView.h"

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"

namespace editor {

engine::Rect windowInLevel(const engine::Node* objectLayer) {
    const engine::Size win = engine::Director::get()->getWinSize();
    const engine::Vec2 lo = objectLayer->convertToNodeSpace({0, 0});
    const engine::Vec2 hi = objectLayer->convertToNodeSpace({win.width, win.height});
    // Measured between both corners: at a scale of 2, a window 480 wide spans 240 units.
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float levelXAt(const engine::Node* objectLayer, float screenX) {
    return objectLayer->convertToNodeSpace({screenX, 0}).x;
}

}  // namespace editor
