/*
 * Turns a speed portal into a record of its speed kind and the x where it takes effect, with the
 * portal kept as its source.
 */
#include "objects/records/SpeedObject.h"

#include "objects/core/GameObject.h"
#include "objects/core/ObjectIds.h"

namespace objects {

int SpeedObject::speedModOfPortal(int id) {
    const ObjectId::SpeedPortal* portal = ObjectId::speedPortal(id);
    return portal ? static_cast<int>(portal->speed) : -1;
}

SpeedObject* SpeedObject::createForPortal(GameObject* portal) {
    if (!portal) return nullptr;
    int mod = speedModOfPortal(portal->getObjectKey());
    // Only a negative value means no speed portal; 0 passes as a speed kind.
    if (mod < 0) return nullptr;
    // A portal at x 500 with a rect 40 wide takes effect at 480.
    float x = portal->getRealPosition().x - portal->getObjectRect().size.width / 2;
    SpeedObject* record = create(mod, x);
    if (record) record->setSource(portal);
    return record;
}

bool SpeedObject::init(int speedMod, float x) {
    if (!Node::init()) return false;
    speedMod_ = speedMod;
    xPos_ = x;
    return true;
}

void SpeedObject::setSource(GameObject* portal) {
    if (source_.get() != portal) source_ = portal;
}

}  // namespace objects
