#pragma once
// A container of any number of actions, given at creation: the base of
// Sequence and Spawn, which differ in how the actions share the time.

#include <type_traits>
#include <vector>

#include "engine/actions/CompositeAction.h"

namespace engine {

class ActionGroup : public CompositeAction {
  public:
    // e.g. create<Sequence>(move, delay, call); a null action fails the creation.
    template <class... Actions>
    requires(std::is_convertible_v<Actions, FiniteTimeAction*>&&...) bool init(Actions&&... actions) {
        return initWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions) { return initWithActions(actions); }
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    const std::vector<Ref<FiniteTimeAction>>& getActions() const { return actions_; }

  protected:
    // The group's duration from those of its actions.
    virtual float durationOf(const std::vector<Ref<FiniteTimeAction>>& actions) const = 0;

    std::vector<Ref<FiniteTimeAction>> actions_;
};

}  // namespace engine
