#pragma once
// One physics sub-step of the running move commands over their groups'
// objects, for the play layer and the editor's test run alike: each object
// moves by its command's step, the first move of an object in the step
// keeps where it stood (its last position, which the player's collisions
// read; decoration keeps none), a command that follows player 1's y gives
// its objects their last position again after the move, and an object whose
// x offset is locked moves only up and down. The layers differ only in how
// they keep their objects: `objectOf` finds the object of a group's item,
// `moved(item, dx)` lets the layer refile it after each move.

#include <vector>

#include "gameplay/effects/MoveCommands.h"
#include "gameplay/effects/OrderedMap.h"
#include "objects/core/GameObject.h"

namespace gameplay {

// `touched` gets every object moved in the step, once.
template <class GroupItems, class ObjectOf, class Moved>
void stepMoveCommands(const OrderedMap<MoveCNode>& moves, GroupItems&& itemsOf, ObjectOf&& objectOf,
                      Moved&& moved, std::vector<objects::GameObject*>& touched) {
    touched.clear();
    for (int group : moves.keys()) {
        const MoveCNode& node = *moves.find(group);
        for (auto* item : itemsOf(group)) {
            objects::GameObject* o = objectOf(item);
            objects::ObjectPlacement& p = o->placement();
            if (!p.didUpdateLastPosition) {
                if (o->getType() != objects::GameObjectType::Decoration)
                    p.lastPosition = p.startPos + p.tempOffset;
                p.didUpdateLastPosition = true;
                touched.push_back(o);
                o->setObjectRectDirty(true);
                o->setOrientedRectDirty(true);
                if (node.followsPlayerY) p.updateLastPos = true;
            }
            const float dx = p.lockTempOffsetX ? 0 : node.dx;
            if (node.dy != 0 || dx != 0) o->addToTempOffset(dx, node.dy);
            moved(item, dx);
        }
    }
    for (objects::GameObject* o : touched) {
        objects::ObjectPlacement& p = o->placement();
        p.didUpdateLastPosition = false;
        if (p.updateLastPos) {
            p.lastPosition = p.startPos + p.tempOffset;
            p.updateLastPos = false;
        }
    }
}

}  // namespace gameplay
