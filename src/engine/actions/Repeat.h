#pragma once
// Runs an action a number of times, or for ever. Each run restarts the
// action from the target's state at that moment, on the tick the last run
// ended, with the time left over from it. An action that takes no time
// starts at most once a tick, so a repeat of a call runs once a frame.

#include "engine/actions/CompositeAction.h"

namespace engine {

class Repeat : public CompositeAction {
  public:
    bool init(FiniteTimeAction* action, unsigned times);
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimesDone() const { return timesDone_; }

  protected:
    bool initRepeat(FiniteTimeAction* action, unsigned times, bool forever);
    void begin() override;
    void advance(float dt) override;
    void stopChildren() override;

  private:
    // Starts runs until one is still going, the count is reached or the
    // rest of this tick is used up.
    void restartFrom(float time);
    // Ends a run that finished with `left` seconds over; false when the
    // repeat is over or was stopped by it.
    bool endRun(float left, unsigned run);

    Ref<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned timesDone_ = 0;
    bool forever_ = false;
    bool current_ = false;  // the inner action has started and not yet finished
};

class RepeatForever : public Repeat {
  public:
    bool init(FiniteTimeAction* action);
    // Progress means nothing to an endless action; eases leave it alone.
    void update(float t) override {}
};

}  // namespace engine
