#pragma once
// Actions that happen at once: showing, hiding, placing and removing the
// target.

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class Show : public ActionInstant {
  public:
    bool init() { return true; }
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    bool init() { return true; }
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
  public:
    bool init() { return true; }
    void update(float t) override;
};

class Place : public ActionInstant {
  public:
    bool init(const Vec2& position);
    void update(float t) override;

  private:
    Vec2 position_;
};

// Takes the target out of its parent; with clean-up (the default) its
// actions and schedules stop, including the one this action belongs to.
class RemoveSelf : public ActionInstant {
  public:
    bool init(bool cleanup = true);
    void update(float t) override;

  private:
    bool cleanup_ = true;
};

}  // namespace engine
