#pragma once
// The base classes of actions: a change applied to a node over time.

#include "engine/base/Object.h"

namespace engine {

class Node;

// How far an interval of `duration` seconds has got after `elapsed` of them,
// in [0, 1]; a zero duration is over at once. Code that steps a timed change
// of its own calls it, so that it lands where an action would.
float intervalProgress(float elapsed, float duration);

class Action : public Object {
  public:
    // Starts (or restarts) the action on a node; one action object can be run again.
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by dt seconds (already multiplied by the speed factor).
    virtual void step(float dt) {}
    // Applies the state at progress t in [0, 1].
    virtual void update(float t) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // How fast the action runs relative to the scheduler's time (1 = normal).
    float getSpeedMod() const { return speedMod_; }
    void setSpeedMod(float mod) { speedMod_ = mod; }

  protected:
    Node* target_ = nullptr;          // owned by the action manager while it runs
    Node* originalTarget_ = nullptr;  // the node the action was first run on
    int tag_ = -1;
    float speedMod_ = 1;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

  protected:
    float duration_ = 0;
};

// An action that runs over its duration. Its first tick only starts it, at
// progress 0; time counts from the next tick, so a zero duration ends on the
// frame after it started.
class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    bool isDone() const override { return advanced_ && elapsed_ >= duration_; }
    void step(float dt) override;
    float getElapsed() const { return elapsed_; }
    // True from the start until the first tick has been given.
    bool isFirstTickPending() const { return firstTick_; }
    // Once done, how far the time given ran past the end; a container hands
    // it on to what comes next so that no time is lost at a boundary.
    virtual float getOverflow() const { return elapsed_ > duration_ ? elapsed_ - duration_ : 0.0f; }

  protected:
    float elapsed_ = 0;
    bool firstTick_ = true;
    bool advanced_ = false;  // time has moved since the start
};

// An action that happens at once, on its first tick.
class ActionInstant : public FiniteTimeAction {
  public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

  private:
    bool done_ = false;
};

}  // namespace engine
