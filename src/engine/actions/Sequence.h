#pragma once
// Runs actions one after another. Its duration is the sum of theirs; time
// left over when one ends goes to the next within the same tick.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/actions/CompositeAction.h"

namespace engine {

class Sequence : public CompositeAction {
  public:
    // Any number of actions, e.g. create<Sequence>(move, delay, call); a null
    // action fails the creation.
    template <class... Actions>
    requires(std::is_convertible_v<Actions, FiniteTimeAction*>&&...) bool init(Actions&&... actions) {
        return initWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions) { return initWithActions(actions); }
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    const std::vector<Ref<FiniteTimeAction>>& getActions() const { return actions_; }

  protected:
    void begin() override;
    void advance(float dt) override;
    void stopChildren() override;

  private:
    // Starts the actions from `index_` on, with `time` seconds of the tick left.
    void runFrom(float time);

    std::vector<Ref<FiniteTimeAction>> actions_;
    std::size_t index_ = 0;
    bool current_ = false;  // actions_[index_] has started and not yet finished
};

}  // namespace engine
