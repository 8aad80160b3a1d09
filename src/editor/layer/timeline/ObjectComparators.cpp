/*
 * Three-way comparisons that reduce objects to a position or an order and answer with the sign of
 * the difference, so callers need test nothing beyond below, at or above zero.
 */
#include "editor/layer/timeline/ObjectComparators.h"

#include <algorithm>

#include "objects/kinds/EffectGameObject.h"

namespace editor {

namespace {

int order(const objects::GameObject* o) {
    auto* e = dynamic_cast<const objects::EffectGameObject*>(o);
    // An object that is no effect object counts as order 0, so at the same x it comes before an
    // effect with a positive order.
    return e ? const_cast<objects::EffectGameObject*>(e)->work().effectOrder : 0;
}

int sign(int d) {
    return (d > 0) - (d < 0);
}

float leftEdge(objects::GameObject* o) {
    return o->getPositionX() - o->getObjectRect().size.width / 2;
}

}  // namespace

int xComp2(objects::GameObject* a, objects::GameObject* b) {
    // Truncated before comparing: 30.2 and 30.9 both become 30 and the effect order decides.
    int xa = static_cast<int>(a->spawnXPosition()), xb = static_cast<int>(b->spawnXPosition());
    if (xa != xb) return sign(xa - xb);
    return sign(order(a) - order(b));
}

int xCompReal(objects::GameObject* a, objects::GameObject* b) {
    return sign(static_cast<int>(a->getPositionX()) - static_cast<int>(b->getPositionX()));
}

int xPosCompare(objects::GameObject* a, objects::GameObject* b) {
    // Truncated after subtracting: edges at 29.9 and 30.1 tie, though their whole parts differ.
    return sign(static_cast<int>(leftEdge(a) - leftEdge(b)));
}

int xPosCompare2(objects::SpeedObject* a, objects::SpeedObject* b) {
    return sign(static_cast<int>(a->getXPos() - b->getXPos()));
}

void sortBySpawnX(std::vector<objects::EffectGameObject*>& list) {
    std::stable_sort(
        list.begin(), list.end(),
        [](objects::EffectGameObject* a, objects::EffectGameObject* b) { return xComp2(a, b) < 0; });
}

}  // namespace editor
