/*
 * Reads and sets the separate activation flags an object keeps for the two players; an id other
 * than 1 counts as player 2.
 */
#include "gameplay/layer/sections/LevelObject.h"

namespace gameplay {

bool activatedByPlayer(const objects::GameObject* object, int playerId) {
    const objects::ObjectActivation& a = object->activation();
    return playerId == 1 ? a.activatedByP1 : a.activatedByP2;
}

void markActivatedByPlayer(objects::GameObject* object, int playerId) {
    (playerId == 1 ? object->activation().activatedByP1 : object->activation().activatedByP2) = true;
}

}  // namespace gameplay
