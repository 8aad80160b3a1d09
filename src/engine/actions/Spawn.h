#pragma once
// Runs actions at the same time. Its duration is the longest of theirs; it
// ends when the last of them does.

#include <type_traits>
#include <vector>

#include "engine/actions/CompositeAction.h"

namespace engine {

class Spawn : public CompositeAction {
  public:
    // Any number of actions, e.g. create<Spawn>(move, fade); a null action
    // fails the creation.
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
    std::vector<Ref<FiniteTimeAction>> actions_;
    std::vector<bool> running_;  // started and not yet finished, per action
};

}  // namespace engine
