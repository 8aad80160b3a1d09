/*
 * Enlarges rings in play and lets a ring send out one outline wave for each time it is powered.
 * powerOnObject sets the powered state and asks for the wave; resetObject and triggerActivated
 * clear the state, so the ring can fire again.
 */
#include "objects/kinds/RingObject.h"

#include <algorithm>

#include "objects/core/ObjectHost.h"
#include "state/manager/GameManager.h"
#include "ui/effects/CircleWave.h"

namespace objects {

namespace {
constexpr float kPlayScaleBonus = 0.3f;
constexpr float kPlayScaleMax = 1.2f;
constexpr float kCircleFrom = 5, kCircleTo = 55, kCircleDuration = 0.25f;
}  // namespace

// Rings look larger in play than in the editor.
float RingObject::playScale(float s) const {
    // A scale of 0.8 becomes 1.1, while 1 would become 1.3 and is held at 1.2.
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
    // A ring that is already powered stops here, so a repeated call sends no second wave.
    if (activation().poweredOn) return;
    activation().poweredOn = true;
    state::GameManager* gm = state::GameManager::sharedState();
    if (gm->getPerformanceMode() || gm->getEditMode()) return;
    spawnCircle();
}

void RingObject::spawnCircle() {
    if (!currentPlayHost()) return;
    // Counted before the layer is looked up, so the count also rises when there is no layer to
    // draw on.
    ++circles_;
    ObjectSceneHost* host = currentSceneHost();
    engine::Node* layer = host ? host->getGameLayer() : nullptr;
    if (!layer) return;
    ui::CircleWave* wave = ui::CircleWave::create(kCircleFrom, kCircleTo, kCircleDuration, false);
    wave->setPosition(getPosition());
    layer->addChild(wave, 0);
    wave->setCircleMode(ui::CircleMode::Outline);
    wave->followObject(this, false);
    host->addCircle(wave);
}

void RingObject::powerOffObject() {
    activation().poweredOn = false;
}

}  // namespace objects
