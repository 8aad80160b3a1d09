/*
 * Each update makes one change to the target, whatever the progress t, and does nothing when there
 * is no target.
 */
#include "engine/actions/InstantActions.h"

#include "engine/nodes/Node.h"

namespace engine {

void Show::update(float t) {
    if (target_) target_->setVisible(true);
}

void Hide::update(float t) {
    if (target_) target_->setVisible(false);
}

void ToggleVisibility::update(float t) {
    // Works from the node's state at this moment, so a second update would undo the first.
    if (target_) target_->setVisible(!target_->isVisible());
}

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

void Place::update(float t) {
    if (target_) target_->setPosition(position_);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float t) {
    if (!target_) return;
    Ref<Node> keep(target_);  // the parent may hold the last reference
    keep->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
