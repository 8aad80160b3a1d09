/*
 * Turns objects into a copy string and decides, from the filter held in the game variables,
 * whether one object may be deleted; both functions are static and leave the stored clipboard text
 * alone.
 */
#include "editor/ui/clipboard/EditorClipboard.h"

#include "objects/core/GameObject.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace editor {

// An empty list, or one with nothing but teleport exits, gives an empty string.
std::string EditorClipboard::copyObjects(const ObjectPtrs& objects) {
    std::string out;
    for (objects::GameObject* obj : objects) {
        if (obj->getObjectKey() == objects::ObjectId::TeleportExit) continue;
        out += obj->getSaveString();
        out += ';';
    }
    return out;
}

bool EditorClipboard::shouldDeleteObject(const objects::GameObject* obj) {
    if (!obj || obj->getObjectKey() == objects::ObjectId::TeleportExit) return false;
    auto* gm = state::GameManager::sharedState();
    using objects::GameObjectType;
    switch (gm->getIntGameVariable(state::GameVariable::DeleteFilter)) {
        case static_cast<int>(DeleteFilter::None):
            return true;
        case static_cast<int>(DeleteFilter::Details):
            return obj->getType() == GameObjectType::Decoration;
        case static_cast<int>(DeleteFilter::Static):
            return obj->getType() == GameObjectType::Solid || obj->getType() == GameObjectType::Slope;
        case static_cast<int>(DeleteFilter::Custom):
            // The custom filter compares keys, so every object sharing the stored key passes.
            return obj->getObjectKey() == gm->getIntGameVariable(state::GameVariable::DeleteFilterObject);
        default:
            // A stored value outside the four filters lets nothing be deleted.
            return false;
    }
}

}  // namespace editor
