#pragma once
// The orders the editor sorts its object lists in. Each answers negative,
// zero or positive. `xPosCompare` and `xPosCompare2` truncate a difference,
// so they are no strict ordering (a < b, b < c can hold with a == c); they
// go only to `insertionSort`, which needs nothing more than a comparison of
// neighbours and keeps equal elements in order.

#include <vector>

#include "objects/core/GameObject.h"
#include "objects/kinds/EffectGameObject.h"
#include "objects/records/SpeedObject.h"

namespace editor {

// By whole spawn x, ties by effect order (trigger lists, waiting moves).
int xComp2(objects::GameObject* a, objects::GameObject* b);
// By whole x-position (group spawns).
int xCompReal(objects::GameObject* a, objects::GameObject* b);
// By left edge, differences under a unit equal (speed portals).
int xPosCompare(objects::GameObject* a, objects::GameObject* b);
// By a speed object's x, likewise.
int xPosCompare2(objects::SpeedObject* a, objects::SpeedObject* b);

template <class T, class Compare>
void insertionSort(std::vector<T>& list, Compare compare) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        T value = list[i];
        std::size_t j = i;
        for (; j > 0 && compare(value, list[j - 1]) < 0; --j) list[j] = list[j - 1];
        list[j] = value;
    }
}

// xComp2 is a strict weak ordering on its whole keys, so a stable sort may take it.
void sortBySpawnX(std::vector<objects::EffectGameObject*>& list);

}  // namespace editor
