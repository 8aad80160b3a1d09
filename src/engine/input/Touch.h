#pragma once
// One finger (or the mouse) on the screen, in design points with y up.

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class Touch : public Object {
  public:
    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void setTouchInfo(int id, Vec2 location) {
        if (!started_) {
            start_ = previous_ = location;
            started_ = true;
        } else {
            previous_ = location_;
        }
        id_ = id;
        location_ = location;
    }

  private:
    int id_ = 0;
    bool started_ = false;
    Vec2 location_, previous_, start_;
};

}  // namespace engine
