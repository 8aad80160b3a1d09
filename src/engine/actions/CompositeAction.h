#pragma once
// The shared time keeping of actions that run other actions (sequence,
// parallel, repeat). Children are driven by their own `step`, so each keeps
// its first-tick rule, its speed factor and its done test, and a container
// hands on the time left over when a child ends within a tick:
// - a child starts on the tick its predecessor ends and gets the rest of it;
// - an instant child happens the moment it is reached;
// - a child of zero duration ends on the tick after the one it started in,
//   which is how a zero delay means "the next frame" anywhere in a sequence.
// A callback that stops or restarts its own container (or removes the
// target) ends the walk safely: every child call is checked against `run_`.

#include <optional>

#include "engine/actions/Action.h"

namespace engine {

class CompositeAction : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) final;
    // Driven by progress (inside an ease): the children get the time between
    // the last progress and this one; time never runs backwards for them.
    void update(float t) override;
    bool isDone() const override { return finished_; }
    float getOverflow() const override { return overflow_; }

  protected:
    // The first tick, at progress 0.
    virtual void begin() = 0;
    // A later tick with `dt` seconds, only while not finished.
    virtual void advance(float dt) = 0;
    // Stops the children that have started and not finished.
    virtual void stopChildren() = 0;

    // Starts `child` with `time` seconds of this tick left; gives the seconds
    // left over once it has finished, nothing while it runs (or when this
    // container was stopped or restarted meanwhile: see `isStale`).
    std::optional<float> startChild(FiniteTimeAction& child, float time);
    // Gives a running child `time` more seconds (scaled by its speed factor).
    std::optional<float> advanceChild(FiniteTimeAction& child, float time);
    // Ends a finished child; false when that stopped this container.
    bool endChild(FiniteTimeAction& child, unsigned run);
    bool isStale(unsigned run) const { return run != run_; }
    void finish(float overflow);

    unsigned run_ = 0;  // changes on every start and stop

  private:
    bool finished_ = false;
    float overflow_ = 0;
};

}  // namespace engine
