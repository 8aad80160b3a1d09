/*
 * The start scale and the change on each axis are fixed when the action starts, and update only
 * blends them.
 */
#include "engine/actions/Scale.h"

#include "engine/nodes/Node.h"

namespace engine {

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    goalX_ = scaleX;
    goalY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = goalX_ - startX_;
    deltaY_ = goalY_ - startY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the change ScaleTo worked out, which took the goal as a scale: start 2 with factor
    // 3 gives 4, ending at 6.
    deltaX_ = startX_ * goalX_ - startX_;
    deltaY_ = startY_ * goalY_ - startY_;
}

}  // namespace engine
