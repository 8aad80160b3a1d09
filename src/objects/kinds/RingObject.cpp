#include "objects/kinds/RingObject.h"

#include <algorithm>

#include "objects/core/ObjectHost.h"
#include "state/manager/GameManager.h"

namespace objects {

namespace {
constexpr float kPlayScaleBonus = 0.3f;
constexpr float kPlayScaleMax = 1.2f;
}  // namespace

// Rings look larger in play than in the editor.
float RingObject::playScale(float s) const {
    return editor().editorMode ? s : std::min(s + kPlayScaleBonus, kPlayScaleMax);
}

void RingObject::setScale(float s) {
    GameObject::setScale(playScale(s));
}
void RingObject::setRScale(float s) {
    GameObject::setRScale(playScale(s));
}

void RingObject::resetObject() {
    GameObject::resetObject();
    powerOffObject();
}

void RingObject::powerOnObject() {
    activation().stateVar = true;
    if (activation().poweredOn) return;
    activation().poweredOn = true;
    state::GameManager* gm = state::GameManager::sharedState();
    if (gm->getPerformanceMode() || gm->getEditMode() || !currentPlayHost()) return;
    ++circles_;
}

void RingObject::powerOffObject() {
    activation().poweredOn = false;
}

}  // namespace objects
