#pragma once
// Layout checks for screen tests: where a node's box lies in the window,
// whether two boxes overlap (touching edges do not), and the nodes of a
// kind that show, hidden ancestors included.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nodes/Node.h"

namespace testsupport {

inline engine::Rect worldBox(const engine::Node* node) {
    engine::Size s = node->getContentSize();
    engine::Vec2 a = node->convertToWorldSpace({0, 0}), b = node->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

inline bool insideWindow(const engine::Rect& box, engine::Size win) {
    return box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= win.width &&
           box.getMaxY() <= win.height;
}

// The shown nodes of type T below `node`, in drawing-tree order; a hidden
// node hides everything below it.
template <class T>
void collectShown(engine::Node* node, std::vector<T*>& out) {
    if (!node->isVisible()) return;
    if (auto* hit = dynamic_cast<T*>(node)) out.push_back(hit);
    for (const auto& child : node->getChildren()) collectShown(child.get(), out);
}

}  // namespace testsupport
