#pragma once
// Runs actions one after another. Its duration is the sum of theirs; time
// left over when one ends goes to the next within the same tick.

#include <cstddef>

#include "engine/actions/ActionGroup.h"

namespace engine {

class Sequence : public ActionGroup {
  protected:
    float durationOf(const std::vector<Ref<FiniteTimeAction>>& actions) const override;
    void begin() override;
    void advance(float dt) override;
    void stopChildren() override;

  private:
    // Starts the actions from `index_` on, with `time` seconds of the tick left.
    void runFrom(float time);
    // Ends the current action; false when that stopped this sequence.
    bool endCurrent(unsigned run);

    std::size_t index_ = 0;
    bool current_ = false;  // actions_[index_] has started and not yet finished
};

}  // namespace engine
