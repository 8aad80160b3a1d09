#include "objects/core/ObjectHost.h"

#include "engine/nodes/Node.h"
#include "state/manager/GameManager.h"

namespace objects {

ObjectPlayHost* currentPlayHost() {
    return dynamic_cast<ObjectPlayHost*>(state::GameManager::sharedState()->getPlayLayer());
}

ObjectEditorHost* currentEditorHost() {
    return dynamic_cast<ObjectEditorHost*>(state::GameManager::sharedState()->getEditorLayer());
}

ObjectSceneHost* currentSceneHost() {
    return dynamic_cast<ObjectSceneHost*>(state::GameManager::sharedState()->getPlayLayer());
}

}  // namespace objects
