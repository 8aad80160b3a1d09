/*
 * Reads an object's transform in init and writes it back in resetObject, holding a counted
 * reference to the object in between.
 */
#include "objects/records/GameObjectCopy.h"

#include "objects/core/GameObject.h"

namespace objects {

bool GameObjectCopy::init(GameObject* object) {
    if (!object) return false;
    object_ = object;
    position_ = object->getPosition();
    rotation_ = object->getRotation();
    flipX_ = object->isFlipX();
    flipY_ = object->isFlipY();
    // The custom scale is kept, not the shown one, which rings enlarge in setScale.
    scale_ = object->getCustomScale();
    return true;
}

void GameObjectCopy::resetObject() {
    object_->setPosition(position_);
    object_->setRotation(rotation_);
    object_->setFlipX(flipX_);
    object_->setFlipY(flipY_);
    object_->updateCustomScale(scale_);
}

}  // namespace objects
