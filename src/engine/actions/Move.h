#pragma once
// Moves the target in a straight line, by an offset or to a position, from
// where it stands when the action starts.

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class MoveBy : public ActionInterval {
  public:
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 delta_;
    Vec2 start_;
};

class MoveTo : public MoveBy {
  public:
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

  private:
    Vec2 end_;
};

}  // namespace engine
