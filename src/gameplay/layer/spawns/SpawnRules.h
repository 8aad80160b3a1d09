#pragma once
// The spawn and x-trigger rules that the play layer and the editor's test run
// share: which objects of a group a spawn reaches, and which waiting
// triggers player 1 has passed. What a reached trigger then does (fires, or
// in the editor starts its move) is the layer's.

#include <cstddef>
#include <vector>

#include "objects/core/GameObject.h"

namespace gameplay {

// A spawn reaches the triggers of its group that wait for a spawn, have not
// fired yet and whose group is enabled; blocks and the rest are left alone.
inline bool takesSpawn(const objects::GameObject& o) {
    return o.activation().spawnedByTrigger && !o.hasBeenActivated() && !o.getGroupDisabled() &&
           o.isSpawnableTrigger();
}

// A trigger that waits for player 1's x fires once the player is past it;
// one at exactly the player's x waits for the next sub-step.
inline bool passedBy(const objects::GameObject& trigger, float playerX) {
    return trigger.placement().spawnXPos < playerX;
}

// Walks the waiting triggers (sorted by x) from `next` while player 1 has
// passed them: each leaves the queue, and fires unless its group is disabled.
template <class Entry, class ObjectOf, class Fire>
void checkSpawnObjects(const std::vector<Entry*>& waiting, std::size_t& next, float playerX,
                       ObjectOf objectOf, Fire fire) {
    while (next < waiting.size()) {
        Entry* entry = waiting[next];
        const objects::GameObject& o = *objectOf(entry);
        if (!passedBy(o, playerX)) break;
        ++next;
        if (!o.getGroupDisabled()) fire(entry);
    }
}

}  // namespace gameplay
