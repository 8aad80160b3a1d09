#include "objects/core/ObjectHost.h"

#include "engine/nodes/Node.h"
#include "state/manager/GameManager.h"

namespace objects {

namespace {
// Objects ask for their host many times a frame; the cast across the
// layer's many bases is only made again when the layer is another one (a
// layer that died reads as gone, even if a new one takes its address).
template <class Host>
Host* hostOf(engine::Node* layer) {
    static engine::Weak<engine::Node> castFor;
    static Host* host = nullptr;
    if (!layer) return nullptr;
    if (castFor.get() != layer) {
        castFor = layer;
        host = dynamic_cast<Host*>(layer);
    }
    return host;
}
}  // namespace

ObjectPlayHost* currentPlayHost() {
    return hostOf<ObjectPlayHost>(state::GameManager::sharedState()->getPlayLayer());
}

ObjectEditorHost* currentEditorHost() {
    return hostOf<ObjectEditorHost>(state::GameManager::sharedState()->getEditorLayer());
}

ObjectSceneHost* currentSceneHost() {
    return hostOf<ObjectSceneHost>(state::GameManager::sharedState()->getPlayLayer());
}

}  // namespace objects
