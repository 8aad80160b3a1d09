#pragma once
// Moves the target along a cubic Bezier curve: BezierBy's points are offsets
// from where the target starts, BezierTo's are positions.

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The point at t of the cubic curve from a through the controls b and c to d.
Vec2 cubicBezierAt(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);

class BezierBy : public ActionInterval {
  public:
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    BezierConfig config_;
    BezierConfig offsets_;  // relative to start_
    Vec2 start_;
};

class BezierTo : public BezierBy {
  public:
    void startWithTarget(Node* target) override;
};

}  // namespace engine
