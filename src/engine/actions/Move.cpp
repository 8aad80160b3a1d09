/*
 * The start position is read once, and each update sets start plus a share of the offset, so
 * rounding does not build up.
 */
#include "engine/actions/Move.h"

#include "engine/nodes/Node.h"

namespace engine {

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs start_ from the call above: from x 10 to x 30 gives 20.
    delta_ = end_ - start_;
}

}  // namespace engine
