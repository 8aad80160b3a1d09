/*
 * Places the target on a cubic curve by adding an offset to the position noted at the start, so
 * each update sets the position afresh rather than adding to the last one.
 */
#include "engine/actions/Bezier.h"

#include "engine/nodes/Node.h"

namespace engine {

namespace {
float cubic(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

Vec2 cubicBezierAt(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return {cubic(a.x, b.x, c.x, d.x, t), cubic(a.y, b.y, c.y, d.y, t)};
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    offsets_ = config_;
}

void BezierBy::update(float t) {
    if (!target_) return;
    Vec2 along = cubicBezierAt({}, offsets_.controlPoint1, offsets_.controlPoint2, offsets_.endPosition, t);
    target_->setPosition(start_ + along);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Needs start_ from the base call: starting at x = 10, an end at x = 50 becomes an offset of
    // 40.
    offsets_ = {config_.controlPoint1 - start_, config_.controlPoint2 - start_, config_.endPosition - start_};
}

}  // namespace engine
