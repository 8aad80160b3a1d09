#pragma once
// The move triggers a run started from a start position has passed, brought
// to where they are at its start, for the play layer and the editor's test
// run alike. Which triggers count and how a layer tells song time from x
// are each layer's own; the command's run and the offsets it leaves on the
// groups' objects are written once here.

#include <algorithm>
#include <vector>

#include "engine/base/Types.h"
#include "gameplay/effects/OrderedMap.h"
#include "gameplay/effects/ZVEffectManager.h"
#include "objects/core/GameObject.h"
#include "objects/kinds/EffectGameObject.h"

namespace gameplay {

// The command of a move trigger at `triggerX` that fired at song time
// `fired`, run to song time `now` (at most its duration). A command that
// follows the player along x has taken its group as far as the player went
// meanwhile: `xAt(time)` is the level's x at a song time. Null when the
// trigger moves nothing.
template <class XAt>
GroupCommandObject* fastForwardMove(ZVEffectManager& effects, const objects::TriggerSettings& s,
                                    float triggerX, float fired, float now, XAt&& xAt) {
    GroupCommandObject* command = effects.createMoveCommand(s);
    if (!command) return nullptr;
    const float ran = std::min(s.effectDuration, now - fired);
    command->step(0);
    command->step(ran);
    if (s.moveLockX) {
        engine::Point total = command->getTotalValue();
        total.x = xAt(fired + ran) - triggerX;
        command->setTotalValue(total);
    }
    return command;
}

// The offsets the run-ahead commands left (`getLoadedMoveOffset`), put on
// their groups' objects at once: each object moves by its group's offset and
// `moved(item)` lets the layer refile it; then every moved object starts its
// collisions from where it now stands (its last position is its real one).
// `touched` gets every moved object, once.
template <class GroupItems, class ObjectOf, class Moved>
void applyLoadedMoveOffsets(const OrderedMap<engine::Point>& offsets, GroupItems&& itemsOf,
                            ObjectOf&& objectOf, Moved&& moved, std::vector<objects::GameObject*>& touched) {
    touched.clear();
    for (int group : offsets.keys()) {
        const engine::Point offset = *offsets.find(group);
        for (auto* item : itemsOf(group)) {
            objects::GameObject* o = objectOf(item);
            if (!o->placement().didUpdateLastPosition) {
                o->placement().didUpdateLastPosition = true;
                touched.push_back(o);
            }
            o->addToTempOffset(offset.x, offset.y);
            o->setObjectRectDirty(true);
            o->setOrientedRectDirty(true);
            moved(item);
        }
    }
    for (objects::GameObject* o : touched) {
        o->placement().didUpdateLastPosition = false;
        o->placement().lastPosition = o->getRealPosition();
    }
}

}  // namespace gameplay
