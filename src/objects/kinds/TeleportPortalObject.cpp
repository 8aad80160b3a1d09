/*
 * Passes an entry portal's position, start position, rotation and groups on to its exit, and saves
 * the height between the two. The entry reaches the exit through a weak reference and calls the
 * base operations on it, so the exit's own x lock and edit mode rule do not apply to those
 * changes. In edit mode an exit ignores direct changes of rotation and group and takes them from
 * its entry alone.
 */
#include "objects/kinds/TeleportPortalObject.h"

#include <cmath>

#include "objects/core/ObjectIds.h"
#include "objects/savestring/ObjectKeys.h"
#include "objects/savestring/SaveWriter.h"
#include "state/manager/GameManager.h"

namespace objects {

namespace {
constexpr int kTargetYKey = 54, kSmoothEaseKey = 55;
constexpr float kUnplacedOffset = -10;
// The exit is placed in the editor's level area, whose heights span 1980
// units (editor::GridSnap's limits): no exit lies further from its entry.
constexpr float kLevelAreaHeight = 1980;
constexpr platform::NumberRange kTargetYRange{-kLevelAreaHeight, kLevelAreaHeight, 0};
}  // namespace

bool TeleportPortalObject::exitInEditor() const {
    return objectKey_ == ObjectId::TeleportExit && state::GameManager::sharedState()->getEditMode();
}

// Converts two local points 10 units apart into the node's space, so the portal's rotation and
// scale count. The result is never positive: about -10 for an upright portal at scale 1, near 0
// after a quarter turn.
float TeleportPortalObject::getTeleportXOff(engine::Node* node) {
    if (!node) node = getParent();
    if (!node) return kUnplacedOffset;
    engine::Vec2 a = node->convertToNodeSpace(convertToWorldSpace({kUnplacedOffset, 0}));
    engine::Vec2 b = node->convertToNodeSpace(convertToWorldSpace({0, 0}));
    return -std::fabs(a.x - b.x);
}

void TeleportPortalObject::setPosition(const engine::Vec2& p) {
    engine::Vec2 q = lockX_ ? engine::Vec2(getPositionX(), p.y) : p;
    GameObject::setPosition(q);
    // The exit follows in x only and keeps its own height.
    if (TeleportPortalObject* exit = targetPortal_.get())
        exit->setPositionOverride({q.x + getTeleportXOff(nullptr), exit->getPositionY()});
}

void TeleportPortalObject::setStartPos(engine::Vec2 p) {
    engine::Vec2 q = lockX_ ? engine::Vec2(getStartPos().x, p.y) : p;
    GameObject::setStartPos(q);
    // The height comes from the exit's current position, not from its earlier start position.
    if (TeleportPortalObject* exit = targetPortal_.get())
        exit->setStartPosOverride({q.x + getTeleportXOff(nullptr), exit->getPositionY()});
}

void TeleportPortalObject::setRotation(float degrees) {
    if (exitInEditor()) return;
    GameObject::setRotation(degrees);
    if (TeleportPortalObject* exit = targetPortal_.get()) exit->setRotation2(degrees);
}

void TeleportPortalObject::addToGroup(int id) {
    if (exitInEditor()) return;
    GameObject::addToGroup(id);
    if (TeleportPortalObject* exit = targetPortal_.get()) exit->addToGroup2(id);
}

void TeleportPortalObject::removeFromGroup(int id) {
    if (exitInEditor()) return;
    GameObject::removeFromGroup(id);
    if (TeleportPortalObject* exit = targetPortal_.get()) exit->removeFromGroup2(id);
}

void TeleportPortalObject::customObjectSetup(const ObjectKeys& keys) {
    if (objectKey_ != ObjectId::TeleportEntry) return;
    portalTargetY_ = keys.getReal(kTargetYKey, kTargetYRange);
    smoothEase_ = keys.getInt(kSmoothEaseKey) != 0;
}

float TeleportPortalObject::exitOffset() const {
    const TeleportPortalObject* exit = targetPortal_.get();
    // An exit starting at y 300 and an entry at 210 give 90; an exit below its entry gives a
    // negative offset.
    return exit ? exit->getStartPos().y - getStartPos().y : portalTargetY_;
}

void TeleportPortalObject::writeSaveString(fmt::memory_buffer& out) {
    GameObject::writeSaveString(out);
    // With a live exit the offset is written even when it is 0.
    if (targetPortal_.get())
        save::appendReal(out, kTargetYKey, exitOffset());
    else if (portalTargetY_ != 0)
        // An entry whose exit the editor removed still knows the last offset.
        save::appendReal(out, kTargetYKey, portalTargetY_);
    if (smoothEase_) save::appendFlag(out, kSmoothEaseKey);
}

}  // namespace objects
