#include "engine/actions/Rotate.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

namespace {
constexpr float kFullTurn = 360;
}

float turnedBy(float start, float angle, float t) {
    return start + angle * t;
}

bool RotateBy::init(float duration, float degrees) {
    angle_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(turnedBy(start_, angle_, t));
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    diff_ = std::remainder(end_ - start_, kFullTurn);
}

void RotateTo::update(float t) {
    if (!target_) return;
    // The turn may end a whole turn away from the angle asked for; the end
    // lands on that angle itself.
    target_->setRotation(t == 1 ? end_ : start_ + diff_ * t);
}

}  // namespace engine
